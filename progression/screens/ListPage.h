#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

// A window of `size` rows over a list of `count` entries: what a screen with a fixed set of row
// widgets shows, moved a page at a time. `first` is the entry shown in the top row.
struct ListPage {
    int32_t first = 0;
    int32_t size = 1;
    int32_t count = 0;

    // The page that holds entry `index` (clamped into the list).
    static ListPage Around(int32_t index, int32_t size, int32_t count) {
        size = std::max(size, 1);
        const int32_t last = std::max(count - 1, 0);
        return {std::clamp(index, 0, last) / size * size, size, count};
    }
    bool HasPrevious() const { return first > 0; }
    bool HasNext() const { return first + size < count; }
    ListPage Previous() const { return HasPrevious() ? ListPage{first - size, size, count} : *this; }
    ListPage Next() const { return HasNext() ? ListPage{first + size, size, count} : *this; }
    bool operator==(const ListPage&) const = default;
};

} // namespace game
