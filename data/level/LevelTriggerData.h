#pragma once

#include "data/level/TriggerActionType.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

// One AI action trigger volume: bodies passing through it jump or roll.
struct LevelTriggerData {
    engine::Vector3 position;
    engine::Vector3 rotate; // Euler degrees
    engine::Vector3 scale;
    TriggerActionType type = TriggerActionType::Jump;
    float jumpSpeed = 0.5f; // seconds a jump through it lasts
    float jumpHeight = 0.5f;
    engine::Vector3 targetPosition; // landing point of a jump or aim point of a roll

    bool operator==(const LevelTriggerData&) const = default;
};

void ReadJson(ObjectReader& in, LevelTriggerData& record);

} // namespace game
