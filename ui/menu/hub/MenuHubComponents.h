#pragma once

namespace game {

// Registers the menu hub's template components.
class MenuHubComponents {
public:
    static void Register();
};

} // namespace game
