#pragma once

#include "core/framework/pool/ObjectPool.h"
#include "core/framework/pool/ReusableNodeMap.h"
#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace game {

// One pool per object template. Spawned instances are activated at a pose,
// released ones deactivated (never destroyed) and kept for the next spawn. New
// instances are made under the persistent ObjectPoolRoot; an instance keeps
// whatever parent it has when released, unless released with resetParent.
// An instance destroyed while out (with a scene it was parented into) is dropped
// from its pool and never handed out again. Main thread only.
class PoolManager : public PersistentSingleton<PoolManager> {
public:
    static constexpr std::string_view typeName = "PoolManager";
    using GameObjectRef = engine::Ref<engine::GameObject>;
    using Pool = ObjectPool<GameObjectRef>;

    PoolManager() = default;
    // One manager per run: never copied by Instantiate.
    PoolManager(const PoolManager&) = delete;

    // Makes the template's pool with `size` deactivated instances; nothing when size
    // <= 0, the template is null or it already has a pool (whatever its size).
    static void WarmPool(const GameObjectRef& prefab, int32_t size);
    // An instance at the world origin with identity rotation, or at the given pose,
    // activated (its enable callbacks run). A null template is an error.
    static GameObjectRef SpawnObject(const GameObjectRef& prefab);
    static GameObjectRef SpawnObject(const GameObjectRef& prefab, const engine::Vector3& position,
                                     const engine::Quaternion& rotation);
    // Deactivates the object, always, and gives it back to its pool when a pool
    // handed it out; with resetParent it first goes back under the pool root
    // (keeping its world pose). A destroyed object is only dropped from its pool.
    static void ReleaseObject(const GameObjectRef& clone);
    static void ReleaseObject(const GameObjectRef& clone, bool resetParent);
    // Destroys the template's pool and every instance of it, also those handed out.
    static void DisposePool(const GameObjectRef& prefab);
    static void WarmOrDispose(bool isWarm, const GameObjectRef& prefab, int32_t size);

    // The template's pool, or null (for inspection).
    static const Pool* FindPool(const GameObjectRef& prefab);
    // Whether a pool handed the object out and it is not yet released.
    static bool IsSpawned(const GameObjectRef& clone);

private:
    Pool* PoolOf(const GameObjectRef& prefab);
    Pool& MakePool(const GameObjectRef& prefab, int32_t size);
    GameObjectRef Spawn(const GameObjectRef& prefab, const engine::Vector3& position,
                        const engine::Quaternion& rotation);
    void Release(const GameObjectRef& clone, bool resetParent);
    const engine::Ref<engine::Transform>& RootTransform();

    std::unordered_map<GameObjectRef, std::unique_ptr<Pool>> prefabLookup;
    // Each handed-out instance -> the pool it came from.
    ReusableNodeMap<GameObjectRef, Pool*> instanceLookup;
    std::size_t instanceRoom = 0; // the warm sizes of the pools made
    engine::Ref<engine::Transform> root;
};

} // namespace game
