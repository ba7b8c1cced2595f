#pragma once

#include <cstdint>

#include "data/level/AICombatPointType.h"
#include "data/level/AIPostureType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// An ambush or bunker point of a level. The authored part says where and how a body uses
// it; the run-time part (reset by ClampData) lives only in the battle's copy.
struct LevelCombatPointData {
    int32_t pointID = 0; // unique within the level
    engine::Vector3 position;
    engine::Vector3 eulerAngles; // facing; the look-around turns are taken from it
    AICombatPointType pointType = AICombatPointType::None;
    int32_t speed = 0; // approach speed: 1 walking, 2 running, 3 sprinting; 0 not set
    AIPostureType postureType = AIPostureType::None;
    float checkFOV = 0.0f;         // degrees of the point's view test
    float checkDistance = -1.0f;   // reach of the view test; -1 no limit
    int32_t triggerCheckRate = 55; // chance in percent (0..99 draw <= rate) of a look-around

    // run-time state
    engine::Vector3 tempV3; // current look direction (or look-at point)
    bool isTriggerCrouch = false;
    bool isTriggerStand = false;
    bool isTriggerCheck = false;
    bool isCheckLeft = false;
    bool isAble = false;

    // Prepares the point for a battle or a new holder: clears the run-time state, settles an
    // unset speed and an open posture by a fair draw, then draws the first look-around.
    void ClampData();
    // Draws whether the next look-around happens and its direction; alternates sides.
    void RandomCheckState();
    // The eye of a body standing on the point.
    engine::Vector3 EyePosition() const { return position + engine::Vector3::up() * 1.6f; }

    bool operator==(const LevelCombatPointData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&LevelCombatPointData::pointID>("pointID"),
            engine::Field<&LevelCombatPointData::position>("position"),
            engine::Field<&LevelCombatPointData::eulerAngles>("eulerAngles"),
            engine::Field<&LevelCombatPointData::pointType>("pointType"),
            engine::Field<&LevelCombatPointData::speed>("speed"),
            engine::Field<&LevelCombatPointData::postureType>("postureType"),
            engine::Field<&LevelCombatPointData::checkFOV>("checkFOV"),
            engine::Field<&LevelCombatPointData::checkDistance>("checkDistance"),
            engine::Field<&LevelCombatPointData::triggerCheckRate>("triggerCheckRate"),
            engine::Field<&LevelCombatPointData::tempV3, engine::FieldUse::RunTime>("tempV3"),
            engine::Field<&LevelCombatPointData::isTriggerCrouch, engine::FieldUse::RunTime>(
                "isTriggerCrouch"),
            engine::Field<&LevelCombatPointData::isTriggerStand, engine::FieldUse::RunTime>("isTriggerStand"),
            engine::Field<&LevelCombatPointData::isTriggerCheck, engine::FieldUse::RunTime>("isTriggerCheck"),
            engine::Field<&LevelCombatPointData::isCheckLeft, engine::FieldUse::RunTime>("isCheckLeft"),
            engine::Field<&LevelCombatPointData::isAble, engine::FieldUse::RunTime>("isAble")};
    }
};

} // namespace game
