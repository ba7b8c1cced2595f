/*
 * Builds the table that Find probes: Reset must size it before Add places IDs.
 */
#include "data/config/ConfigIndex.h"

#include "platform/engine/system/Assert.h"

#include <bit>

namespace game {

void ConfigIndex::Reset(std::size_t rows) {
    slots.clear();
    mask = 0;
    shift = 0;
    if (rows == 0) {
        return;
    }
    // For 24 rows, 48 rounds up to 64 slots; shift 26 leaves Home the top 6 bits.
    const std::size_t size = std::bit_ceil(2 * rows);
    slots.assign(size, Slot{});
    mask = size - 1;
    shift = 32 - std::countr_zero(size);
}

bool ConfigIndex::Add(int32_t id, std::size_t row) {
    FPS_ASSERT(!slots.empty() && row < kEmpty, "Reset made room for every row");
    // With at most half the slots filled, the probe always meets an empty one.
    for (std::size_t i = Home(id);; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (slot.row == kEmpty) {
            slot = {id, static_cast<uint32_t>(row)};
            return true;
        }
        if (slot.id == id) {
            return false;
        }
    }
}

} // namespace game
