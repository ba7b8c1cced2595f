#pragma once

#include "actors/AICombatBody.h"
#include "platform/kit/combat/ShooterAIControllerBase.h"

namespace actors_test {

// The smallest AI kind: the kit's shooter layer with the game's combat members.
class TestSoldier : public kit::ShooterAIControllerBase, public game::AICombatBody {
public:
    kit::CombatAIControllerBase& Combat() override { return *this; }
    void Awake() override {
        ShooterAIControllerBase::Awake();
        SetUpBody();
    }
    void ResetData() override {
        ShooterAIControllerBase::ResetData();
        ResetAIBody();
    }
};

} // namespace actors_test
