#pragma once

#include <cstdint>
#include <string>

namespace game {

// A whole number with group separators every three digits ("1,200", "-12,345"), as the screens
// write counts and prices.
std::string GroupedNumber(int64_t value);

} // namespace game
