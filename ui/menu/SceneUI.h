#pragma once

#include "ui/menu/MenuStandIns.h"

namespace game {

// The main menu; the stand-in until the menu lands.
using SceneUI = SceneUIStandIn;

} // namespace game
