#pragma once

#include <cstdint>

namespace game {

// Whether a send of a name that was never registered is an error.
enum class vp_GlobalEventMode : int32_t {
    DONT_REQUIRE_LISTENER = 0,
    REQUIRE_LISTENER = 1,
};

} // namespace game
