#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {

// This frame's finger movement over a pad, as the drag pads read it: of the active touches that
// lie inside `area`, in the engine's order, a moving or resting one gives its movement and an
// ending one gives zero; beginning and cancelled touches change nothing, and the last touch
// inside wins. Zero when no touch lies inside.
engine::Vector2 LastTouchMovement(const engine::RectTransform& area);

} // namespace game
