/*
 * Lays out cell centres around a point and deals one jittered point per cell in shuffled order.
 * The centres are kept from construction on, so each new deal starts from them and jitter does not
 * build up over deals. Dealing moves `index` forward; shuffling sets it back to 0.
 */
#include "data/level/Random2D.h"

#include <utility>

#include "platform/engine/math/Random.h"
#include "platform/engine/system/Assert.h"

namespace game {

Random2D::Random2D(engine::Vector2 center, float cellSize, int32_t rows, int32_t columns)
    : itemSize(cellSize) {
    const float s = cellSize;
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < columns; ++j) {
            // The half-cell shift centres the grid: with centre x 0, cell size 2 and 3 columns, x
            // is -2, 0 and 2.
            const engine::Vector2 cell(
                center.x - s * static_cast<float>(columns) / 2.0f + s / 2.0f + s * static_cast<float>(j),
                center.y - s * static_cast<float>(rows) / 2.0f + s / 2.0f + s * static_cast<float>(i));
            centerPoints.push_back(cell);
            randomPoints.push_back(Jittered(cell));
        }
    }
    Shuffle(randomPoints);
}

engine::Vector2 Random2D::Jittered(engine::Vector2 center) const {
    const engine::Vector2 offset = engine::Random::insideUnitCircle();
    // A unit-circle offset times half the cell size keeps the point within its own cell.
    return engine::Vector2(center.x + offset.x * itemSize / 2.0f, center.y + offset.y * itemSize / 2.0f);
}

engine::Vector2 Random2D::GetRandomPoint() {
    FPS_ASSERT(!centerPoints.empty(), "an area grid has at least one cell");
    if (index >= static_cast<int32_t>(randomPoints.size())) {
        Shuffle();
    }
    return randomPoints[static_cast<std::size_t>(index++)];
}

void Random2D::Shuffle() {
    randomPoints.clear();
    for (const engine::Vector2& cell : centerPoints) {
        randomPoints.push_back(Jittered(cell));
    }
    Shuffle(randomPoints);
}

void Random2D::Shuffle(std::vector<engine::Vector2>& list) {
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t k = 0; k < count; ++k) {
        const int32_t other = engine::Random::Range(0, count);
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(other)]);
    }
    index = 0;
}

} // namespace game
