#pragma once

#include <optional>
#include <string>

namespace game {

class WeaponModelController;

// The development option `--showcase NAME`: in place of the menu, the model stage shows the
// weapon or prop of that name (its showcase template's name, "AWP", "Grenade") or the character
// model ("SWAT_VB") holding its side's main-slot gun, until the menu's screens open the stage;
// "WeaponUI" opens the weapon screen.
struct DevelopmentShowcase {
    // Kept by the executable before the boot; taken once by the scene flow's first entry.
    static void Request(std::string name);
    static std::optional<std::string> Take();

    // Shows `name` on `stage`; false (logged, naming it) when nothing has that name.
    static bool Show(WeaponModelController& stage, const std::string& name);
};

} // namespace game
