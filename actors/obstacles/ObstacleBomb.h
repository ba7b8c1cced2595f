#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/PhysicsTypes.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/damage/TagList.h"

namespace engine {
class GameObject;
}
namespace kit {
class HealthControllerBase;
}

namespace game {

struct LevelObstacleData;

// An explosive barrel. Its health component's death sets it off (a barrel with no health cannot
// be destroyed by damage); the blast hurts every tagged object within `maxExplosionRadius` once,
// fully within `minExplosionRadius` and falling off linearly to 0 at the outer radius, pushes the
// rigid bodies around it 0.1 s later and removes the barrel 0.1 s after the blast. The blast is
// credited to the player (kit attacker identity), whatever name the player took.
class ObstacleBomb : public engine::Behaviour {
public:
    int32_t bombDamage = 80;
    int32_t health = 10;
    engine::Ref<engine::GameObject> bombFx; // explosion effect template (pooled)
    float minExplosionRadius = 1.0f;        // metres
    float maxExplosionRadius = 5.0f;        // metres
    float explosionForce = 0.0f;
    float upwardsModifier = 0.0f;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    int32_t applyForceLayer = -1;
    int32_t applyDamageLayer = -1;
    kit::TagList applyDamageTags;
    std::string damageType = "Player"; // shown as the killer's name

    bool isTriggerExplod() const { return exploded; }

    void Init(const LevelObstacleData& record);
    // Listener of the health component's death.
    void TriggerExplod(const engine::Ref<engine::GameObject>& dead);
    // Blows up once; later calls do nothing.
    void Explode();
    // The share of `value` at distance `d` from the barrel.
    float GetPercentageForce(float d, float value) const;

    kit::HealthControllerBase* HealthController();

    std::vector<std::string> tagNames() const { return applyDamageTags.values(); }
    void SetTagNames(std::vector<std::string> names);
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&ObstacleBomb::bombDamage>("bombDamage"),
            engine::Field<&ObstacleBomb::health>("health"),
            engine::Field<&ObstacleBomb::bombFx>("bombFx"),
            engine::Field<&ObstacleBomb::minExplosionRadius>("minExplosionRadius"),
            engine::Field<&ObstacleBomb::maxExplosionRadius>("maxExplosionRadius"),
            engine::Field<&ObstacleBomb::explosionForce>("explosionForce"),
            engine::Field<&ObstacleBomb::upwardsModifier>("upwardsModifier"),
            engine::Field<&ObstacleBomb::forceMode>("forceMode"),
            engine::Field<&ObstacleBomb::applyForceLayer>("applyForceLayer"),
            engine::Field<&ObstacleBomb::applyDamageLayer>("applyDamageLayer"),
            engine::Property<&ObstacleBomb::tagNames, &ObstacleBomb::SetTagNames>("applyDamageTags")};
    }

private:
    void DamageAround();
    void ExplodeEffect();
    engine::Routine PushAround();
    engine::Routine RemoveSelf();

    engine::Ref<kit::HealthControllerBase> healthCtrl;
    std::vector<engine::Ref<engine::GameObject>> collidersReached;
    std::vector<engine::Ref<engine::Collider>> found; // overlap scratch
    engine::Coroutine explodCor;
    engine::Coroutine destroyCor;
    bool exploded = false;
};

} // namespace game
