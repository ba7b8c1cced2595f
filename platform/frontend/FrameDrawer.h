#pragma once

#include "platform/frontend/DrawContext.h"
#include "platform/frontend/MeshCache.h"
#include "platform/frontend/SceneDrawer.h"
#include "platform/frontend/TextCache.h"
#include "platform/frontend/TextureCache.h"
#include "platform/frontend/WidgetDrawer.h"

#include <filesystem>

namespace engine {

// Draws one whole frame into the current GL target: the base cameras in depth order, each
// followed by its stack of overlay cameras (world, weapon, interface), each camera with its
// geometry, its canvases and, when it asks for it, its post-processing; then the overlay
// canvases over everything. Without any camera the screen is cleared to black first. Base
// cameras that a later one's full-screen clear would wipe out are skipped.
class FrameDrawer {
public:
    FrameDrawer(const std::filesystem::path& textureFolder, const std::filesystem::path& fontFile);

    void Draw(int64_t frame);

    // Whether `camera`, a base camera that clears the colour of the whole screen, wipes out
    // whatever the cameras before it drew.
    static bool HidesEarlierCameras(const Camera& camera);
    // The first of `cameras` (in drawing order) whose picture can still be seen.
    static size_t FirstSeenCamera(const std::vector<Ref<Camera>>& cameras);

private:
    void DrawCamera(const Camera& camera, bool isOverlay, const std::vector<Ref<Graphic>>& widgets,
                    int64_t frame);

    DrawContext context;
    MeshCache meshes;
    TextureCache textures;
    TextCache texts;
    SceneDrawer scene;
    WidgetDrawer widgets;
};

} // namespace engine
