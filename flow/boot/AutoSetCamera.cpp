/*
 * Keeps its object's camera in Global's overlay stack from OnEnable to OnDisable; with no Global
 * instance, both enabling and disabling leave the stack alone.
 */
#include "flow/boot/AutoSetCamera.h"

#include "flow/boot/Global.h"

namespace game {

void AutoSetCamera::Awake() {
    currCamera = GetComponent<engine::Camera>();
}

void AutoSetCamera::OnEnable() {
    if (!Global::instance) {
        return;
    }
    if (isInsert) {
        Global::instance->InsertOverlayCamera(currCamera, index);
    } else {
        Global::instance->PushOverlayCamera(currCamera);
    }
}

void AutoSetCamera::OnDisable() {
    if (Global::instance) {
        Global::instance->RemoveOverlayCamera(currCamera);
    }
}

} // namespace game
