#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/core/Transform.h"

#include <string_view>

namespace game {

// The persistent parent of every pooled instance ("__OBJECTPOOLROOT__"), so pooled
// objects outlive scene loads while they stay under it.
class ObjectPoolRoot : public PersistentSingleton<ObjectPoolRoot> {
public:
    static constexpr std::string_view typeName = "ObjectPoolRoot";

    // The root object's transform, made on first use.
    static engine::Ref<engine::Transform> Root();
};

} // namespace game
