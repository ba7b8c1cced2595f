#pragma once

#include "platform/kit/damage/HealthControllerBase.h"

namespace game {

// The health of a helicopter that can be shot: the kit's health, nothing added.
class ObstacleApache : public kit::HealthControllerBase {};

} // namespace game
