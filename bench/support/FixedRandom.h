#pragma once

#include <cstdint>

namespace bench {

// A small fixed linear congruential sequence, so a bench builds the same level every run
// without touching the engine's random state.
class FixedRandom {
public:
    explicit FixedRandom(uint32_t seed) : state(seed) {}

    // The next draw in [0, 1).
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t state;
};

} // namespace bench
