#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/routine/Routine.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Collider;
class Collision;
class GameObject;

// The frame's behaviour passes.
enum class FramePass : int32_t { FixedUpdate = 0, Update = 1, LateUpdate = 2, OnGUI = 3 };

// A component with an enabled flag and the engine's callbacks. The engine guarantees:
// - Awake runs once, the first time the object is active in the hierarchy (even when the
//   behaviour is disabled); Awake may destroy its own object.
// - OnEnable runs each time the behaviour becomes enabled and active in the hierarchy, OnDisable
//   each time it stops being so (disabled, deactivated, or before OnDestroy). Going disabled
//   stops all its routines.
// - Start runs once, in the frame step after its first OnEnable, before its first Update (by the
//   type's execution order, then in the order the behaviours were enabled).
// - FixedUpdate, Update, LateUpdate and OnGUI run each frame while enabled and started, by the
//   type's execution order (lower first), then in the order in which the behaviours were enabled.
//   A pass skips the behaviours whose type does not override its callback.
// - OnDestroy runs once when the object or the component is destroyed, if Awake ran.
// Every callback runs inside the engine's exception boundary: an exception is logged with the
// object's name and the frame goes on.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other)
        : Component(other), isEnabled(other.isEnabled), typeOrder(other.typeOrder),
          typePasses(other.typePasses), typeContacts(other.typeContacts) {}

    Behaviour* AsBehaviour() override { return this; }

    // The order of the type's behaviours in every pass against other types. A type that must run
    // before (or after) others declares its own, e.g. one that writes a per-frame input record
    // read by others: `static constexpr int32_t executionOrder = -100;`.
    static constexpr int32_t executionOrder = 0;

    // enabled flag
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy (OnEnable ran, OnDisable not yet).
    bool isActiveAndEnabled() const { return isLive; }

    // lifecycle
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    // physics contacts (raised by the physics step)
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(Collision& collision) { (void)collision; }
    // Whether the type overrides any of the trigger (or the collision) callbacks: the physics
    // step tells only those.
    bool HearsContacts(bool trigger) const {
        return (typeContacts & (trigger ? TriggerBit : CollisionBit)) != 0;
    }
    // A particle of a colliding particle system on this object met `other` (raised after the
    // system's step, once per particle that hit; that particle died there).
    virtual void OnParticleCollision(GameObject& other) { (void)other; }
    // Whether the type overrides OnParticleCollision: the particle systems tell only those.
    bool HearsParticleCollisions() const { return (typeContacts & ParticleBit) != 0; }

    // routines
    // Runs the routine's body at once up to its first wait and returns its handle. A behaviour
    // that is disabled, inactive or destroyed cannot host routines: the start is reported and
    // the handle is empty.
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine of this behaviour; an empty, finished or already stopped handle is a no-op.
    // Stopping the routine that is running now ends it at its next wait.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

private:
    friend class Lifecycle;
    friend class RoutineScheduler;
    template <class T> friend void NoteBehaviourType(T& behaviour);

    bool isEnabled = true;
    // from the type, noted when it is added (a behaviour made another way runs in every pass)
    int32_t typeOrder = executionOrder;
    uint8_t typePasses = 0xF; // bit FramePass: the passes it overrides
    static constexpr uint8_t TriggerBit = 1, CollisionBit = 2, ParticleBit = 4;
    uint8_t typeContacts = TriggerBit | CollisionBit | ParticleBit; // the contact callbacks it overrides
    // engine bookkeeping (not copied)
    bool isAwake = false;
    bool isLive = false;
    bool isPlaced = false; // in the passes' lists (a behaviour going live during a pass waits)
    bool isStarted = false;
    bool isDestroyCalled = false;
    uint64_t enableOrder = 0;         // when it last went live
    RoutineState* routines = nullptr; // its newest running routine, linked to the older ones
};

// Whether T takes a pass's callback from Behaviour: only then is the pass skipped. A callback
// that T hides, overloads or makes private counts as overridden, so no callback is ever lost.
namespace behaviour_type {
template <class C, class... Arguments> C* DeclaringClass(void (C::*)(Arguments...));
template <class T>
concept InheritsFixedUpdate = requires {
    { DeclaringClass(&T::FixedUpdate) } -> std::same_as<Behaviour*>;
};
template <class T>
concept InheritsUpdate = requires {
    { DeclaringClass(&T::Update) } -> std::same_as<Behaviour*>;
};
template <class T>
concept InheritsLateUpdate = requires {
    { DeclaringClass(&T::LateUpdate) } -> std::same_as<Behaviour*>;
};
template <class T>
concept InheritsOnGUI = requires {
    { DeclaringClass(&T::OnGUI) } -> std::same_as<Behaviour*>;
};
template <class T>
concept InheritsTriggerCallbacks = requires {
    { DeclaringClass(&T::OnTriggerEnter) } -> std::same_as<Behaviour*>;
    { DeclaringClass(&T::OnTriggerStay) } -> std::same_as<Behaviour*>;
    { DeclaringClass(&T::OnTriggerExit) } -> std::same_as<Behaviour*>;
};
template <class T>
concept InheritsCollisionCallbacks = requires {
    { DeclaringClass(&T::OnCollisionEnter) } -> std::same_as<Behaviour*>;
    { DeclaringClass(&T::OnCollisionStay) } -> std::same_as<Behaviour*>;
    { DeclaringClass(&T::OnCollisionExit) } -> std::same_as<Behaviour*>;
};
template <class T>
concept InheritsParticleCollision = requires {
    { DeclaringClass(&T::OnParticleCollision) } -> std::same_as<Behaviour*>;
};
template <class T> constexpr uint8_t PassesOf() {
    auto bit = [](FramePass pass) { return static_cast<uint8_t>(1u << static_cast<int32_t>(pass)); };
    return static_cast<uint8_t>((InheritsFixedUpdate<T> ? 0 : bit(FramePass::FixedUpdate)) |
                                (InheritsUpdate<T> ? 0 : bit(FramePass::Update)) |
                                (InheritsLateUpdate<T> ? 0 : bit(FramePass::LateUpdate)) |
                                (InheritsOnGUI<T> ? 0 : bit(FramePass::OnGUI)));
}
} // namespace behaviour_type

// Notes T's execution order, the passes and the contact callbacks T overrides on a new behaviour
// of type T (called by AddComponent and Instantiate before the behaviour is attached).
template <class T> void NoteBehaviourType(T& behaviour) {
    Behaviour& base = behaviour;
    base.typeOrder = T::executionOrder;
    base.typePasses = behaviour_type::PassesOf<T>();
    base.typeContacts =
        static_cast<uint8_t>((behaviour_type::InheritsTriggerCallbacks<T> ? 0 : Behaviour::TriggerBit) |
                             (behaviour_type::InheritsCollisionCallbacks<T> ? 0 : Behaviour::CollisionBit) |
                             (behaviour_type::InheritsParticleCollision<T> ? 0 : Behaviour::ParticleBit));
}

} // namespace engine
