#pragma once

#include <tuple>

#include "actors/traps/EffectHandler.h"

namespace game {

// Switches its own object on (PlayOnce, Play) and off (Pause, Stop).
class ActiveHandler : public EffectHandler {
public:
    bool playOnAwake = false;
    bool isActive() const;

    void Awake() override;
    void PlayOnce() override { Play(); }
    void Play() override;
    void Pause() override { Stop(); }
    void Stop() override;

    static constexpr auto Fields() {
        return std::tuple_cat(EffectHandler::Fields(),
                              std::tuple{engine::Field<&ActiveHandler::playOnAwake>("playOnAwake")});
    }
};

} // namespace game
