/*
 * Builds the text from the last digit to the first, adding a comma before every fourth one.
 */
#include "ui/battle/opener/UIText.h"

namespace game {

std::string GroupedNumber(int64_t value) {
    const bool negative = value < 0;
    // Unsigned, so that the lowest value turns positive without overflow.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits;
    int32_t count = 0;
    // Runs at least once, so 0 gives "0"; 1200 prepends 0, 0, 2, then the comma and 1.
    do {
        if (count > 0 && count % 3 == 0) {
            digits.insert(digits.begin(), ',');
        }
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude > 0);
    return negative ? "-" + digits : digits;
}

} // namespace game
