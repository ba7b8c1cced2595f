/*
 * Keeps one process-wide list of scene records and finds them by integer handle; the active and
 * persistent scenes are two remembered handles into that list, looked up on each request and made
 * when the handle finds nothing. AddRoot writes the scene's handle into the object, and RemoveRoot
 * relies on it to know which scene to search.
 */
#include "platform/engine/scene/SceneRegistry.h"

#include "platform/engine/core/GameObject.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

struct RegistryState {
    // Held through unique_ptr so that the pointers and references handed out stay valid when the
    // vector grows or another scene is erased.
    std::vector<std::unique_ptr<SceneRegistry::Record>> scenes; // load order
    int32_t active = 0;
    int32_t persistent = 0;
    // Starts at 1, so the 0 in active and persistent matches no scene.
    int32_t nextHandle = 1;
};

RegistryState& R() {
    static RegistryState* state = new RegistryState(); // never destroyed: outlives static objects
    return *state;
}

} // namespace

SceneRegistry::Record* SceneRegistry::Find(int32_t handle) {
    for (auto& scene : R().scenes) {
        if (scene->handle == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneRegistry::Record& SceneRegistry::Active() {
    if (Record* scene = Find(R().active)) {
        return *scene;
    }
    R().active = Create("Untitled");
    return *Find(R().active);
}

void SceneRegistry::SetActive(int32_t handle) {
    R().active = handle;
}

SceneRegistry::Record& SceneRegistry::Persistent() {
    if (Record* scene = Find(R().persistent)) {
        return *scene;
    }
    R().persistent = Create("DontDestroyOnLoad");
    return *Find(R().persistent);
}

int32_t SceneRegistry::Create(std::string name) {
    auto scene = std::make_unique<Record>();
    scene->handle = R().nextHandle++;
    scene->name = std::move(name);
    int32_t handle = scene->handle;
    R().scenes.push_back(std::move(scene));
    return handle;
}

// Leaves the active handle as it is: after the active scene is removed, Active() makes a new
// "Untitled" unless SetActive has named another scene.
void SceneRegistry::Remove(int32_t handle) {
    std::erase_if(R().scenes, [&](const auto& scene) { return scene->handle == handle; });
}

std::vector<SceneRegistry::Record*> SceneRegistry::Loaded() {
    std::vector<Record*> loaded;
    // Find rather than Persistent(), so that listing the scenes does not create one.
    Record* persistent = Find(R().persistent);
    for (auto& scene : R().scenes) {
        if (scene.get() != persistent) {
            loaded.push_back(scene.get());
        }
    }
    if (persistent != nullptr) {
        loaded.push_back(persistent);
    }
    return loaded;
}

void SceneRegistry::AddRoot(const Ref<GameObject>& object, int32_t handle, int32_t index) {
    Record* scene = Find(handle);
    if (scene == nullptr) {
        scene = &Active();
    }
    object.get()->sceneHandle = scene->handle;
    // With three roots, index 1 inserts before the second, while -1 or 3 appends.
    if (index < 0 || static_cast<size_t>(index) >= scene->roots.size()) {
        scene->roots.push_back(object);
    } else {
        scene->roots.insert(scene->roots.begin() + index, object);
    }
}

Ref<GameObject> SceneRegistry::RemoveRoot(const GameObject& object) {
    Record* scene = Find(object.sceneHandle);
    if (scene == nullptr) {
        return nullptr;
    }
    auto found = std::find_if(scene->roots.begin(), scene->roots.end(),
                              [&](const Ref<GameObject>& each) { return each.get() == &object; });
    if (found == scene->roots.end()) {
        return nullptr;
    }
    Ref<GameObject> owned = std::move(*found);
    scene->roots.erase(found);
    return owned;
}

// nextHandle keeps counting, so a handle from before the reset does not find a scene made after
// it.
void SceneRegistry::Reset() {
    R().scenes.clear();
    R().active = 0;
    R().persistent = 0;
}

} // namespace engine
