/*
 * Repairs the saved game in memory: ClampRecords walks the weapon, prop, attribute and upgrade
 * dictionaries plus the tower turn, and passes each number through ClampSaved, which logs a
 * warning when it changes one. Limits come from the config tables or from fixed constants, so
 * config must be filled before this runs. Nothing is written to the store here; a repaired value
 * stays in memory for a later save.
 */
#include "data/save/LocalData.h"
#include "data/save/SavedValueRanges.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// "<key>/<entry>/<field>", the place a warning names.
std::string Place(std::string_view key, int64_t entry, const char* field) {
    return std::string(key) + "/" + std::to_string(entry) + "/" + field;
}

// A template because the two weapon dictionaries have different key types. The loop binds by
// reference, so the clamp changes the stored entry itself.
template <class Dictionary> void ClampEnergies(std::string_view key, Dictionary& weapons) {
    for (auto& [type, state] : weapons) {
        state.energy = ClampSaved<int32_t>(Place(key, static_cast<int64_t>(type), "energy"), state.energy, 0,
                                           MaxSavedCount);
    }
}

} // namespace

// A saved record may hold anything a damaged or edited file put there: each number is brought
// into the range its table gives (levels up to the table's last, counts up to MaxSavedCount),
// so no later arithmetic on it can overflow.
void LocalData::ClampRecords() {
    ClampEnergies(ZQ_ShotWeaponState, shotWeaponState);
    ClampEnergies(ZQ_MeleeWeaponState, meleeWeaponState);
    for (auto& [type, state] : propState) {
        state.count = ClampSaved<int32_t>(Place(ZQ_PropState, static_cast<int64_t>(type), "count"),
                                          state.count, 0, MaxSavedCount);
    }
    for (auto& [type, level] : playerBaseAttribute.attributesData) {
        auto row = std::find_if(config.PlayerAttribute.begin(), config.PlayerAttribute.end(),
                                [attribute = type](const PlayerAttributeDefine& candidate) {
                                    return candidate.Type == attribute;
                                });
        // An attribute without a table row may only hold level 0, and the max guards against a
        // negative MaxLevel, since std::clamp needs low <= high. With MaxLevel 5, a saved 9
        // becomes 5 and a saved -2 becomes 0.
        const int32_t maxLevel = row == config.PlayerAttribute.end() ? 0 : std::max(0, row->MaxLevel);
        level = ClampSaved<int32_t>(Place(ZQ_PlayerBaseAttribute, static_cast<int64_t>(type), "level"), level,
                                    0, maxLevel);
    }
    for (auto& [type, data] : weaponUpgradeState.weaponUpgradeDatas) {
        auto row = std::find_if(
            config.WeaponUpgrade.begin(), config.WeaponUpgrade.end(),
            [weapon = type](const WeaponUpgradeDefine& candidate) { return candidate.Type == weapon; });
        // The last level equals the number of Experience entries: with three entries, levels 0 to
        // 3 pass and 4 becomes 3.
        const auto maxLevel =
            static_cast<int32_t>(row == config.WeaponUpgrade.end() ? 0 : row->Experience.size());
        const auto entry = static_cast<int64_t>(type);
        data.currentLevel = ClampSaved<int32_t>(Place(ZQ_WeaponUpgradeData, entry, "currentLevel"),
                                                data.currentLevel, 0, maxLevel);
        data.currentExp = ClampSaved<int32_t>(Place(ZQ_WeaponUpgradeData, entry, "currentExp"),
                                              data.currentExp, 0, MaxSavedCount);
        data.totalKillCount = ClampSaved<int32_t>(Place(ZQ_WeaponUpgradeData, entry, "totalKillCount"),
                                                  data.totalKillCount, 0, MaxSavedCount);
    }
    // Turns start at 1, so a saved 0 or negative turn becomes 1.
    climbTowerState.currentTurn = ClampSaved<int32_t>(std::string(ZQ_ClimbTowerData) + "/currentTurn",
                                                      climbTowerState.currentTurn, 1, MaxSavedCount);
}

} // namespace game
