#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace game::tools {

// The rows of the design-table sources that content refers to, read from the CSV sources
// (content/tables, with a control-group folder whose files replace their tables).
class ContentTables {
public:
    // Reads <tables>/<name>.csv, or <overlay>/<name>.csv when that exists. Throws
    // TableSourceError for a source that cannot be read.
    static ContentTables Read(const std::filesystem::path& tables, const std::filesystem::path& overlay = {});

    bool HasLevel(int id) const { return levelIds.count(id) != 0; }
    // A Levels row's head shots for the first, second and third star and the crown; null
    // without the row.
    const std::array<int, 4>* LevelHeadshots(int id) const {
        auto found = levelHeadshots.find(id);
        return found == levelHeadshots.end() ? nullptr : &found->second;
    }
    bool HasWeapon(const std::string& type) const { return weaponTypes.count(type) != 0; }
    bool HasMeleeWeapon(const std::string& type) const { return meleeTypes.count(type) != 0; }
    bool HasBotWeapon(const std::string& type) const { return botWeaponTypes.count(type) != 0; }
    bool HasProp(const std::string& type) const { return propTypes.count(type) != 0; }
    const std::set<std::string>& weapons() const { return weaponTypes; }
    const std::set<std::string>& meleeWeapons() const { return meleeTypes; }
    const std::set<std::string>& botWeapons() const { return botWeaponTypes; }
    // The kill weapon types with a WeaponUpgrade row.
    bool HasUpgradeRow(const std::string& killWeaponType) const {
        return upgradeTypes.count(killWeaponType) != 0;
    }
    // The icons the BattleBuff rows name (their IconID column).
    const std::set<int>& battleBuffIcons() const { return battleBuffIconIds; }
    // Sign-in guns (UnlockType SignIn) that cost no energy: a new save would own them already.
    const std::set<std::string>& freeSignInGuns() const { return signInGunsOwnedAtStart; }
    // The functions (NormalType names) that have a FunctionUnlock row.
    bool HasFunctionUnlock(std::string_view function) const {
        return unlockedFunctions.count(std::string(function)) != 0;
    }
    int militaryRanks() const { return rankCount; }
    int bots() const { return botCount; }
    // GameConst's TowerMaxLevel (0 without a row) and the floors with a TowerReward row.
    int towerMaxLevel() const { return towerFloors; }
    bool HasTowerReward(int floor) const { return towerRewardIds.count(floor) != 0; }
    // A word the language table has (a screen shows "Error" for any other).
    bool HasWord(int id) const { return wordIds.count(id) != 0; }

private:
    std::set<int> levelIds;
    std::map<int, std::array<int, 4>> levelHeadshots;
    std::set<std::string> weaponTypes;
    std::set<std::string> meleeTypes;
    std::set<std::string> botWeaponTypes;
    std::set<std::string> upgradeTypes;
    std::set<std::string> propTypes;
    std::set<std::string> signInGunsOwnedAtStart;
    std::set<std::string> unlockedFunctions;
    std::set<int> battleBuffIconIds;
    std::set<int> towerRewardIds;
    std::set<int> wordIds;
    int towerFloors = 0;
    int rankCount = 0;
    int botCount = 0;
};

} // namespace game::tools
