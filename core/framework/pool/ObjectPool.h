#pragma once

#include "core/framework/pool/ObjectPoolContainer.h"
#include "core/framework/pool/ReusableNodeMap.h"
#include "platform/engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Whether a pooled item still exists: an engine object is gone once destroyed
// (say, with the scene it was parented into); other items always exist.
template <typename T> bool IsPoolItemAlive(const T&) {
    return true;
}
template <typename T> bool IsPoolItemAlive(const engine::Ref<T>& item) {
    return engine::IsAlive(item);
}

// A pool of reusable items made by `factoryFunc`. Items are handed out round robin
// from the slot after the one inspected last; when every slot is out the pool grows
// by one. Slots are never taken out, except that an item found dead (searching or
// released) is dropped with its slot, so it is never handed out again.
//
// `lookup` holds exactly the handed-out items (item -> its slot). Once the pool and
// its lookup have been as large, GetItem and ReleaseItem allocate nothing.
template <typename T> class ObjectPool {
public:
    using Container = ObjectPoolContainer<T>;

    ObjectPool(std::function<T()> factoryFunc, std::function<void(T)> disposeFunc, int32_t initialSize)
        : factoryFunc(std::move(factoryFunc)), disposeFunc(std::move(disposeFunc)) {
        const std::size_t room = initialSize > 0 ? static_cast<std::size_t>(initialSize) : 0;
        list.reserve(room);
        lookup.Reserve(room);
        Warm(initialSize);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Appends `capacity` new unused slots.
    void Warm(int32_t capacity) {
        for (int32_t i = 0; i < capacity; ++i) {
            list.push_back(std::make_unique<Container>(factoryFunc()));
        }
    }

    T GetItem() {
        Container* taken = nullptr;
        const std::size_t slots = list.size();
        for (std::size_t inspected = 0; inspected < slots && taken == nullptr; ++inspected) {
            lastIndex = lastIndex + 1 >= static_cast<int32_t>(list.size()) ? 0 : lastIndex + 1;
            Container& slot = *list[static_cast<std::size_t>(lastIndex)];
            if (!IsPoolItemAlive(slot.item)) {
                DropSlot(static_cast<std::size_t>(lastIndex));
                --lastIndex; // the next slot moved into this index
            } else if (!slot.Used) {
                taken = &slot;
            }
        }
        if (taken == nullptr) {
            list.push_back(std::make_unique<Container>(factoryFunc()));
            taken = list.back().get();
        }
        taken->Consume();
        lookup.Set(taken->item, taken);
        return taken->item;
    }

    // Gives a handed-out item back; anything else is ignored.
    void ReleaseItem(const T& item) {
        Container** found = lookup.Find(item);
        if (found == nullptr) {
            return;
        }
        Container* slot = *found;
        if (!IsPoolItemAlive(item)) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (list[i].get() == slot) {
                    DropSlot(i);
                    if (static_cast<int32_t>(i) <= lastIndex) {
                        --lastIndex;
                    }
                    return;
                }
            }
        }
        slot->Release();
        lookup.Erase(item);
    }

    // Hands every item, used or not, to `disposeFunc` in slot order, then empties the pool.
    void DisposeAll() {
        if (disposeFunc) {
            for (const std::unique_ptr<Container>& slot : list) {
                disposeFunc(slot->item);
            }
        }
        factoryFunc = nullptr;
        disposeFunc = nullptr;
        lastIndex = 0;
        list.clear();
        lookup.Clear();
    }

    // Told of each handed-out item the pool drops because it died while out.
    void SetDroppedFunc(std::function<void(const T&)> func) { droppedFunc = std::move(func); }

    int32_t Count() const { return static_cast<int32_t>(list.size()); }
    int32_t CountUsedItems() const { return static_cast<int32_t>(lookup.Count()); }
    int32_t LastIndex() const { return lastIndex; }
    // Slot `index` in creation order (for inspection).
    const Container& Slot(int32_t index) const { return *list.at(static_cast<std::size_t>(index)); }

private:
    void DropSlot(std::size_t index) {
        std::unique_ptr<Container> slot = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        if (slot->Used) {
            lookup.Erase(slot->item);
            if (droppedFunc) {
                droppedFunc(slot->item);
            }
        }
    }

    std::vector<std::unique_ptr<Container>> list;
    ReusableNodeMap<T, Container*> lookup;
    std::function<T()> factoryFunc;
    std::function<void(T)> disposeFunc;
    std::function<void(const T&)> droppedFunc;
    int32_t lastIndex = 0; // the slot inspected last; -1 after the first slot was dropped
};

} // namespace game
