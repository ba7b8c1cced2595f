/*
 * Registers the game's scenes and builds in code what their documents leave out. The splash scene
 * must end up with a Global and the main scene with an FPSGameControl; when a document is absent,
 * unreadable or does not place that component, CreateBootObject or CreateSceneFlow makes the
 * objects. Those builders run when the scene is loaded, not at registration. CreateSceneFlow also
 * wires menu, weapon stage and loading screen to the flow component.
 */
#include "flow/boot/GameScenes.h"

#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "flow/screens/GameScreenLayout.h"
#include "flow/screens/LoadingUI.h"
#include "flow/screens/MainUI.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/engine/system/Log.h"
#include "ui/menu/hub/SceneUI.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <functional>
#include <string>

namespace game {

namespace {

// Searches depth first through the parsed specs, children included, so a component placed deep in
// the hierarchy still counts.
bool PlacesComponent(const std::vector<engine::SceneObjectSpec>& objects, const std::string& type) {
    for (const engine::SceneObjectSpec& object : objects) {
        for (const nlohmann::json& component : object.components) {
            // A component without "$type" reads as an empty string and so does not match the type
            // names asked for here.
            if (component.value("$type", "") == type) {
                return true;
            }
        }
        if (PlacesComponent(object.children, type)) {
            return true;
        }
    }
    return false;
}

engine::Ref<engine::GameObject> CreateChild(const engine::Ref<engine::GameObject>& parent, std::string name) {
    engine::Ref<engine::GameObject> child = engine::GameObject::Create(std::move(name));
    child->transformRef().SetParent(parent->transform(), false);
    return child;
}

// A scene document completed by `complete` when it does not place `componentType` itself.
void RegisterCompletedScene(const std::filesystem::path& folder, const std::string& name,
                            const std::string& componentType, std::function<void()> complete) {
    const std::filesystem::path file = folder / (name + ".json");
    // Everything is captured by copy, because the builder outlives this call and may run at each
    // load of the scene.
    engine::SceneManager::RegisterScene(name, [file, componentType, complete] {
        std::vector<engine::SceneObjectSpec> objects;
        if (std::filesystem::exists(file)) {
            try {
                // When reading throws, the list stays empty: nothing is built from the document,
                // and the check below then calls complete, so the scene still gets its main
                // object.
                objects = engine::SceneDocument::ReadFile(file);
            } catch (const std::exception& error) {
                engine::Log::Game(engine::LogLevel::Error, error.what());
            }
            engine::SceneDocument::Build(objects, file.string());
        }
        if (!PlacesComponent(objects, componentType)) {
            complete();
        }
    });
}

} // namespace

void GameScenes::Register(const std::filesystem::path& contentRoot) {
    const std::filesystem::path folder = contentRoot / "scenes";
    // The folder goes first, so the completing builders come last under the two scene names, for
    // which the folder may hold documents too.
    engine::SceneDocument::RegisterSceneFolder(folder);
    RegisterCompletedScene(folder, SplashScene, "Global", &CreateBootObject);
    RegisterCompletedScene(folder, MainScene, "FPSGameControl", &CreateSceneFlow);
}

engine::Ref<SceneUI> GameScenes::CreateMenu(const engine::Ref<engine::GameObject>& root) {
    engine::Ref<engine::GameObject> menu;
    if (engine::Ref<engine::GameObject> prefab =
            engine::Resources::Load<engine::GameObject>(SceneUI::TemplatePath)) {
        // Made inactive so the menu first wakes when the flow shows it.
        prefab->SetActive(false);
        menu = engine::Object::Instantiate(prefab, root->transform());
        // The loaded template object is switched on again, so that switching it off for this copy
        // does not carry over to later uses of it.
        prefab->SetActive(true);
        menu->SetName("SceneUI");
    } else {
        engine::Log::Game(engine::LogLevel::Error, std::string("no template \"") + SceneUI::TemplatePath +
                                                       "\": the menu draws nothing");
        menu = CreateChild(root, "SceneUI");
        // Switched off before SceneUI is added, so that this plain menu does not wake early
        // either.
        menu->SetActive(false);
        menu->AddComponent<SceneUI>();
    }
    return menu->GetComponent<SceneUI>();
}

void GameScenes::CreateBootObject() {
    // Two roots: the boot object is kept across scene loads, the splash goes with its scene.
    // The boot object wakes once its render camera is set, as an authored one would.
    engine::Ref<engine::GameObject> boot = engine::GameObject::Create("Global");
    boot->SetActive(false);
    engine::Ref<Global> global = boot->AddComponent<Global>();
    global->RenderCamera = CreateChild(boot, "RenderCamera")->AddComponent<engine::Camera>();
    global->RenderCamera->SetRenderSettings(RenderCameraSettings());
    global->RenderCamera->depth = -1.0f; // beneath the scenes' own cameras
    boot->SetActive(true);
    engine::Ref<engine::GameObject> splash = engine::GameObject::Create("MainUI");
    // The splash object is active, so its layout is built first and is already there when MainUI
    // is added.
    GameScreenLayout::BuildSplash(splash);
    splash->AddComponent<MainUI>();
}

engine::CameraRenderSettings GameScenes::RenderCameraSettings() {
    engine::CameraRenderSettings settings;
    settings.clearFlags = engine::CameraClearFlags::SolidColor;
    settings.backgroundColor = GameScreenLayout::Backdrop;
    settings.cullingMask = 1 << 5; // the interface layer: screens use it as their canvas camera
    settings.renderPostProcessing = true;
    return settings;
}

void GameScenes::CreateSceneFlow() {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("FPSGameControl");
    // The root is already active, and the fields below are filled in only afterwards, so code that
    // runs as the component is added cannot rely on them.
    engine::Ref<FPSGameControl> control = root->AddComponent<FPSGameControl>();

    // Comes before the stage is made, because the menu has to exist when its weaponModel is set
    // further down.
    control->sceneUI = CreateMenu(root);

    engine::Ref<engine::GameObject> showcase = CreateChild(root, "WeaponModel");
    control->WeaponModel = showcase->AddComponent<WeaponModelController>();
    WeaponModelController::BuildStage(showcase);
    // The menu and the flow share one stage, so a model shown by either appears in the same place.
    control->sceneUI->weaponModel = control->WeaponModel;

    engine::Ref<engine::GameObject> loading = CreateChild(root, "LoadingUI");
    control->loadingUI = loading->AddComponent<LoadingUI>();
    GameScreenLayout::BuildLoading(loading, *control->loadingUI);
    // Hidden only after its layout is built and its component is set, ready for the flow to switch
    // on.
    loading->SetActive(false);
}

} // namespace game
