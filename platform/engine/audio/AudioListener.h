#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {

// The ear of the scene. Its static settings act on every source: pause holds them all (except
// those that ignore it), volume scales what they give.
class AudioListener : public Behaviour {
public:
    static bool pause();
    static void SetPause(bool value);
    // 0 to 1 (clamped).
    static float volume();
    static void SetVolume(float value);
    // Unpaused, full volume (test fixtures).
    static void Reset();
};

} // namespace engine
