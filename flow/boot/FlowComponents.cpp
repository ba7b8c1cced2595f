/*
 * Enters the component types of the boot and the scene flow in the engine's registry, which has to
 * happen before a scene or template document that places them is built.
 */
#include "flow/boot/FlowComponents.h"

#include "core/framework/objects/DelayReleaseObj.h"
#include "flow/boot/AutoSetCamera.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "flow/screens/MainUI.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"

namespace game {

void FlowComponents::Register() {
    engine::ComponentRegistry::Register<Global>();
    engine::ComponentRegistry::Register<AutoSetCamera>();
    engine::ComponentRegistry::Register<MainUI>();
    engine::ComponentRegistry::Register<FPSGameControl>();
    engine::ComponentRegistry::Register<DelayReleaseObj>();
}

} // namespace game
