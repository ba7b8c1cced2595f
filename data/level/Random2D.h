#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace game {

// A shuffled grid of jittered points: each cell of a rows x columns grid around a centre
// gives one point per deal, so bodies spawned together land in different cells. Draws from
// the engine's shared random generator.
class Random2D {
public:
    // rows run along y, columns along x; cellSize in world units.
    Random2D(engine::Vector2 center, float cellSize, int32_t rows, int32_t columns);

    // The next point of the current deal; a spent deal is re-dealt with fresh jitter in a new
    // order. A grid without cells has no point to give (asserted).
    engine::Vector2 GetRandomPoint();
    // Re-jitters every cell and reshuffles; the next point is the first of the new deal.
    void Shuffle();
    // Swaps every index, in order, with a uniformly drawn index of the whole list; index = 0.
    void Shuffle(std::vector<engine::Vector2>& list);

    const std::vector<engine::Vector2>& centers() const { return centerPoints; }
    float cellSize() const { return itemSize; }
    bool operator==(const Random2D&) const = default;

private:
    engine::Vector2 Jittered(engine::Vector2 center) const;

    std::vector<engine::Vector2> randomPoints; // the current deal
    std::vector<engine::Vector2> centerPoints; // the cell centres
    float itemSize = 0.0f;
    int32_t index = 0; // next point to deal
};

} // namespace game
