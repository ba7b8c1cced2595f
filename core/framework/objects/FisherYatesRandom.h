#pragma once

#include <cstdint>
#include <vector>

namespace game {

// A shuffled sequence of indices without repeats: each pass returns every index once, and a new
// pass does not start with the value the last one ended with (unless 10 shuffles in a row put it
// first). A call with a new length starts a new pass over the new indices.
class FisherYatesRandom {
public:
    // An index in 0..len-1 (0 when len < 2).
    int32_t Next(int32_t len);
    // A value in min..max (max when the range holds one value or none).
    int32_t Range(int32_t min, int32_t max);

private:
    static constexpr int32_t MaxShuffles = 10;
    void Shuffle();

    std::vector<int32_t> randomIndices;
    int32_t randomIndex = 0;
    int32_t prevValue = -1;
};

} // namespace game
