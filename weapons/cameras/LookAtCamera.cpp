/*
 * Start looks up the main camera once and FixedUpdate turns toward that one; a camera that becomes
 * main later is not picked up.
 */
#include "weapons/cameras/LookAtCamera.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void LookAtCamera::Start() {
    cacheTrans = transform();
    cameraMain = engine::Camera::main();
    cameraTrans = cameraMain ? cameraMain->transform() : nullptr;
}

void LookAtCamera::FixedUpdate() {
    if (!cameraTrans) {
        return;
    }
    Vector3 toCamera = cameraTrans->position() - cacheTrans->position();
    toCamera.y = 0.0f;
    // Directly above or below the camera the flattened vector is zero and gives no heading, so the
    // current rotation is kept.
    if (toCamera == Vector3::zero()) {
        return;
    }
    const Quaternion wanted = Quaternion::LookRotation(toCamera);
    Vector3 angles = wanted.eulerAngles();
    if (useSmothRotation) {
        angles =
            Quaternion::Slerp(cacheTrans->rotation(), wanted, engine::Time::deltaTime() * 4.0f).eulerAngles();
    }
    cacheTrans->SetEulerAngles({justY ? 0.0f : angles.x, angles.y, 0.0f});
}

} // namespace game
