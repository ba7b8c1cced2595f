/*
 * Checks a behaviour's state, then hands enabling to Lifecycle and routines to RoutineScheduler.
 */
#include "platform/engine/core/Behaviour.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/system/Log.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    ThrowIfDestroyed();
    if (isEnabled == value) {
        return;
    }
    isEnabled = value;
    // The flag must be set first, since Refresh receives no new value.
    Lifecycle::Refresh(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    ThrowIfDestroyed();
    GameObject& object = owner();
    // A destroyed behaviour has already thrown above; these states, templates included, log an
    // error and give an empty handle instead.
    if (!isEnabled || !object.activeInHierarchy() || object.isTemplate() || isBeingDestroyed() ||
        object.isBeingDestroyed()) {
        Log::Error("A routine cannot start on " + ToString() +
                   ": the behaviour is disabled or its object is inactive");
        return Coroutine();
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    RoutineScheduler::Stop(*this, routine);
}

void Behaviour::StopAllCoroutines() {
    RoutineScheduler::StopAll(*this);
}

} // namespace engine
