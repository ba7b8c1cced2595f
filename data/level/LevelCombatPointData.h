#pragma once

#include <cstdint>

#include "data/level/AICombatPointType.h"
#include "data/level/AIPostureType.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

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
};

void ReadJson(ObjectReader& in, LevelCombatPointData& record);

} // namespace game
