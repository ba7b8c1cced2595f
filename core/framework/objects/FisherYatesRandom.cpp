/*
 * Next hands out `randomIndices` one by one and shuffles it in place whenever `randomIndex` is
 * back at 0; Range shifts those indices into its own bounds. Both share one array, position and
 * last value, so calls that alternate between lengths start a new pass each time.
 */
#include "core/framework/objects/FisherYatesRandom.h"

#include "platform/engine/math/Random.h"

#include <numeric>
#include <utility>

namespace game {

int32_t FisherYatesRandom::Next(int32_t len) {
    if (len < 2) {
        return 0;
    }
    if (static_cast<int32_t>(randomIndices.size()) != len) {
        randomIndices.resize(static_cast<size_t>(len));
        std::iota(randomIndices.begin(), randomIndices.end(), 0);
        randomIndex = 0; // a new length starts a new pass
    }
    if (randomIndex == 0) {
        int32_t shuffles = 0;
        // With two indices, each shuffle has an even chance of putting the last value first again,
        // so the loop needs its limit.
        do {
            Shuffle();
            ++shuffles;
        } while (randomIndices.front() == prevValue && shuffles < MaxShuffles);
    }
    const int32_t value = randomIndices[static_cast<size_t>(randomIndex)];
    randomIndex = (randomIndex + 1) % len;
    prevValue = value;
    return value;
}

int32_t FisherYatesRandom::Range(int32_t min, int32_t max) {
    const int32_t len = max - min + 1;
    if (len <= 1) {
        return max;
    }
    // For 3..7, len is 5, Next gives 0..4 and the result is 3..7.
    return min + Next(len);
}

void FisherYatesRandom::Shuffle() {
    const int32_t len = static_cast<int32_t>(randomIndices.size());
    for (int32_t k = 0; k < len - 1; ++k) {
        const int32_t a = engine::Random::Range(k, len);
        if (a != k) {
            std::swap(randomIndices[static_cast<size_t>(k)], randomIndices[static_cast<size_t>(a)]);
        }
    }
}

} // namespace game
