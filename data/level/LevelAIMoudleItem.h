#pragma once

#include "data/level/AISingleBaseData.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A data asset holding one AI template; the arena data lists these per side and mode.
struct LevelAIMoudleItem {
    AISingleBaseData data;

    // The record's fields in document order.
    static constexpr auto Fields() { return std::tuple{engine::Field<&LevelAIMoudleItem::data>("data")}; }
};

} // namespace game
