/*
 * Answers for a scene by looking its handle up in SceneRegistry on every call, so a Scene value
 * caches nothing. A handle the registry does not find reads as invalid, with an empty name and no
 * roots.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/SceneRegistry.h"

namespace engine {

bool Scene::IsValid() const {
    return SceneRegistry::Find(sceneHandle) != nullptr;
}

std::string Scene::name() const {
    const SceneRegistry::Record* scene = SceneRegistry::Find(sceneHandle);
    return scene != nullptr ? scene->name : std::string();
}

int32_t Scene::rootCount() const {
    const SceneRegistry::Record* scene = SceneRegistry::Find(sceneHandle);
    return scene != nullptr ? static_cast<int32_t>(scene->roots.size()) : 0;
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    const SceneRegistry::Record* scene = SceneRegistry::Find(sceneHandle);
    return scene != nullptr ? scene->roots : std::vector<Ref<GameObject>>();
}

} // namespace engine
