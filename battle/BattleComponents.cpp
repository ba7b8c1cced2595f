/*
 * Registers the time bomb's component type with the engine's registry, which documents draw on.
 */
#include "battle/BattleComponents.h"

#include "battle/bomb/TimeBombBoom.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"

namespace game {

void BattleComponents::Register() {
    engine::ComponentRegistry::Register<TimeBombBoom>();
}

} // namespace game
