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
    ComponentRegistry::Register<CameraFollowWithCollision>("CameraFollowWithCollision");
    ComponentRegistry::Register<PreviewCamera>("PreviewCamera");
    ComponentRegistry::Register<PreviewCameraPoint>("PreviewCameraPoint");
    ComponentRegistry::Register<LookAtCamera>("LookAtCamera");
    ComponentRegistry::Register<CameraFollow>("CameraFollow");
}

} // namespace game
