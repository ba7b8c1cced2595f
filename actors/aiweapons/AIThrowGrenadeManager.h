#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Signal.h"

namespace engine {
class Rigidbody;
}

namespace kit {
class AIControllerBase;
}

namespace game {

// One thing a body can throw, found by name.
struct AIThrowableObject {
    std::string name;
    std::string prefab;                    // template path of the thrown object (an AIGrenadeBullet)
    bool customStartingPoint = false;      // leave from `startingPoint` instead of the thrower's point
    std::string startingPoint;             // path of the start point below the thrower's object
    float throwObjectDelayTime = 0.5f;     // seconds from the start of the throw to the release
    float activeCollisionDelayTime = 0.1f; // after a throw the thrower stays busy twice this
    float minTimeToThrowAfterDead = 0.25f; // a body dying later in the wait still drops it
    float throwAngle = 20.0f;              // degrees of elevation, strictly between 0 and 90

    engine::Signal<> onStartThrow;
    engine::Signal<> onFinishThrow; // also when nothing was released

    static constexpr auto Fields() {
        using T = AIThrowableObject;
        return std::tuple{engine::Field<&T::name>("name"),
                          engine::Field<&T::prefab>("prefab"),
                          engine::Field<&T::customStartingPoint>("customStartingPoint"),
                          engine::Field<&T::startingPoint>("startingPoint"),
                          engine::Field<&T::throwObjectDelayTime>("throwObjectDelayTime"),
                          engine::Field<&T::activeCollisionDelayTime>("activeCollisionDelayTime"),
                          engine::Field<&T::minTimeToThrowAfterDead>("minTimeToThrowAfterDead"),
                          engine::Field<&T::throwAngle>("throwAngle")};
    }
};

// A soldier's grenade thrower, beside its AI controller. Throw (called by the body's authored
// content, the animation event "Throw" with the throwable's name) halts the body facing its
// target, waits for the release and launches a pooled grenade on a ballistic arc at the
// target's last known position; the grenade hurts the side the body fights. A body that dies
// during the wait drops the grenade where it stands once enough of the wait has passed.
class AIThrowGrenadeManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> defaultThrowStartPoint;
    std::string damageType = "手榴弹"; // the soldier writes its bot name here at spawn
    float throwForceScale = 0.9f;      // the grenade falls somewhat short of the target
    std::string fireClip;              // resource path of the throw sound (arena modes only)
    std::vector<AIThrowableObject> throwableObjects;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using M = AIThrowGrenadeManager;
        return std::tuple{engine::Field<&M::defaultThrowStartPoint>("defaultThrowStartPoint"),
                          engine::Field<&M::damageType>("damageType"),
                          engine::Field<&M::throwForceScale>("throwForceScale"),
                          engine::Field<&M::fireClip>("fireClip"),
                          engine::Field<&M::throwableObjects>("throwableObjects")};
    }
    void RemapReferences(const engine::CloneMap& map) override;

    bool inThrow = false;
    float timeToThrow = 0.0f; // seconds waited before the release

    void Awake() override;
    // A throw cut short by the body leaving the scene or its pool is over.
    void OnDisable() override;

    // Nothing while the body is ragdolled, dead, in a custom action or already throwing, or for a
    // name no throwable has.
    void Throw(const std::string& throwableObjectName);
    void InitDamageType(const std::string& type) { damageType = type; }

    // The launch velocity that carries a body from `startPTransform` to `targetP` over flat
    // ground at `angle` degrees, times throwForceScale; turns the start point towards the target.
    engine::Vector3 StartVelocity(engine::Transform& startPTransform, const engine::Vector3& targetP,
                                  float angle);
    void LaunchObject(engine::Rigidbody& projectily, engine::Transform& startPTransform,
                      const engine::Vector3& targetP, float angle);

    // aim
    engine::Vector3 targetPosition() const; // the body's target where last seen
    // Towards targetPosition; the thrower's forward while the body has no target.
    engine::Vector3 targetDirection() const;

    // Registers the animation event "Throw" (once; Awake does it).
    static void RegisterAnimationEvents();

private:
    engine::Routine Launch(std::size_t index);
    bool CanThrow() const;
    engine::Ref<engine::Transform> StartPoint(const AIThrowableObject& throwable) const;
    // Releases the grenade at the start point; thrown at the target unless only dropped.
    void Release(const AIThrowableObject& throwable, const engine::Ref<engine::Transform>& start,
                 bool canThrow);
    // The layers the body's grenades hurt: those of the side it fights.
    int32_t DamageLayer() const;

    engine::Ref<kit::AIControllerBase> controlAI;
};

} // namespace game
