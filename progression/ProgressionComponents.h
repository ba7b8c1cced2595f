#pragma once

namespace game {

// Registers the progression screens' component types for the templates that name them.
class ProgressionComponents {
public:
    static void Register();
};

} // namespace game
