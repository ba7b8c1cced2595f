#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/contentcheck/ContentCheck.h"

namespace game {
class PreCreatedInfo;
}

namespace game::tools {

// The bots' weapons and explosives as content: every weapon type of the BotWeapons rows has an
// entry in the catalogue's AI weapon list whose template document builds the weapon of that type
// (a gun of the same `weaponType` for the firearm types, a melee weapon for the rest), and the
// catalogue's bot bullet, bomber blast and grenade templates build their components. Documents
// that fail to build are reported by ContentDocuments, not again here.
void CheckAIWeapons(const std::filesystem::path& contentRoot, const std::set<std::string>& botWeaponTypes,
                    const PreCreatedInfo& catalogue, std::vector<ContentIssue>& errors);

} // namespace game::tools
