#include "weapons/cameras/CameraComponents.h"

#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "weapons/cameras/LookAtCamera.h"
#include "weapons/cameras/PreviewCamera.h"
#include "weapons/cameras/PreviewCameraPoint.h"

namespace game {

void CameraComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PreviewCamera>("PreviewCamera");
    ComponentRegistry::Register<PreviewCameraPoint>("PreviewCameraPoint");
    ComponentRegistry::Register<LookAtCamera>("LookAtCamera");
}

} // namespace game
