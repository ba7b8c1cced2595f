/*
 * Turns physics callbacks and a forward ray into damage, with mode and duration deciding which of
 * them may act. Volume and Contact sources set to Once consult collisionLog so that an object is
 * not hurt again too soon; the other paths share nextTick, which a hit sets and Update counts
 * down. With ControlledByMechanism that countdown is off, and PlayOnce sets the tick to zero
 * instead. The paths meet in TryApplyDamage, which completes a copy of the authored record and
 * hands it to the kit.
 */
#include "actors/traps/DamageSource.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/kit/damage/ApplyDamage.h"

namespace game {

namespace {
constexpr float ContactRepeatSeconds = 0.5f; // a Contact/Once source hurts the same object again after this
}

void DamageSource::OnEnable() {
    // Objects logged before the source was disabled can be hurt again at once.
    collisionLog.clear();
}

void DamageSource::Update() {
    if (duration != DamageSourceDuration::ControlledByMechanism && nextTick > 0.0f) {
        nextTick -= engine::Time::deltaTime();
    }
    // Only contact entries age out here; a volume's entries are erased by OnTriggerExit.
    if (mode == DamageSourceMode::Contact && duration == DamageSourceDuration::Once) {
        ForgetOldContacts();
    }
    if (mode == DamageSourceMode::Ray && TickDue()) {
        CastRay();
    }
}

void DamageSource::ForgetOldContacts() {
    const float now = engine::Time::time();
    remove.clear();
    for (const auto& [object, loggedAt] : collisionLog) {
        // An object logged at 10.0 s is forgotten in the first update at 10.5 s or later. It is
        // then hurt by a new OnCollisionEnter, not by merely staying in touch.
        if (now >= loggedAt + ContactRepeatSeconds) {
            // Collected first and erased afterwards, because erasing inside the range loop would
            // invalidate its iterator.
            remove.push_back(object);
        }
    }
    for (const auto& object : remove) {
        collisionLog.erase(object);
    }
    // Emptied again so that the scratch list does not keep references to the objects between
    // updates.
    remove.clear();
}

void DamageSource::CastRay() {
    engine::RaycastHit hit;
    const engine::Ref<engine::Transform> self = transform();
    if (engine::Physics::Raycast(self->position(), self->forward(), hit, maxDistance, layerMask,
                                 engine::QueryTriggerInteraction::Ignore)) {
        TryApplyDamage(hit.gameObject(), hit.point, self->forward());
        // Set only on a hit: after a miss the tick stays due and the ray is cast again in the next
        // update.
        nextTick = tickCooldown;
    }
}

void DamageSource::OnTriggerEnter(engine::Collider& other) {
    if (mode != DamageSourceMode::Volume || duration != DamageSourceDuration::Once) {
        return;
    }
    engine::Ref<engine::GameObject> object = other.gameObject();
    // Another collider of an object already logged adds no second hit.
    if (collisionLog.contains(object)) {
        return;
    }
    TryApplyDamageTowards(object);
    collisionLog[object] = engine::Time::time();
}

void DamageSource::OnTriggerStay(engine::Collider& other) {
    if (mode != DamageSourceMode::Volume || duration == DamageSourceDuration::Once || !TickDue()) {
        return;
    }
    engine::Ref<engine::GameObject> object = other.gameObject();
    TryApplyDamageTowards(object);
    nextTick = tickCooldown;
}

void DamageSource::OnTriggerExit(engine::Collider& other) {
    if (mode == DamageSourceMode::Volume && duration == DamageSourceDuration::Once) {
        collisionLog.erase(other.gameObject());
    }
}

void DamageSource::OnCollisionEnter(engine::Collision& collision) {
    // The empty check also protects contacts.front() below.
    if (mode != DamageSourceMode::Contact || duration != DamageSourceDuration::Once ||
        collision.contacts.empty()) {
        return;
    }
    engine::Ref<engine::GameObject> object = collision.gameObject();
    if (collisionLog.contains(object)) {
        return;
    }
    TryApplyDamage(object, collision.contacts.front().point, collision.contacts.front().normal);
    collisionLog[object] = engine::Time::time();
}

void DamageSource::OnCollisionStay(engine::Collision& collision) {
    if (mode != DamageSourceMode::Contact || duration == DamageSourceDuration::Once || !TickDue() ||
        collision.contacts.empty()) {
        return;
    }
    TryApplyDamage(collision.gameObject(), collision.contacts.front().point,
                   collision.contacts.front().normal);
    nextTick = tickCooldown;
}

void DamageSource::OnParticleCollision(engine::GameObject& other) {
    if (mode != DamageSourceMode::Particle || !TickDue()) {
        return;
    }
    TryApplyDamageTowards(engine::Ref<engine::GameObject>::From(&other));
    nextTick = tickCooldown;
}

bool DamageSource::IsCommandValid(EffectHandlerCommand command, std::string& error) const {
    if (duration != DamageSourceDuration::ControlledByMechanism) {
        error = "ERROR: set the duration of the Damage Source to 'ControlledByMechanism'";
        return false;
    }
    if (command != EffectHandlerCommand::PlayOnce) {
        error = "ERROR: a Damage Source only reacts to the PlayOnce command";
        return false;
    }
    // Cleared so that a string reused by the caller does not keep an earlier message.
    error.clear();
    return true;
}

void DamageSource::TryApplyDamageTowards(const engine::Ref<engine::GameObject>& target) {
    if (target) {
        const engine::Vector3 at = target->transform()->position();
        // The direction is not normalised: a source 3 m straight above the target gives (0, 3, 0).
        TryApplyDamage(target, at, transform()->position() - at);
    }
}

void DamageSource::TryApplyDamage(const engine::Ref<engine::GameObject>& target,
                                  const engine::Vector3& hitPosition, const engine::Vector3& direction) {
    if (!target) {
        return;
    }
    // Works on a copy, so the authored record keeps its values from one hit to the next.
    kit::DamageInfo hit = damage;
    hit.sender = transform();
    hit.receiver = target->transform();
    hit.killWeapon = static_cast<int32_t>(killType);
    hit.hitPosition = hitPosition;
    hit.direction = direction;
    hit.attacker = kit::Attacker::Hazard();
    kit::ApplyDamage(target, hit);
}

} // namespace game
