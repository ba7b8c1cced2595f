/*
 * Deals spawn points from a grid made on demand and turns area masks into a single area id. The
 * points and the yaw come from the object's own state, while the mask functions are static and
 * work on their arguments and the random source.
 */
#include "data/level/LevelAreaData.h"

#include <vector>

#include "platform/engine/math/Random.h"
#include "platform/engine/system/Assert.h"

namespace game {

engine::Vector3 LevelAreaData::GetRandomPos() {
    if (!random2d) {
        // The grid is built once, so later changes to x, z or the cell counts do not reach it,
        // while position.y is read again on each call.
        random2d.emplace(engine::Vector2(position.x, position.z), CellSize, areaWidth, areaLength);
    }
    const engine::Vector2 point = random2d->GetRandomPoint();
    tempV3 = engine::Vector3(point.x, position.y, point.y);
    return tempV3;
}

engine::Vector3 LevelAreaData::GetEAngle() {
    eAngle.x = 0.0f;
    eAngle.z = 0.0f;
    return engine::Vector3(0.0f, eAngle.y, 0.0f);
}

AISpecialAreaType LevelAreaData::RandomArea() {
    return static_cast<AISpecialAreaType>(
        engine::Random::Range(0, static_cast<int32_t>(EnumCount<AISpecialAreaType>())));
}

AISpecialAreaType LevelAreaData::GetArea(int32_t mask) {
    if (mask <= 0) {
        return RandomArea();
    }
    std::vector<AISpecialAreaType> ids;
    // Mask 5 collects Area01 and Area03 and draws one; mask 4 collects Area03 alone and returns it
    // without a draw.
    for (AISpecialAreaType id : EnumValues<AISpecialAreaType>()) {
        if (IsInMask(id, mask)) {
            ids.push_back(id);
        }
    }
    FPS_ASSERT(!ids.empty(), "a positive area mask sets the bit of at least one area id");
    if (ids.size() == 1) {
        return ids.front();
    }
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(ids.size())))];
}

bool LevelAreaData::IsInMask(AISpecialAreaType id, int32_t mask) {
    // The remainder keeps the shift count within 0..31, as a shift by 32 or more would be
    // undefined.
    const uint32_t bit = static_cast<uint32_t>(static_cast<int32_t>(id)) % 32u;
    return (static_cast<uint32_t>(mask) >> bit & 1u) != 0;
}

} // namespace game
