/*
 * Runs the order of a frame: clear the target, draw the cameras that can still be seen with their
 * overlay stacks, then the overlay widgets, and last trim the caches. The widget order is worked
 * out once and handed to every pass. The scene and widget drawers work on the context and caches
 * held here.
 */
#include "platform/frontend/FrameDrawer.h"

#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetRaycaster.h"

#include <algorithm>

namespace engine {

// A camera at (0, 0) with size 1 by 1 qualifies; one of width 0.5 leaves half the earlier picture
// visible and does not.
bool FrameDrawer::HidesEarlierCameras(const Camera& camera) {
    const bool clearsColour =
        camera.clearFlags != CameraClearFlags::Depth && camera.clearFlags != CameraClearFlags::Nothing;
    const Rect& r = camera.rect;
    return camera.renderType == CameraRenderType::Base && clearsColour && r.x <= 0.0f && r.y <= 0.0f &&
           r.x + r.width >= 1.0f && r.y + r.height >= 1.0f;
}

// Searches from the back, as the last hiding camera wins: if cameras 1 and 2 of four both hide,
// the result is 2. With none, or an empty list, it is 0.
size_t FrameDrawer::FirstSeenCamera(const std::vector<Ref<Camera>>& cameras) {
    for (size_t i = cameras.size(); i > 0; --i) {
        if (HidesEarlierCameras(*cameras[i - 1])) {
            return i - 1;
        }
    }
    return 0;
}

FrameDrawer::FrameDrawer(const std::filesystem::path& textureFolder, const std::filesystem::path& fontFile)
    : textures(textureFolder), texts(fontFile), scene(context, meshes, textures),
      widgets(context, textures, texts) {}

void FrameDrawer::DrawCamera(const Camera& camera, bool isOverlay, const std::vector<Ref<Graphic>>& order,
                             int64_t frame) {
    SceneDrawer::BeginCamera(camera, isOverlay);
    scene.Draw(camera, RenderSystem::lastFrame(), frame);
    widgets.DrawCameraPass(camera, order, frame);
    if (camera.renderPostProcessing) {
        // The darkening quad must cover the picture whatever depth lies there, and its alpha has
        // to blend rather than replace.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        context.DrawVignette();
        glDisable(GL_BLEND);
    }
}

void FrameDrawer::Draw(int64_t frame) {
    glViewport(0, 0, Screen::width(), Screen::height());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear leaves depth untouched while the depth mask is off, so writing is switched on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::vector<Ref<Graphic>> order = WidgetRaycaster::DrawingOrder();
    const std::vector<Ref<Camera>> cameras = Camera::allCameras();
    // What a later full-screen clear wipes out is not drawn at all.
    for (size_t i = FirstSeenCamera(cameras); i < cameras.size(); ++i) {
        const Ref<Camera>& base = cameras[i];
        if (base->renderType != CameraRenderType::Base) {
            continue; // drawn in its base camera's stack
        }
        DrawCamera(*base, false, order, frame);
        for (const Ref<Camera>& overlay : base->cameraStack) {
            if (overlay && overlay->isActiveAndEnabled() &&
                overlay->renderType == CameraRenderType::Overlay) {
                DrawCamera(*overlay, true, order, frame);
            }
        }
    }
    widgets.DrawOverlayPass(order, frame);
    // Trimming comes last, when the meshes drawn in this frame already carry its number and are
    // kept.
    meshes.Trim(frame);
    texts.Trim(frame);
}

} // namespace engine
