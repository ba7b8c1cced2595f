/*
 * Moves a fired shot forward frame by frame, tests the stretch it crossed and turns the answer of
 * BulletHits into damage, a push, a decal or a release. UpdateState has to run at each launch,
 * since it sets the flag and positions that Update relies on. Update calls Fly, which also runs
 * the release timer, and previousPosition carries the start of the next test from frame to frame.
 */
#include "weapons/projectile/FPSBullet.h"

#include <algorithm>

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "weapons/effects/DecalManager.h"

namespace game {

namespace {

// What a line test hits: body-part hit boxes are triggers while their body lives.
constexpr auto ShotTriggers = engine::QueryTriggerInteraction::Collide;
constexpr float PastHit = 0.02f;

} // namespace

void FPSBullet::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSBullet::UpdateState() {
    hits.SetMaxDecalCount(maxDecalCount);
    hits.Launch(destroyOnCast);
    releaseDt = 0.0f;
    isActive = true;
    damage.hitReaction = true;
    startPosition = transform()->position();
    // Starts the first test 0.1 behind the launch point, so a surface right at that point lies
    // within the line and not at its very start.
    previousPosition = startPosition - transform()->forward() * 0.1f;
}

bool FPSBullet::IsIgnored(const engine::GameObject& target) const {
    if (std::find(ignoreTags.begin(), ignoreTags.end(), target.tag()) != ignoreTags.end()) {
        return true;
    }
    return shooterTransform && target.transform()->IsChildOf(*shooterTransform);
}

void FPSBullet::StepPast(const engine::Vector3& point) {
    transform()->SetPosition(point + transform()->forward() * PastHit);
}

bool FPSBullet::Fly(engine::RaycastHit& hit) {
    AutoRelease();
    engine::Ref<engine::Transform> self = transform();
    const engine::Vector3 forward = self->forward();
    self->SetPosition(self->position() + forward * (velocity * engine::Time::deltaTime()));
    // At 580 units per second and a 0.02 s frame the shot moves 11.6 units, so with the 0.5 lead
    // the line is 12.1 long, and 12.2 on the first frame.
    return engine::Physics::Linecast(previousPosition, self->position() + forward * 0.5f, hit, hitLayer,
                                     ShotTriggers);
}

void FPSBullet::Update() {
    if (!isActive) {
        return;
    }
    engine::RaycastHit hit;
    if (Fly(hit)) {
        engine::Ref<engine::GameObject> target = hit.collider ? hit.collider->gameObject() : nullptr;
        // The mask holds one bit per layer: layer 9 tests bit 512, and the default of -1 has every
        // bit set, so any layer can be pushed.
        const bool inPushLayer = target && (applyFouceLayer & (1 << target->layer())) != 0;
        const BulletHitOutcome outcome =
            hits.Hit(hit.collider.get(), target && IsIgnored(*target), inPushLayer);
        if (outcome.kind == BulletHitOutcome::Kind::Wait) {
            return; // the next test starts from the same place
        }
        if (outcome.kind == BulletHitOutcome::Kind::PassThrough) {
            StepPast(hit.point);
        } else {
            kit::DamageInfo shot = damage;
            shot.value = BulletHits::DrawDamage(engine::Random::stream(), minDamage, maxDamage);
            shot.direction = transform()->forward();
            shot.hitPosition = hit.point;
            shot.receiver = hit.collider->transform();
            if (shot.value > 0) {
                kit::ApplyDamage(target, shot);
            }
            if (outcome.push) {
                engine::Ref<engine::Rigidbody> body = hit.rigidbody();
                if (body && !body->isKinematic()) {
                    body->AddForce(transform()->forward() * forceMultiplier, engine::ForceMode::Impulse);
                }
            }
            // Pulls the shot back from the end of this frame's move to just behind the hit. A
            // target further along the same stretch is left to the next frame's test, if the shot
            // is still flying.
            StepPast(hit.point);
            startPosition = transform()->position();
            if (outcome.decal) {
                DecalManager::Instance()->CreateDecal(hit);
            }
            if (outcome.release) {
                ReleaseBullet();
            }
        }
    }
    previousPosition = transform()->position();
}

void FPSBullet::AutoRelease() {
    releaseDt += engine::Time::deltaTime();
    if (releaseDt > autoReleaseTime) {
        ReleaseBullet();
    }
}

void FPSBullet::ReleaseBullet() {
    // A timeout inside Fly and a hit can both ask for release in the same frame; the second call
    // stops here, so the object is given back once.
    if (!isActive) {
        return;
    }
    hits.Launch(destroyOnCast);
    releaseDt = 0.0f;
    isActive = false;
    ReturnToPool();
}

void FPSBullet::ReturnToPool() {
    if (PoolManager::IsSpawned(gameObject())) {
        PoolManager::ReleaseObject(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

} // namespace game
