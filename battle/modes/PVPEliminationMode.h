#pragma once

#include "battle/modes/ArenaRoundMode.h"
#include "data/ai/AIDropWeaponData.h"
#include "data/level/AISpecialAreaType.h"

#include <optional>
#include <vector>

namespace game {

// Elimination: rounds of both roster sides with one life each and no respawn. Guns are laid out
// at the sides' weapon spots at each round start and every soldier is sent to one of its side's
// (no two to the same gun); a round goes to the side whose kills reach the other side's size or
// whose opponents have no one left. No clock runs.
class PVPEliminationMode : public ArenaRoundMode {
public:
    std::vector<AIDropWeaponData> tDropWeapons; // laid-out guns still on the ground
    std::vector<AIDropWeaponData> vbDropWeapons;
    bool weaponCreateEnd = false;

    void InitLevel(const LevelSingleData& data) override;
    void EnabledLevel() override;
    void DisabledLevel() override;
    void OnPlayerGetDamage(const kit::DamageInfo& damage) override;
    bool CheckRoundOver() override;

    // The areas whose bit is set in `mask`, in ascending order.
    static std::vector<AISpecialAreaType> GetLayerMaskElement(int32_t mask);
    // Sends soldiers to guns once soldiers and guns are all placed: every soldier when `checkID`
    // < 0, else the unarmed ones that were heading for gun `checkID`.
    void CheckAIFindWeapon(int32_t checkID);
    // Seven times in ten the nearest gun, else a random one; the chosen gun leaves the list.
    static std::optional<AIDropWeaponData> GetDropWeaponData(std::vector<AIDropWeaponData>& list,
                                                             const engine::Vector3& position);
    // "MODE_PickupWeapon": the gun leaves both lists; those heading for it are sent elsewhere.
    void ReleaseAIDropWeapon(int32_t dropID);

protected:
    void OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) override;
    void OnRoundSideSpawned(FactionType side) override;
    LevelType RoundWeapons() const override { return LevelType::PVPElimination; }

private:
    static engine::Routine SpawnWeapons(std::shared_ptr<PVPEliminationMode> self);
    void LayOutSide(std::vector<AIDropWeaponData>& list, AISpecialAreaType area, AIWeaponType weapon);
    void StopSpawnWeapons();

    engine::Coroutine spawnWeaponCor;
};

} // namespace game
