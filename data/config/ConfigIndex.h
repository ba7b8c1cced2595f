#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// One table's dictionary from row ID to row position: a flat open-addressing array of
// (ID, position) pairs, at most half full, filled once after reading.
class ConfigIndex {
public:
    // Empties the index and makes room for `rows` entries.
    void Reset(std::size_t rows);
    // Adds `id` at `row`; false (and nothing added) when the ID is present already.
    bool Add(int32_t id, std::size_t row);
    // The row position of `id`, or nothing.
    std::optional<std::size_t> Find(int32_t id) const {
        if (slots.empty()) {
            return std::nullopt;
        }
        for (std::size_t i = Home(id);; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.row == kEmpty) {
                return std::nullopt;
            }
            if (slot.id == id) {
                return slot.row;
            }
        }
    }
    void Clear() { Reset(0); }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        int32_t id = 0;
        uint32_t row = kEmpty;
    };
    // Fibonacci hashing spreads IDs that share low bits (steps of 100, of 1000).
    std::size_t Home(int32_t id) const {
        return static_cast<std::size_t>((static_cast<uint32_t>(id) * 2654435769u) >> shift) & mask;
    }

    std::vector<Slot> slots;
    std::size_t mask = 0;
    int shift = 0;
};

} // namespace game
