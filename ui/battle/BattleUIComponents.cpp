#include "ui/battle/BattleUIComponents.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "ui/battle/HealthBar.h"
#include "ui/battle/InputUI.h"
#include "ui/battle/ZombieTryUseItem.h"
#include "ui/battle/ZombieTryUseUI.h"
#include "ui/battle/pads/ButtonHandle.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"
#include "ui/battle/pads/JoystickPad.h"
#include "ui/battle/pads/TouchPad.h"

namespace game {

void BattleUIComponents::Register() {
    engine::ComponentRegistry::Register<CameraFollowTouchPad>();
    engine::ComponentRegistry::Register<HealthBar>();
    engine::ComponentRegistry::Register<InputUI>();
    engine::ComponentRegistry::Register<JoystickPad>();
    engine::ComponentRegistry::Register<TouchPad>();
    engine::ComponentRegistry::Register<ButtonHandle>();
    engine::ComponentRegistry::Register<ZombieTryUseItem>();
    engine::ComponentRegistry::Register<ZombieTryUseUI>();
}

} // namespace game
