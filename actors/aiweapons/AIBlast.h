#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/kit/damage/DamageInfo.h"

namespace engine {
class Collider;
}

namespace game {

// What a bot's explosive does around it: the damage, each object once per blast, the push of
// the physics bodies and the boom effect. Owned by the explosive; it is made with room for the
// objects a blast reaches and its queries share reused lists, so a blast allocates nothing.
class AIBlast {
public:
    AIBlast() { reached.reserve(ReservedReach); }
    // A copy (of a template's explosive) starts a blast of its own, with room of its own.
    AIBlast(const AIBlast&) : AIBlast() {}
    AIBlast& operator=(const AIBlast&) {
        Clear();
        return *this;
    }

    // Every object with a collider on `layers` within `radius` of `center` that this blast has
    // not reached yet takes a copy of `hit` at the collider's bounds point nearest the centre
    // (separate limb objects of one body each count); farther than `ragdollRadius` the copy
    // does not ragdoll.
    void Damage(const engine::Vector3& center, float radius, int32_t layers, const kit::DamageInfo& hit,
                float ragdollRadius);
    // Every collider on `layers` within `maxRadius` whose object has a rigid body gives it an
    // explosion force of `force` falling off from `minRadius` (BlastFalloff) with its distance.
    void Push(const engine::Vector3& center, float minRadius, float maxRadius, int32_t layers, float force,
              float upwardsModifier, engine::ForceMode mode);
    // A new blast: nothing reached.
    void Clear() { reached.clear(); }
    bool HasReached(const engine::GameObject& object) const;

    // The catalogue's boom effect at `position`, back in its pool after its own delay.
    static void ShowEffect(const engine::Vector3& position);

private:
    // Hit boxes: each limb of a body is an object of its own.
    static constexpr std::size_t ReservedReach = 64;

    std::vector<const engine::GameObject*> reached;
};

} // namespace game
