#pragma once

#include <string>
#include <vector>

namespace game {

// Device codes on which advertising is switched off (known problem devices).
class Blacklist {
public:
    static const std::vector<std::string>& BalckList();
    // The device code in upper case, read once per run.
    static const std::string& device();
    // Exact comparison of the upper-cased code with each entry.
    static bool Has();
    // Forgets the code read (a new run, as in tests).
    static void ResetDevice();
};

} // namespace game
