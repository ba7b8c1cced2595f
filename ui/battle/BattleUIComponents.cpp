#include "ui/battle/BattleUIComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"

namespace game {

void BattleUIComponents::Register() {
    engine::ComponentRegistry::Register<CameraFollowTouchPad>("CameraFollowTouchPad");
}

} // namespace game
