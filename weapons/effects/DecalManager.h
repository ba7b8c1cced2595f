#pragma once

#include <string_view>

#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace game {

// Puts the surface's impact effect and decal where a shot hits: only on objects of the decal
// layers (the default layer) whose tag has an entry in the template catalogue, and only where a
// short cast back along the normal meets the struck object itself (not past its edge). Both are
// pooled and go back after their delay.
class DecalManager : public PersistentSingleton<DecalManager> {
public:
    static constexpr std::string_view typeName = "DecalManager";

    int32_t layermask = 1;

    void CreateDecal(const engine::RaycastHit& hitInfo);
    void CreateDecal(const engine::Ref<engine::GameObject>& target, const engine::Vector3& position,
                     const engine::Vector3& normal);
};

} // namespace game
