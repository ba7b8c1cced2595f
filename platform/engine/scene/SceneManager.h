#pragma once

#include "platform/engine/routine/AsyncOperation.h"
#include "platform/engine/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

// Scenes by name. A scene is made by a builder: a function that creates the scene's objects
// (GameObject::Create puts them into the scene being loaded). Names that no builder is
// registered for are asked of the scene sources in order (content documents plug in there).
//
// Loading (single mode) replaces the active scene at the next frame's activation step: every
// root of the old scene that is not kept by DontDestroyOnLoad is destroyed (OnDisable, OnDestroy),
// the new scene is built, its objects get Awake and OnEnable, the operation completes, and the
// scene-loaded callbacks run; Start follows in the same step.
class SceneManager {
public:
    using Builder = std::function<void()>;
    // Returns a builder for the name, or nothing when the source does not know it.
    using Source = std::function<std::optional<Builder>(std::string_view name)>;

    // registration (a second registration of a name replaces the first)
    static void RegisterScene(std::string name, Builder builder);
    static void UnregisterScene(std::string_view name);
    static void AddSceneSource(Source source);
    static void ClearRegistry();
    static bool IsRegistered(std::string_view name);

    // loading
    // An unknown name is reported and changes nothing (LoadSceneAsync returns null then).
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    // The scene of the objects kept across loads.
    static Scene GetDontDestroyOnLoadScene();

    // Called after a scene is built and awake: (scene, mode). Returns an id for removal.
    static int32_t AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(int32_t id);

private:
    friend class Frame;
    friend class Runtime;
    // Frame step 2: activates the loads whose operation allows it, in request order.
    static void ActivatePendingLoads();
    static void Reset();
};

} // namespace engine
