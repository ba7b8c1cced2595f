#pragma once

namespace engine {

// The engine's process-wide state as a whole.
class Runtime {
public:
    // Back to the start state: every object of every scene is destroyed (OnDisable/OnDestroy run),
    // the objects those callbacks make included (at most 8 rounds, then a warning); routines,
    // deferred destructions, pending scene loads and loaded resources are dropped, Time starts
    // again and a fresh empty active scene is made. Registrations (scenes, resources,
    // scene-loaded callbacks, frame hooks) are kept. Tests call it in their fixture.
    static void Reset();
};

} // namespace engine
