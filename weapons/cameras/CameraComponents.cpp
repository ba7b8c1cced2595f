/*
 * Enters five camera behaviours in the engine's component registry, one template call per type; a
 * camera component added to this group needs its own call here as well as its include.
 */
#include "weapons/cameras/CameraComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "weapons/CameraFollowWithCollision.h"
#include "weapons/cameras/CameraFollow.h"
#include "weapons/cameras/LookAtCamera.h"
#include "weapons/cameras/PreviewCamera.h"
#include "weapons/cameras/PreviewCameraPoint.h"

namespace game {

void CameraComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CameraFollowWithCollision>();
    ComponentRegistry::Register<PreviewCamera>();
    ComponentRegistry::Register<PreviewCameraPoint>();
    ComponentRegistry::Register<LookAtCamera>();
    ComponentRegistry::Register<CameraFollow>();
}

} // namespace game
