#pragma once

#include <utility>

namespace game {

// One slot of an ObjectPool: the pooled item and whether it is handed out.
template <typename T> class ObjectPoolContainer {
public:
    explicit ObjectPoolContainer(T item) : item(std::move(item)) {}

    void Consume() { Used = true; }
    void Release() { Used = false; }

    T item;
    bool Used = false;
};

} // namespace game
