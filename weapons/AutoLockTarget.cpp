/*
 * Decides when a target takes, refreshes or gives up the aim assist's lock. The lock itself is
 * shared through BattleData::Player, while selfIsLocked marks the target that took it. UpdateLock
 * runs its timers, tests distance, cone and line of sight, and publishes the angles the view
 * should turn to.
 */
#include "weapons/AutoLockTarget.h"

#include "battle/BattleData.h"
#include "core/framework/utils/Utils.h"
#include "data/input/FPSInputData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Physics.h"

namespace game {

void AutoLockTarget::ResetData(engine::Ref<engine::Transform> playerCamera) {
    mainTrans = std::move(playerCamera);
    isActive = false;
    updateDt = 0.0f;
    delayDt = 0.0f;
    AutoLockData& lock = BattleData::Player.AutoLockData_;
    // Only a target that took the lock clears the shared flag, so resetting another one does not
    // end it. The distance limit goes back to its default either way.
    if (selfIsLocked) {
        lock.AutoLockActive = false;
    }
    lock.AutoLockDistanceMax = 100.0f;
    selfIsLocked = false;
}

void AutoLockTarget::Update() {
    UpdateLock(engine::Time::deltaTime());
}

void AutoLockTarget::UpdateLock(float deltaTime) {
    if (!FPSInputData::ButtonAutoLockDown || !isActive || !mainTrans || !checkPoint) {
        return;
    }
    PlayerData& player = BattleData::Player;
    AutoLockData& lock = player.AutoLockData_;
    // Another target holds the lock; this one's timers stand still meanwhile.
    if (lock.AutoLockActive && !selfIsLocked) {
        return;
    }
    if (player.IsRotateing || player.IsAimTarget) {
        // Setting the goal to the camera's present angles leaves no turn pending from the old
        // lock.
        lock.AutoLockRotateAngles = mainTrans->eulerAngles();
        lock.AutoLockActive = false;
        delayDt = 0.0f;
    }
    delayDt += deltaTime;
    updateDt += deltaTime;
    // Both waits must be exceeded and both restart after a test, so with 0.1 and 0.3 the tests
    // come a little over 0.3 s apart. The published angles stay fixed in between.
    if (updateDt <= lock.AutoLockduration || delayDt <= lock.AutoLockdelay) {
        return;
    }
    updateDt = 0.0f;
    delayDt = 0.0f;
    if (PassesTest()) {
        selfIsLocked = true;
        engine::Vector3 toTarget = checkPoint->position() - mainTrans->position();
        lock.AutoLockRotateAngles =
            engine::Quaternion::LookRotation(toTarget, engine::Vector3::up()).eulerAngles();
        lock.AutoLockActive = true;
    } else {
        Release();
    }
}

// Uses checkPoint and mainTrans untested, relying on UpdateLock having checked both.
bool AutoLockTarget::PassesTest() const {
    const AutoLockData& lock = BattleData::Player.AutoLockData_;
    engine::Vector3 target = checkPoint->position();
    engine::Vector3 eye = mainTrans->position();
    if (engine::Physics::Linecast(target, eye, obstaclelayer)) {
        return false;
    }
    return Utils::InFOVAngle(target, eye, mainTrans->eulerAngles(), static_cast<float>(lock.AutoLockFOV),
                             lock.AutoLockDistanceMin, lock.AutoLockDistanceMax);
}

void AutoLockTarget::Release() {
    AutoLockData& lock = BattleData::Player.AutoLockData_;
    selfIsLocked = false;
    lock.AutoLockRotateAngles = mainTrans->eulerAngles();
    lock.AutoLockActive = false;
}

} // namespace game
