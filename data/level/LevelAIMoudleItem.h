#pragma once

#include "data/level/AISingleBaseData.h"

namespace game {

class ObjectReader;

// A data asset holding one AI template; the arena data lists these per side and mode.
struct LevelAIMoudleItem {
    AISingleBaseData data;
};

void ReadJson(ObjectReader& in, LevelAIMoudleItem& record);

} // namespace game
