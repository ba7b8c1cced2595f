#pragma once

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a loaded scene (a value; compare by handle). An invalid Scene has handle 0.
// The scene's root objects are owned by the scene registry until the scene is unloaded.
class Scene {
public:
    Scene() = default;

    int32_t handle() const { return sceneHandle; }
    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // Empty for an invalid scene.
    std::string name() const;
    int32_t rootCount() const;
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return sceneHandle == other.sceneHandle; }

private:
    friend class SceneRegistry;
    explicit Scene(int32_t handle) : sceneHandle(handle) {}
    int32_t sceneHandle = 0;
};

} // namespace engine
