/*
 * Runs the shooter's cycle of pause, burst and reload once per frame while the body lives. Each
 * phase ends at a stored game time, and UpdateShotLoop takes them in a fixed order: finish a
 * reload, start one, start a burst, end it, fire. The weapon comes from the shooter manager and
 * keeps its own fire interval, so the loop can ask for a shot every frame.
 */
#include "platform/kit/combat/ShooterAIControllerBase.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/combat/ShooterWeaponBase.h"
#include "platform/kit/navigation/NavigationAgent.h"

namespace kit {

namespace {
constexpr float StandingStill = 0.1f; // m/s below which a body counts as standing

// The upper body's clips: a shot's kick and the reload.
const int32_t ShotTrigger = engine::Animator::StringToHash("Shot");
const int32_t ReloadTrigger = engine::Animator::StringToHash("Reload");
} // namespace

void ShooterAIControllerBase::Awake() {
    CombatAIControllerBase::Awake();
    shooters = GetComponent<ShooterManager>();
}

void ShooterAIControllerBase::Update() {
    CombatAIControllerBase::Update();
    if (!isDead()) {
        UpdateShotLoop(engine::Time::time());
    }
}

void ShooterAIControllerBase::ResetData() {
    CombatAIControllerBase::ResetData();
    isSwitchToWaitState = false;
    shotCount = 0;
    shooting = false;
    IsReloading = waitingReload = false;
}

void ShooterAIControllerBase::InitAttackTime() {
    CombatAIControllerBase::InitAttackTime();
    // The burst pause is separate from the base's attack timer; the shot loop reads only this one.
    waitingToShot = engine::Time::time() + engine::Random::Range(minShotWaitingFirst, maxShotWaitingFirst);
    waitingReload = false;
}

void ShooterAIControllerBase::ResetAttackTime() {
    CombatAIControllerBase::ResetAttackTime();
    waitingToShot = engine::Time::time() + engine::Random::Range(minShotWaiting, maxShotWaiting);
}

bool ShooterAIControllerBase::HasWeapon() const {
    return shooters && shooters->HasWeapon();
}

bool ShooterAIControllerBase::isShooting() const {
    return shooting;
}

bool ShooterAIControllerBase::CanStartBurst(float now) const {
    if (now < waitingToShot || !isAiming() || !CanSeeTarget()) {
        return false;
    }
    // A body without a navigation agent counts as standing still.
    const engine::Vector3 velocity = navigation ? navigation->velocity() : engine::Vector3::zero();
    return isStrafing() || velocity.magnitude() < StandingStill;
}

void ShooterAIControllerBase::UpdateReload(float now) {
    if (IsReloading && now >= reloadEnd) {
        IsReloading = false;
        // The weapon held when the time is up gets the rounds, even if another one began the
        // reload.
        if (auto weapon = shooters->CurrentWeapon()) {
            weapon->Reload();
        }
    }
}

void ShooterAIControllerBase::UpdateShotLoop(float now) {
    if (!HasWeapon()) {
        return;
    }
    // Finishing the reload first lets a burst start in the same frame.
    UpdateReload(now);
    engine::Ref<ShooterWeaponBase> weapon = shooters->CurrentWeapon();
    if (IsReloading) {
        return;
    }
    // An empty clip reloads even in mid-burst; a partly used one waits for the burst to end and
    // needs doReloadWhileWaiting.
    if (!weapon->HasAmmo() || (doReloadWhileWaiting && waitingReload && !shooting)) {
        IsReloading = true;
        waitingReload = false;
        reloadEnd = now + weapon->reloadTime;
        // A burst cut off by an empty clip ends here, without the SwitchToWaitState call below.
        shooting = false;
        animatorParams.SetTrigger(ReloadTrigger);
        return;
    }
    if (!shooting && CanStartBurst(now)) {
        shooting = true;
        timeShotting = now + engine::Random::Range(minTimeShooting, maxTimeShooting);
    }
    if (!shooting) {
        return;
    }
    if (now >= timeShotting || !CanSeeTarget()) {
        shooting = false;
        // Ending with 12 of 30 rounds sets the flag, and the next frame may then top up the clip;
        // a full clip leaves it unset.
        waitingReload = weapon->ammo < weapon->clipSize;
        SwitchToWaitState();
        return;
    }
    // Redrawn on each firing frame, so the last draw before the burst ends is the pause that
    // counts.
    waitingToShot = now + engine::Random::Range(minShotWaiting, maxShotWaiting);
    // Shoot refuses calls inside the fire interval, so the count and the kick follow real shots,
    // not frames.
    if (weapon->Shoot(TargetPosition(), transform())) {
        ++shotCount;
        animatorParams.SetTrigger(ShotTrigger);
    }
}

} // namespace kit
