#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/scene/Scene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// The loaded scenes and their root objects (which they own). Internal to the engine: the
// object model adds and removes roots, SceneManager makes and drops scenes.
class SceneRegistry {
public:
    struct Record {
        int32_t handle = 0;
        std::string name;
        std::vector<Ref<GameObject>> roots;
    };

    // The active scene (made, empty, on first need).
    static Record& Active();
    static void SetActive(int32_t handle);
    // The scene of the objects kept across loads (made on first need).
    static Record& Persistent();
    static Record* Find(int32_t handle);
    static int32_t Create(std::string name);
    static void Remove(int32_t handle);
    // Loaded scenes in load order, the persistent one last.
    static std::vector<Record*> Loaded();

    static void AddRoot(const Ref<GameObject>& object, int32_t handle, int32_t index = -1);
    // The scene's ownership of the root, returned to the caller (empty when it was not a root).
    static Ref<GameObject> RemoveRoot(const GameObject& object);

    static Scene MakeScene(int32_t handle) { return Scene(handle); }
    static void Reset();
};

} // namespace engine
