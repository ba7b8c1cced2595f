#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Collision;

// A component with an enabled flag and the engine's callbacks. The engine guarantees:
// - Awake runs once, the first time the object is active in the hierarchy (even when the
//   behaviour is disabled); Awake may destroy its own object.
// - OnEnable runs each time the behaviour becomes enabled and active in the hierarchy, OnDisable
//   each time it stops being so (disabled, deactivated, or before OnDestroy). Going disabled
//   stops all its routines.
// - Start runs once, in the frame step after its first OnEnable, before its first Update.
// - FixedUpdate, Update, LateUpdate and OnGUI run each frame while enabled and started, in the
//   order in which the behaviours were enabled.
// - OnDestroy runs once when the object or the component is destroyed, if Awake ran.
// Every callback runs inside the engine's exception boundary: an exception is logged with the
// object's name and the frame goes on.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), isEnabled(other.isEnabled) {}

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
    friend class Frame;

    bool isEnabled = true;
    // engine bookkeeping (not copied)
    bool isAwake = false;
    bool isLive = false;
    bool isStarted = false;
    bool isDestroyCalled = false;
    int32_t liveIndex = -1;   // slot in the frame's ordered list while live
    uint64_t enableOrder = 0; // when it last went live
    std::vector<std::shared_ptr<RoutineState>> routines;
};

} // namespace engine
