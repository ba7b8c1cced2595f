#pragma once

#include "data/assets/LevelSingleData.h"

namespace game {

class ObjectReader;

// A data asset of its own holding one level; campaign levels, tower floors and arena maps
// refer to these.
struct LevelItem {
    LevelSingleData data;
};

void ReadJson(ObjectReader& in, LevelItem& record);

} // namespace game
