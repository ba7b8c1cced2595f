#pragma once

#include <string>
#include <vector>

namespace game {
class WeaponInfo;
}

namespace game::tools {

struct ContentIssue;
class ContentTables;

// A weapon whose kill weapon type has no WeaponUpgrade row shows no level panel on the weapon
// screen and cannot be upgraded (the zombie arms and the bomb are built that way). Adds one note
// per such gun or melee weapon of the weapons asset (`file`), naming it and its JSON path.
void NoteWeaponsWithoutUpgradeRows(const WeaponInfo& weapons, const ContentTables& tables,
                                   const std::string& file, std::vector<ContentIssue>& notes);

} // namespace game::tools
