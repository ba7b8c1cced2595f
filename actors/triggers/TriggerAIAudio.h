#pragma once

#include <tuple>

#include "platform/engine/core/Behaviour.h"

namespace game {

// A marker a level may place on a trigger volume for the soldiers' voices: it has no settings and
// no behaviour of its own, so a level that carries one loads and plays as without it.
class TriggerAIAudio : public engine::Behaviour {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

} // namespace game
