#pragma once

#include "platform/engine/core/Behaviour.h"

namespace game {

// A development component kept for attaching to objects by hand: it is created and stepped
// every frame like any behaviour and does nothing.
class TestCompression : public engine::Behaviour {};

} // namespace game
