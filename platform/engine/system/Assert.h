#pragma once

#include <string_view>

namespace engine {

// Reports a broken invariant (a programmer error) and aborts.
[[noreturn]] void AssertFailed(std::string_view invariant, const char* file, int line);

} // namespace engine

// FPS_ASSERT(condition, "the invariant, stated"): for programmer errors only;
// bad content or input is reported and survived, never asserted.
#define FPS_ASSERT(condition, invariant)                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::engine::AssertFailed(invariant, __FILE__, __LINE__);                                           \
        }                                                                                                    \
    } while (false)
