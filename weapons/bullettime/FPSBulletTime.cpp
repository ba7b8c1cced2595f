/*
 * Runs a flight as a chain of steps: Fire, Fly, Near, Hit, Reset and End. ApplyBulletTime does a
 * step's entry work and zeroes its timer; each frame UpdateBulletTime advances that timer and may
 * change the step, then FlyStep moves the bullet while isActive holds. A strike that releases the
 * bullet goes through ReleaseBullet, which jumps to Reset from whatever step is running, and End
 * hands the bullet back to its pool. The time scale is shared by the whole game, so a flight has
 * to leave through Reset, which puts it back to 1.
 */
#include "weapons/bullettime/FPSBulletTime.h"

#include <algorithm>

#include "core/framework/utils/AnimationUtils.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "weapons/effects/DecalManager.h"

namespace game {

namespace {

// What a line test hits: body-part hit boxes are triggers while their body lives.
constexpr auto ShotTriggers = engine::QueryTriggerInteraction::Collide;
constexpr float FlyAhead = 0.5f;
constexpr float NearAhead = 0.1f;
constexpr float BehindStart = 0.1f;

} // namespace

void FPSBulletTime::RemapReferences(const engine::CloneMap& map) {
    FPSBullet::RemapReferences(map);
    engine::RemapLinks(*this, map);
}

// Clears what the last flight left behind, but touches neither isActive nor previousPosition: the
// bullet set-up must have put both right, since FlyStep runs only while active and tests from
// previousPosition.
void FPSBulletTime::Launch(const engine::Vector3& shotDir) {
    releaseDt = 0.0f;
    bulletTimeDir = shotDir;
    hasPushed = false;
    struck.clear();
    ApplyBulletTime(BulletTimeStep::Fire);
}

void FPSBulletTime::ApplyBulletTime(BulletTimeStep step) {
    bulletTimeDt = 0.0f;
    bulletTimeStep = step;
    switch (step) {
    case BulletTimeStep::Fire:
        if (bulletRender) {
            bulletRender->SetActive(true);
        }
        if (bulletTrail) {
            bulletTrail->Clear();
        }
        PlayCameraClip("BulletTimeCameraFireAni");
        engine::Time::SetTimeScale(fireTimeSpeed);
        break;
    case BulletTimeStep::Fly:
        PlayCameraClip("BulletTimeCameraFlyAni");
        engine::Time::SetTimeScale(flyTimeSpeed);
        break;
    case BulletTimeStep::Near:
        engine::Time::SetTimeScale(hitTimeSpeed);
        break;
    case BulletTimeStep::Hit:
        engine::Time::SetTimeScale(1.0f);
        break;
    case BulletTimeStep::Reset:
        PlayCameraClip("BulletTimeCameraEndAni");
        if (bulletRender) {
            bulletRender->SetActive(false);
        }
        engine::Time::SetTimeScale(1.0f);
        break;
    case BulletTimeStep::End: {
        StopCameraClip();
        // None is set before the pool and the listener get their turn; set afterwards, it would
        // overwrite the Fire step of a launch made from the listener.
        ApplyBulletTime(BulletTimeStep::None);
        ReturnToPool();
        // cleared first: the listener may launch this bullet again
        std::function<void()> listener = std::move(onReleaseBullet);
        onReleaseBullet = nullptr;
        if (listener) {
            listener();
        }
        break;
    }
    case BulletTimeStep::None:
        break;
    }
}

// With a fixed step of 0.02 and a duration of 2, the limit is 1.99: 99 frames give 1.98 and fail,
// the 100th passes even if the sum falls a hair short of 2.
bool FPSBulletTime::HasTimerReached(float duration) const {
    // Half a step of slack: the sum of fixed steps drifts from their exact product.
    return bulletTimeDt >= duration - engine::Time::fixedDeltaTime() * 0.5f;
}

bool FPSBulletTime::IsSomethingAhead(float ahead) const {
    const engine::Vector3 end = transform()->position() + transform()->forward() * ahead;
    return engine::Physics::Linecast(previousPosition, end, hitLayer, ShotTriggers);
}

void FPSBulletTime::UpdateBulletTime() {
    bulletTimeDt += engine::Time::fixedDeltaTime();
    switch (bulletTimeStep) {
    case BulletTimeStep::Fire:
        if (HasTimerReached(fireTimeDuration)) {
            ApplyBulletTime(BulletTimeStep::Fly);
        }
        break;
    case BulletTimeStep::Fly:
        AutoRelease();
        // AutoRelease may have ended the flight and moved to Reset; without the isActive test,
        // Near would overwrite that step and the way to End.
        if (isActive && IsSomethingAhead(FlyAhead)) {
            ApplyBulletTime(BulletTimeStep::Near);
        }
        break;
    case BulletTimeStep::Near:
        AutoRelease();
        if (isActive && IsSomethingAhead(NearAhead)) {
            ApplyBulletTime(BulletTimeStep::Hit);
        } else if (HasTimerReached(nearTimeDuration)) {
            // Nothing came close enough in time, so the game leaves slow motion, while the step
            // stays Near and can still turn into Hit.
            engine::Time::SetTimeScale(1.0f);
        }
        break;
    case BulletTimeStep::Hit:
        // An approach that ended on an ignored collider, or a bullet that passes through, is
        // never released by a hit: the flight's time-out still ends it.
        AutoRelease();
        break;
    case BulletTimeStep::Reset:
        if (HasTimerReached(overTimeDuration)) {
            ApplyBulletTime(BulletTimeStep::End);
        }
        break;
    case BulletTimeStep::None:
    case BulletTimeStep::End:
        break;
    }
}

void FPSBulletTime::Update() {
    UpdateBulletTime();
    if (isActive) {
        FlyStep();
    }
}

void FPSBulletTime::FlyStep() {
    engine::Ref<engine::Transform> self = transform();
    // Distance is per frame and scaled by hand, not by delta time: with the defaults a frame
    // covers 0.03 * 0.7 = 0.021 in Fly and 0.03 * 0.01 = 0.0003 in Near.
    self->SetPosition(self->position() + bulletTimeDir * (bulletForce * engine::Time::timeScale()));
    engine::RaycastHit hit;
    if (engine::Physics::Linecast(previousPosition, self->position(), hit, hitLayer, ShotTriggers)) {
        engine::Ref<engine::GameObject> target = hit.collider ? hit.collider->gameObject() : nullptr;
        if (!target) {
            return; // the next test starts from the same place
        }
        if (IsIgnored(*target)) {
            self->SetPosition(hit.point);
        } else if (std::find(struck.begin(), struck.end(), hit.collider) == struck.end()) {
            StrikeAt(hit, target);
        }
    }
    // The next test starts a little behind the bullet, so successive lines overlap and a surface
    // lying right at its position is not skipped.
    previousPosition = self->position() - self->forward() * BehindStart;
}

void FPSBulletTime::StrikeAt(const engine::RaycastHit& hit, const engine::Ref<engine::GameObject>& target) {
    engine::Ref<engine::Transform> self = transform();
    // Works on a copy, so the values of this hit do not leak into the bullet's own damage data.
    kit::DamageInfo shot = damage;
    shot.value = maxDamage;
    shot.direction = self->forward();
    shot.hitPosition = hit.point;
    shot.receiver = hit.collider->transform();
    if (shot.value > 0) {
        kit::ApplyDamage(target, shot);
    }
    engine::Ref<engine::Rigidbody> body = hit.rigidbody();
    // One push per flight, and only for layers whose bit is set in the mask: layer 3 needs bit
    // value 8. A kinematic body does not use up the push.
    if (!hasPushed && (applyFouceLayer & (1 << target->layer())) != 0 && body && !body->isKinematic()) {
        hasPushed = true;
        body->AddForce(self->forward() * forceMultiplier, engine::ForceMode::Impulse);
    }
    self->SetPosition(hit.point);
    startPosition = hit.point;
    if (destroyOnCast) {
        ReleaseBullet();
    } else {
        struck.push_back(hit.collider);
    }
    DecalManager::Instance()->CreateDecal(hit);
}

void FPSBulletTime::ReleaseBullet() {
    // A second release would restart the Reset timer and the ending clip, delaying the return to
    // the pool.
    if (!isActive) {
        return;
    }
    releaseDt = 0.0f;
    isActive = false;
    struck.clear();
    ApplyBulletTime(BulletTimeStep::Reset);
}

void FPSBulletTime::PlayCameraClip(const char* clipName) {
    // The previous clip's coroutine is stopped first, so aniCor refers to the one clip in play and
    // StopCameraClip can end it.
    StopCameraClip();
    aniCor = StartCoroutine(AnimationUtils::PlayAnimation(bulletTimeAni, clipName, nullptr));
}

void FPSBulletTime::StopCameraClip() {
    StopCoroutine(aniCor);
    aniCor = {};
    if (bulletTimeAni) {
        bulletTimeAni->Stop();
    }
}

} // namespace game
