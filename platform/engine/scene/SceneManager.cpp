/*
 * Queues scene loads and carries them out later, one scene replacing another. A request looks up
 * the builder and appends it to the pending queue; ActivatePendingLoads drains that queue from the
 * front. Each activation unloads the active scene, builds the new one, completes the operation and
 * then calls the scene-loaded callbacks. Builders, sources, queue and callbacks share one
 * process-wide state.
 */
#include "platform/engine/scene/SceneManager.h"

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/system/Log.h"

#include <deque>
#include <map>
#include <vector>

namespace engine {

namespace {

// Holds its own copy of the builder, so unregistering the scene after the request does not affect
// a queued load.
struct PendingLoad {
    std::string name;
    SceneManager::Builder builder;
    std::shared_ptr<AsyncOperation> operation;
};

// The id is what removal goes by, since std::function objects cannot be compared with each other.
struct SceneCallback {
    int32_t id;
    std::function<void(Scene, LoadSceneMode)> call;
};

struct ManagerState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<SceneManager::Source> sources;
    std::deque<PendingLoad> pending;
    std::vector<SceneCallback> loaded;
    int32_t nextCallbackId = 1;
};

ManagerState& M() {
    static ManagerState* state = new ManagerState(); // never destroyed: outlives static objects
    return *state;
}

// A registered builder wins over the sources, which are asked in the order they were added until
// one answers.
std::optional<SceneManager::Builder> FindBuilder(std::string_view name) {
    ManagerState& m = M();
    if (auto found = m.builders.find(name); found != m.builders.end()) {
        return found->second;
    }
    for (const auto& source : m.sources) {
        if (auto builder = source(name)) {
            return builder;
        }
    }
    return std::nullopt;
}

// Destroys the scene's roots (and whatever their callbacks add to it meanwhile).
void Unload(int32_t handle) {
    // If destroying the only root adds another, round 0 destroys the first, round 1 the added one,
    // and round 2 finds none and stops. The cap ends the loop even when callbacks keep adding
    // roots.
    for (int32_t round = 0; round < 8; ++round) {
        SceneRegistry::Record* scene = SceneRegistry::Find(handle);
        if (scene == nullptr || scene->roots.empty()) {
            break;
        }
        // Iterates over a copy because destroying a root can change the scene's own list.
        std::vector<Ref<GameObject>> roots = scene->roots;
        for (const Ref<GameObject>& root : roots) {
            Object::DestroyImmediate(root);
        }
    }
    SceneRegistry::Remove(handle);
}

void Activate(PendingLoad load) {
    int32_t previous = SceneRegistry::Active().handle;
    Unload(previous);
    int32_t handle = SceneRegistry::Create(load.name);
    // Set before the builder runs, so code called from it already sees the new scene as the active
    // one.
    SceneRegistry::SetActive(handle);
    {
        Lifecycle::BuildScope scope; // Awake/OnEnable once the whole scene is there
        Guarded("Building scene '" + load.name + "'", nullptr, load.builder);
    }
    load.operation->Complete();
    Scene scene = SceneRegistry::MakeScene(handle);
    // Copied so that a callback may add or remove callbacks while the loop runs; such changes
    // count from the next activation.
    std::vector<SceneCallback> callbacks = M().loaded;
    for (const auto& callback : callbacks) {
        Guarded("A scene-loaded callback", nullptr, [&] { callback.call(scene, LoadSceneMode::Single); });
    }
}

} // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    M().builders[std::move(name)] = std::move(builder);
}

void SceneManager::UnregisterScene(std::string_view name) {
    if (auto found = M().builders.find(name); found != M().builders.end()) {
        M().builders.erase(found);
    }
}

void SceneManager::AddSceneSource(Source source) {
    M().sources.push_back(std::move(source));
}

// Loads already queued still activate, and scene-loaded callbacks stay.
void SceneManager::ClearRegistry() {
    M().builders.clear();
    M().sources.clear();
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindBuilder(name).has_value();
}

// Only queues the load: the active scene stays until ActivatePendingLoads reaches the request.
void SceneManager::LoadScene(std::string_view name) {
    LoadSceneAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    std::optional<Builder> builder = FindBuilder(name);
    if (!builder) {
        Log::Error("LoadScene: no scene is registered as '" + std::string(name) + "'; nothing loaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    M().pending.push_back({std::string(name), std::move(*builder), operation});
    return operation;
}

void SceneManager::ActivatePendingLoads() {
    ManagerState& m = M();
    // Loads activate in request order; one held by allowSceneActivation holds those after it.
    while (!m.pending.empty()) {
        PendingLoad& next = m.pending.front();
        if (!next.operation->allowSceneActivation) {
            next.operation->SetProgress(0.9f);
            return;
        }
        // Taken off the queue before activation, because a builder or callback may request another
        // load. If activating A requests B, B joins the queue and this same loop activates it
        // after A.
        PendingLoad load = std::move(next);
        m.pending.pop_front();
        Activate(std::move(load));
    }
}

Scene SceneManager::GetActiveScene() {
    return SceneRegistry::MakeScene(SceneRegistry::Active().handle);
}

Scene SceneManager::GetDontDestroyOnLoadScene() {
    return SceneRegistry::MakeScene(SceneRegistry::Persistent().handle);
}

int32_t SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback) {
    int32_t id = M().nextCallbackId++;
    M().loaded.push_back({id, std::move(callback)});
    return id;
}

// An id that is not in the list removes nothing.
void SceneManager::RemoveSceneLoaded(int32_t id) {
    std::erase_if(M().loaded, [&](const SceneCallback& callback) { return callback.id == id; });
}

// Drops the queued loads only; builders, sources, callbacks and the id counter stay as they are.
void SceneManager::Reset() {
    M().pending.clear();
}

} // namespace engine
