#pragma once

#include "data/assets/LevelSingleData.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A data asset of its own holding one level; campaign levels, tower floors and arena maps
// refer to these.
struct LevelItem {
    LevelSingleData data;

    // The record's fields in document order.
    static constexpr auto Fields() { return std::tuple{engine::Field<&LevelItem::data>("data")}; }
};

} // namespace game
