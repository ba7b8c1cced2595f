/*
 * Moves a shot frame by frame and tests the coming stretch before moving, so a fast shot does not
 * skip a thin collider between two positions. Launch sets position, velocity and a zero distance;
 * Update adds to that distance, which drives both damage fall-off and the end of the flight.
 */
#include "platform/kit/combat/ProjectileBase.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/ApplyDamage.h"

namespace kit {

void ProjectileBase::Launch(const engine::Vector3& from, const engine::Vector3& flightVelocity) {
    transform()->SetPosition(from);
    velocity = flightVelocity;
    distanceFlown = 0.0f;
}

int32_t ProjectileBase::DamageAt(float distance) const {
    // The + 1 lets maxDamage itself be drawn, as the integer range leaves out its upper bound.
    const float drawn = static_cast<float>(engine::Random::Range(minDamage, maxDamage + 1));
    // The second test also keeps the division below from having a zero or negative divisor.
    if (distance <= dropOffDistance || maxDistance <= dropOffDistance) {
        return static_cast<int32_t>(drawn);
    }
    const float past = engine::Mathf::Clamp01((distance - dropOffDistance) / (maxDistance - dropOffDistance));
    // With a draw of 10, drop-off at 30 and an end at 100, a hit at 65 m gives past = 0.5 and 10 *
    // 0.75 = 7.5, cut to 7.
    return static_cast<int32_t>(drawn * (1.0f - 0.5f * past));
}

void ProjectileBase::Update() {
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 step = velocity * engine::Time::deltaTime();
    const engine::Vector3 to = from + step;
    engine::RaycastHit hit;
    if (engine::Physics::Linecast(from, to, hit, hitLayers, engine::QueryTriggerInteraction::Ignore)) {
        auto struck = hit.gameObject();
        if (struck && !ignoreTags.Contains(struck->tag())) {
            DamageInfo shot = damage;
            // distanceFlown does not hold this frame's step yet, so the part up to the hit is
            // added.
            shot.value = DamageAt(distanceFlown + hit.distance);
            shot.hitPosition = hit.point;
            shot.direction = velocity.normalized();
            ApplyDamage(struck, shot);
            if (auto body = hit.rigidbody()) {
                body->AddForce(shot.direction * force, engine::ForceMode::Impulse);
            }
            if (destroyOnHit) {
                Release();
                // Returning here keeps the range check below from releasing the shot a second
                // time.
                return;
            }
        }
    }
    transform()->SetPosition(to);
    distanceFlown += step.magnitude();
    if (distanceFlown >= maxDistance) {
        Release();
    }
}

void ProjectileBase::Release() {
    engine::Object::Destroy(gameObject());
}

} // namespace kit
