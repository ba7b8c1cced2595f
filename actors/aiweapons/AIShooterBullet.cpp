/*
 * Moves a pooled bullet by setting its position and finds hits with a line cast instead of physics
 * contacts. Update does nothing until UpdateState arms the bullet; from then on it ages, moves and
 * casts, and passes a hit to HitTarget, which may release it. previousPosition ties the frames
 * together: a cast starts where the last step ended, so a fast bullet does not jump over thin
 * colliders.
 */
#include "actors/aiweapons/AIShooterBullet.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/TrailRenderer.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "weapons/effects/DecalManager.h"

namespace game {

namespace {
constexpr float LookAhead = 0.5f;    // metres cast beyond the bullet's new position
constexpr float PastTheHit = 0.02f;  // metres beyond a hit point the flight goes on from
constexpr float TailAtArming = 0.1f; // metres behind the muzzle the first cast starts
} // namespace

void AIShooterBullet::RemapReferences(const engine::CloneMap& map) {
    RemapLinks(*this, map);
}

void AIShooterBullet::Awake() {
    cacheTrans = transform();
    isActive = false;
}

void AIShooterBullet::Start() {
    startPosition = cacheTrans->position();
    previousPosition = startPosition - cacheTrans->forward() * TailAtArming;
}

void AIShooterBullet::UpdateState() {
    releaseDt = 0.0f;
    isActive = true;
    startPosition = cacheTrans->position();
    // Without this reset the first cast would sweep from the end of the last flight to the new
    // muzzle. Starting 0.1 m behind the muzzle lets the cast find a collider that touches it.
    previousPosition = startPosition - cacheTrans->forward() * TailAtArming;
}

bool AIShooterBullet::AutoRelease() {
    releaseDt += engine::Time::deltaTime();
    if (releaseDt > bulletReleaseTime) {
        ReleaseBullet();
        return true;
    }
    return false;
}

void AIShooterBullet::Update() {
    if (!isActive || AutoRelease()) {
        return;
    }
    const engine::Vector3 forward = cacheTrans->forward();
    engine::Vector3 position =
        cacheTrans->position() + forward * (bulletMoveSpeed * engine::Time::deltaTime());
    cacheTrans->SetPosition(position);
    // At 100 m/s and a frame of 0.02 s the bullet moves 2 m and the cast reaches 2.5 m ahead, so a
    // hit can be found up to half a metre early.
    if (engine::Physics::Linecast(previousPosition, position + forward * LookAhead, hitInfo, hitLayers,
                                  engine::QueryTriggerInteraction::Ignore)) {
        if (!hitInfo.collider) {
            return;
        }
        if (!PassesThrough(hitInfo)) {
            HitTarget(forward);
            // HitTarget may have given the bullet back to the pool, and a released object must not
            // be moved on.
            if (!isActive) {
                return;
            }
        }
        // One hit is handled per frame. The bullet is set back or forward to just past it, so a
        // second collider on the same stretch is left for the next frame's cast.
        position = hitInfo.point + forward * PastTheHit;
        cacheTrans->SetPosition(position);
    }
    previousPosition = position;
}

bool AIShooterBullet::PassesThrough(const engine::RaycastHit& hit) const {
    engine::Ref<engine::GameObject> struck = hit.gameObject();
    if (ignoreTags.Contains(struck->tag())) {
        return true;
    }
    return shooter && struck->transform()->IsChildOf(*shooter);
}

void AIShooterBullet::HitTarget(const engine::Vector3& forward) {
    if (CanDecalFrequency) {
        DecalManager::Instance()->CreateDecal(hitInfo);
    }
    damage.value = maxDamage;
    damage.direction = forward;
    damage.hitPosition = hitInfo.point;
    damage.receiver = hitInfo.transform();
    // A small damage scaled down to 0 skips the damage call, while the decal made above stays.
    if (damage.value >= 1) {
        kit::ApplyDamage(hitInfo.gameObject(), damage);
    }
    if (applyFouceToTarget) {
        engine::Ref<engine::Rigidbody> body = hitInfo.rigidbody();
        if (body && !body->isKinematic()) {
            // The impulse grows with the damage: 20 damage and a force of 2 push with 40.
            body->AddForce(forward * (static_cast<float>(damage.value) * force), engine::ForceMode::Impulse);
        }
    }
    startPosition = hitInfo.point + forward * PastTheHit;
    if (destroyOnHit) {
        ReleaseBullet();
    }
}

void AIShooterBullet::ReleaseBullet() {
    // A second call in the same flight ends here, so the pool gets the object back once.
    if (!isActive) {
        return;
    }
    releaseDt = 0.0f;
    isActive = false;
    if (trailRender) {
        trailRender->Clear();
    }
    cacheTrans->SetPosition(hitInfo.point);
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
