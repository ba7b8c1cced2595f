/*
 * Settles the open choices of a combat point and draws its look-around directions; ClampData makes
 * the first draw and later RandomCheckState calls continue from its state.
 */
#include "data/level/LevelCombatPointData.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"

namespace game {

namespace {

bool FairCoin() {
    return engine::Random::Range(0, 2) == 0;
}

} // namespace

void LevelCombatPointData::ClampData() {
    tempV3 = engine::Vector3::forward();
    isTriggerCrouch = false;
    isTriggerStand = false;
    isAble = true;
    // The drawn speed replaces the 0, so a later ClampData on the same object keeps it; the
    // posture below behaves alike.
    if (speed == 0) {
        speed = FairCoin() ? 1 : 2;
    }
    if (postureType == AIPostureType::None || postureType == AIPostureType::Random) {
        postureType = FairCoin() ? AIPostureType::Standing : AIPostureType::Crouching;
    }
    // Picks the first side, and must come before RandomCheckState, which uses the flag and then
    // flips it.
    isCheckLeft = FairCoin();
    RandomCheckState();
}

void LevelCombatPointData::RandomCheckState() {
    const int32_t roll = engine::Random::Range(0, 100);
    isTriggerCheck = roll <= triggerCheckRate;
    // With checkFOV 60 the swing is 18 to 30 degrees, so a facing yaw of 90 turned left ends
    // between 60 and 72.
    const float swing = engine::Random::Range(0.3f * checkFOV, 0.5f * checkFOV);
    const float yaw = isCheckLeft ? eulerAngles.y - swing : eulerAngles.y + swing;
    isCheckLeft = !isCheckLeft;
    tempV3 = (engine::Quaternion::Euler(eulerAngles.x, yaw, eulerAngles.z) * engine::Vector3::forward())
                 .normalized();
}

} // namespace game
