#pragma once

namespace game {

// The component types of the platform services that documents place (the advertisement
// pop-ups). Called by GameComponents::Register.
class ServiceComponents {
public:
    static void Register();
};

} // namespace game
