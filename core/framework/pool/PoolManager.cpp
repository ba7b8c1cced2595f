/*
 * Keeps one pool per prefab in `prefabLookup` and, in `instanceLookup`, the pool that each
 * handed-out copy came from. Spawning finds or makes the prefab's pool, takes a copy, poses it and
 * activates it; releasing deactivates the copy and gives it back to the pool named by the lookup.
 * The lookup must agree with the pools, so a copy enters it on spawn and leaves it on release,
 * when its pool finds it dead, or when that pool is disposed.
 */
#include "core/framework/pool/PoolManager.h"

#include "core/framework/pool/ObjectPoolRoot.h"
#include "platform/engine/core/Object.h"

#include <algorithm>

namespace game {

void PoolManager::WarmPool(const GameObjectRef& prefab, int32_t size) {
    if (size <= 0 || !prefab) {
        return;
    }
    PoolManager& manager = *Instance();
    // A prefab that already has a pool is left as it is, even when `size` is larger than that
    // pool.
    if (manager.PoolOf(prefab) == nullptr) {
        manager.MakePool(prefab, size);
    }
}

PoolManager::GameObjectRef PoolManager::SpawnObject(const GameObjectRef& prefab) {
    return SpawnObject(prefab, engine::Vector3::zero(), engine::Quaternion::identity());
}

PoolManager::GameObjectRef PoolManager::SpawnObject(const GameObjectRef& prefab,
                                                    const engine::Vector3& position,
                                                    const engine::Quaternion& rotation) {
    if (!prefab) {
        throw engine::NullReferenceException("PoolManager.SpawnObject: the template is null or destroyed");
    }
    return Instance()->Spawn(prefab, position, rotation);
}

void PoolManager::ReleaseObject(const GameObjectRef& clone) {
    ReleaseObject(clone, false);
}

void PoolManager::ReleaseObject(const GameObjectRef& clone, bool resetParent) {
    // Only a null reference raises. A destroyed object goes on, so that Release can still clear
    // its entries.
    if (clone.get() == nullptr) {
        throw engine::NullReferenceException("PoolManager.ReleaseObject: the object is null");
    }
    Instance()->Release(clone, resetParent);
}

void PoolManager::DisposePool(const GameObjectRef& prefab) {
    PoolManager& manager = *Instance();
    const auto found = manager.prefabLookup.find(prefab);
    if (found == manager.prefabLookup.end()) {
        return;
    }
    Pool* pool = found->second.get();
    pool->DisposeAll();
    // Its handed-out instances are destroyed too: forget them with the pool.
    manager.instanceLookup.EraseIf([pool](const GameObjectRef&, Pool* from) { return from == pool; });
    // Erased last, because this frees the pool that `pool` points to.
    manager.prefabLookup.erase(found);
}

void PoolManager::WarmOrDispose(bool isWarm, const GameObjectRef& prefab, int32_t size) {
    if (isWarm) {
        WarmPool(prefab, size);
    } else {
        DisposePool(prefab);
    }
}

const PoolManager::Pool* PoolManager::FindPool(const GameObjectRef& prefab) {
    return Instance()->PoolOf(prefab);
}

bool PoolManager::IsSpawned(const GameObjectRef& clone) {
    return Instance()->instanceLookup.Contains(clone);
}

PoolManager::Pool* PoolManager::PoolOf(const GameObjectRef& prefab) {
    const auto found = prefabLookup.find(prefab);
    return found == prefabLookup.end() ? nullptr : found->second.get();
}

PoolManager::Pool& PoolManager::MakePool(const GameObjectRef& prefab, int32_t size) {
    // A copy made from a template saved active runs its creation and enable steps,
    // then is deactivated at once.
    auto factory = [this, prefab] {
        GameObjectRef copy = engine::Object::Instantiate(prefab, RootTransform());
        copy->SetActive(false);
        return copy;
    };
    auto dispose = [](GameObjectRef copy) { engine::Object::Destroy(copy); };
    // The constructor calls the factory `size` times, so the warm copies are made here.
    auto pool = std::make_unique<Pool>(factory, dispose, size);
    // When the pool drops a copy that died while out, its entry in `instanceLookup` goes too.
    pool->SetDroppedFunc([this](const GameObjectRef& dead) { instanceLookup.Erase(dead); });
    // Taken before the move below empties `pool`; the pool itself keeps its address.
    Pool& made = *pool;
    prefabLookup.emplace(prefab, std::move(pool));
    // Every warm instance may be out at once.
    instanceRoom += static_cast<std::size_t>(std::max(size, 0));
    // The room adds up over the pools: warming one with 10 and another with 5 reserves 15.
    instanceLookup.Reserve(instanceRoom);
    return made;
}

PoolManager::GameObjectRef PoolManager::Spawn(const GameObjectRef& prefab, const engine::Vector3& position,
                                              const engine::Quaternion& rotation) {
    Pool* pool = PoolOf(prefab);
    if (pool == nullptr) {
        // A prefab that was not warmed starts with one copy, and its pool grows by one whenever
        // all are out.
        pool = &MakePool(prefab, 1);
    }
    GameObjectRef instance = pool->GetItem();
    // Posed before activation, so enable callbacks see the new position and rotation.
    instance->transform()->SetPositionAndRotation(position, rotation);
    // Entered before activation, so an enable callback that releases the instance at once finds it.
    instanceLookup.Set(instance, pool);
    instance->SetActive(true);
    return instance;
}

void PoolManager::Release(const GameObjectRef& clone, bool resetParent) {
    // A destroyed copy skips these calls but still goes through the lookup below, where
    // ReleaseItem drops its slot.
    if (engine::IsAlive(clone)) {
        if (resetParent) {
            clone->transform()->SetParent(RootTransform(), true);
        }
        clone->SetActive(false);
    }
    // An object that no pool handed out, or that was released before, has no entry: it is
    // deactivated above and nothing more happens.
    if (Pool** found = instanceLookup.Find(clone)) {
        Pool* pool = *found;
        instanceLookup.Erase(clone);
        pool->ReleaseItem(clone);
    }
}

const engine::Ref<engine::Transform>& PoolManager::RootTransform() {
    // Fetched on first use, and again if the cached transform has been destroyed.
    if (!root) {
        root = ObjectPoolRoot::Root();
    }
    return root;
}

} // namespace game
