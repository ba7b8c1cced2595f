#pragma once

#include "data/enums/AIModelType.h"
#include "data/enums/AIWeaponType.h"
#include "data/level/vAIBattleActionType.h"
#include "data/level/vAIPatrolActionType.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// An AI template: which body, behaviours and weapon a spawned character gets, and how well
// it sees and fights. Distances in metres, times in seconds, the field of view in degrees.
struct AISingleBaseData {
    AIModelType modelType = AIModelType::Terrorist;
    vAIPatrolActionType patrolAction = vAIPatrolActionType::None;
    vAIBattleActionType battleAction = vAIBattleActionType::None;
    AIWeaponType weapon = AIWeaponType::Random;
    float proficiencyScale = 1.0f;  // multiplies the weapon row's miss rate
    float headshotRateScale = 1.0f; // multiplies the weapon row's head-shot rate
    float detectDistance = 40.0f;
    float attackDistance = 40.0f;
    float combatDistance = 40.0f;
    float loseTargetDistance = 5.0f;
    float loseTargetTime = 1.0f;
    float fieldOfView = 360.0f;
    bool getDamgeAndSetTarget = true; // the attacker becomes the target when hit

    // Normalises the template in place before a spawn: distances into range, a real field
    // of view, a drawn weapon for `Random`, and the weapon some bodies must carry.
    void ClampData();
    // A uniformly drawn gun (one of AIFirearmTypes).
    static AIWeaponType RandomWeapon();

    bool operator==(const AISingleBaseData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AISingleBaseData::modelType>("modelType"),
                          engine::Field<&AISingleBaseData::patrolAction>("patrolAction"),
                          engine::Field<&AISingleBaseData::battleAction>("battleAction"),
                          engine::Field<&AISingleBaseData::weapon>("weapon"),
                          engine::Field<&AISingleBaseData::proficiencyScale>("proficiencyScale"),
                          engine::Field<&AISingleBaseData::headshotRateScale>("headshotRateScale"),
                          engine::Field<&AISingleBaseData::detectDistance>("detectDistance"),
                          engine::Field<&AISingleBaseData::attackDistance>("attackDistance"),
                          engine::Field<&AISingleBaseData::combatDistance>("combatDistance"),
                          engine::Field<&AISingleBaseData::loseTargetDistance>("loseTargetDistance"),
                          engine::Field<&AISingleBaseData::loseTargetTime>("loseTargetTime"),
                          engine::Field<&AISingleBaseData::fieldOfView>("fieldOfView"),
                          engine::Field<&AISingleBaseData::getDamgeAndSetTarget>("getDamgeAndSetTarget")};
    }
};

} // namespace game
