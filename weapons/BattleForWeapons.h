#pragma once

#include "data/enums/AIWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace game {

// What the player's weapons ask of the battle above them: the arena's firearm of each slot and
// the ground guns. The battle installs its implementation at every battle start. Nothing
// installed: no arena record (none) and no ground guns.
class BattleForWeapons {
public:
    virtual ~BattleForWeapons() = default;

    // The arena's current firearm of an equip slot (main, sniper, shotgun), owned by the match
    // record; null for any other slot.
    virtual FPSShooterWeaponType* ArenaWeaponOfSlot(FPSWeaponEquipState slot) = 0;
    // A gun of the soldier weapon `type` on the ground at `pos` with its rounds; `maxDrop` > 0
    // releases the oldest once that many lie.
    virtual void SpawnAIDropWeapon(const engine::Vector3& pos, AIWeaponType type, int32_t clipSize,
                                   int32_t clipTotal, int32_t maxDrop) = 0;

    // The installed battle (none installed: the empty one above).
    static BattleForWeapons& Get();
    // `battle` outlives its installation; null uninstalls.
    static void Install(BattleForWeapons* battle);
};

} // namespace game
