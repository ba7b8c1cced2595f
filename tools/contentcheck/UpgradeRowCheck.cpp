/*
 * Walks the gun list and then the melee list of the weapons asset and adds a note for each weapon
 * whose kill weapon type is not found among the upgrade rows. The tables are only read, and notes
 * are appended after whatever the caller's list already holds.
 */
#include "tools/contentcheck/UpgradeRowCheck.h"

#include "core/framework/utils/EnumNames.h"
#include "data/assets/WeaponInfo.h"
#include "tools/contentcheck/ContentCheck.h"
#include "tools/contentcheck/ContentTables.h"

namespace game::tools {

namespace {

// Works for any item that has `type` and `weaponKillType`. `listName` must be the list's key in
// the asset, because it becomes part of the JSON path: the third melee weapon gives
// "/meleeWeapons/2/weaponKillType".
template <class Item>
void NoteList(const std::vector<Item>& items, const char* listName, const ContentTables& tables,
              const std::string& file, std::vector<ContentIssue>& notes) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string kill = std::string(EnumName(items[i].weaponKillType));
        // The row is looked up by the name of the kill weapon type, not of the weapon's own type;
        // the message gives both.
        if (!tables.HasUpgradeRow(kill)) {
            notes.push_back({file, "/" + std::string(listName) + "/" + std::to_string(i) + "/weaponKillType",
                             std::string(EnumName(items[i].type)) + " (kill weapon type " + kill +
                                 ") has no WeaponUpgrade row: no level panel and no upgrade"});
        }
    }
}

} // namespace

void NoteWeaponsWithoutUpgradeRows(const WeaponInfo& weapons, const ContentTables& tables,
                                   const std::string& file, std::vector<ContentIssue>& notes) {
    NoteList(weapons.shooterWeapons, "shooterWeapons", tables, file, notes);
    NoteList(weapons.meleeWeapons, "meleeWeapons", tables, file, notes);
}

} // namespace game::tools
