#pragma once

#include <string_view>

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace game {

// Puts the surface's impact effect and decal where a shot hits: only on objects of the decal
// layers (the default layer) whose tag has an entry in the template catalogue, and only where a
// short cast back along the normal meets the struck object itself (not past its edge); and the
// slash mark of a melee swing on the surface within its reach. All are pooled and go back after
// their delay.
class DecalManager : public PersistentSingleton<DecalManager> {
public:
    static constexpr std::string_view typeName = "DecalManager";

    int32_t layermask = 1;

    void CreateDecal(const engine::RaycastHit& hitInfo);
    void CreateDecal(const engine::Ref<engine::GameObject>& target, const engine::Vector3& position,
                     const engine::Vector3& normal);
    // The weapon's slash mark (its definition's decal entry for the normal or heavy attack) where
    // a ray of the weapon's reach from `originPos` along `forward` meets the decal layers: the
    // authored roll and scale, the roll turned by the player's heading on a floor or ceiling.
    void CreateMeleeDecal(const engine::Vector3& originPos, const engine::Vector3& forward,
                          FPSMeleeWeaponType meleeWeapon, bool isThump);
};

} // namespace game
