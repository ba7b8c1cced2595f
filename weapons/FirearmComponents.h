#pragma once

namespace game {

// The firearms' component types that documents may place, and the methods their animation
// events call. Safe to call more than once.
struct FirearmComponents {
    static void Register();
};

} // namespace game
