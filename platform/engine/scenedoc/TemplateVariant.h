#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Template variants: a template document that names a base template (by catalogue name) and says
// only what differs. Resolving one yields the full document, which reads as any template.
//
//     { "$type": "Template", "base": "Weapons/Player/AK47", "name": "M4A1",
//       "components": [{"$type": "FPSShooterWeapon", "weaponType": "M4A1"}],
//       "children": [{"name": "Muzzle", "position": [0, 0.05, 0.6]}, {"name": "Scope", ...}],
//       "removeComponents": ["AudioSource"], "removeChildren": ["Silencer"] }
//
// An object entry of the variant (the root, or a child) is laid over the base's object of that
// place: its keys replace the base's; "removeComponents" drops every base component of the listed
// types and "removeChildren" the children of the listed names; each "components" entry is laid
// over the base's n-th component of its "$type" (the n-th entry of that type in the variant), or
// added when the base has no such component; each "children" entry is laid over the base's child
// of its "name", or added. Inside a component entry keys replace keys (a list or a vector is
// replaced whole). A base may itself be a variant.
//
// Links are object paths that start with the root's name, so when the variant renames the root,
// the base's links that start with "<base name>/" start with the variant's name instead. A link
// to the root itself (the bare name) is not rewritten: the variant names it again.
class TemplateVariant {
public:
    static constexpr std::string_view BaseKey = "base";

    // The full document of `document` (read from `file`); bases are the documents
    // "<folder>/<base>.json". A document without "base" is returned as it is. Throws
    // SceneDocumentError naming the file and JSON path for a missing or unreadable base, a cycle
    // of bases, or a variant entry that does not fit its base.
    static nlohmann::json Resolve(const nlohmann::json& document, const std::string& file,
                                  const std::filesystem::path& folder);
};

} // namespace engine
