#pragma once

namespace game {

// The trap package's component types that documents place. A mechanism's "Effects" and a trap's
// "Mechanisms" are lists of entries that link to components of the same document:
//     "Effects": [{"onEvent": "LoopStart", "effect": "Saw/Blade", "command": "PlayOnce"}]
//     "Mechanisms": [{"Element": "Saw/Blade", "Delay": 0.5}]
class TrapComponents {
public:
    static void Register();
};

} // namespace game
