#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"

#include <string_view>

namespace game {

// The touch overlay's template, laid out on the 1280 x 720 reference screen (pixels from the
// lower left, scaled with the screen): the movement stick lower left, the look pad on the right
// half with the fire button in it, the buttons around them. The keyboard table of the window
// front end presses the same places.
class InputUITemplate {
public:
    static constexpr std::string_view TemplatePath = "UI/KillInputUIPrefab"; // the catalogue entry
    static constexpr engine::Vector2 ReferenceSize{1280.0f, 720.0f};

    // where each control's centre is
    static constexpr engine::Vector2 MoveStick{200.0f, 180.0f};
    static constexpr engine::Vector2 Fire{1140.0f, 230.0f};
    static constexpr engine::Vector2 LeftFire{120.0f, 420.0f};
    static constexpr engine::Vector2 Jump{1200.0f, 360.0f};
    static constexpr engine::Vector2 Crouch{1200.0f, 110.0f};
    static constexpr engine::Vector2 Reload{1060.0f, 110.0f};
    static constexpr engine::Vector2 Grenade{1060.0f, 360.0f};
    static constexpr engine::Vector2 SlotMain{560.0f, 60.0f};
    static constexpr engine::Vector2 SlotSniper{640.0f, 60.0f};
    static constexpr engine::Vector2 SlotHandgun{720.0f, 60.0f};
    static constexpr engine::Vector2 SlotMelee{800.0f, 60.0f};
    static constexpr engine::Vector2 Pause{1230.0f, 670.0f};
    static constexpr engine::Vector2 Bomb{640.0f, 300.0f};

    static void Register();
    static engine::Ref<engine::GameObject> Build();
};

} // namespace game
