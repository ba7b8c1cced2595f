#pragma once

#include "actors/traps/EffectHandler.h"
#include "platform/engine/ui/Signal.h"

namespace game {

// Raises one event per command, for whatever the level wires to it.
class CustomEffectHandler : public EffectHandler {
public:
    engine::Signal<> onPlayOnce;
    engine::Signal<> onPlay;
    engine::Signal<> onPause;
    engine::Signal<> onStop;

    void PlayOnce() override { onPlayOnce.Invoke(); }
    void Play() override { onPlay.Invoke(); }
    void Pause() override { onPause.Invoke(); }
    void Stop() override { onStop.Invoke(); }
};

} // namespace game
