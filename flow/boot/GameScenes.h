#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"

#include <filesystem>

namespace game {

class SceneUI;

// Makes the game's scenes loadable: every scene document under <content>/scenes by its name,
// with the splash and the main scene completed by the game's own objects when their documents
// do not place them: the splash gets the boot object ("Global", kept for the run, with the
// camera that renders the game) and the splash screen ("MainUI", gone with the splash), the main scene the
// scene flow ("FPSGameControl" with the menu, the showcase and the loading screen as children). Documents
// that place them themselves use the component types "Global", "MainUI" and "FPSGameControl"
// (FlowComponents).
class GameScenes {
public:
    static constexpr const char* SplashScene = "Splash";
    static constexpr const char* MainScene = "GameMain";

    static void Register(const std::filesystem::path& contentRoot);

    // The game's objects, made in the scene being built.
    static void CreateBootObject();
    static void CreateSceneFlow();
    // The menu hub from its template under `root`, hidden (the flow shows it); without the
    // template (logged) a bare menu that draws nothing.
    static engine::Ref<SceneUI> CreateMenu(const engine::Ref<engine::GameObject>& root);
    // The authored pipeline settings of the boot object's render camera.
    static engine::CameraRenderSettings RenderCameraSettings();
};

} // namespace game
