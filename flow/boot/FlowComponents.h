#pragma once

namespace game {

// The component types of the boot and the scene flow that documents place: the boot object
// ("Global"), the splash screen ("MainUI") and the scene flow ("FPSGameControl"). Called by
// GameComponents::Register.
class FlowComponents {
public:
    static void Register();
};

} // namespace game
