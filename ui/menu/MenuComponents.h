#pragma once

namespace game {

// The menu's component types that documents may place (the model stage's and its models').
// Safe to call more than once.
struct MenuComponents {
    static void Register();
};

} // namespace game
