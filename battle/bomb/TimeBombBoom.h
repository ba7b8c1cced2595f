#pragma once

#include "platform/engine/core/Behaviour.h"

namespace game {

// Marks the planted bomb's object (the "TimeBomb" template); it carries no state of its own.
class TimeBombBoom : public engine::Behaviour {};

} // namespace game
