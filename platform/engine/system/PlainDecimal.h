#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A number typed by a person (a command-line option): plain decimal digits with at most one
// point between digits and, where `isSigned`, a leading minus. Anything else ("0x10", "1e3",
// "inf", " 5", "+5", "5.") is no number, so a typing error is refused instead of read as
// something else. The value as a double; callers check its range.
inline std::optional<double> ParsePlainDecimal(std::string_view text, bool allowsFraction, bool isSigned) {
    std::string_view digits = text;
    if (isSigned && !digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    const size_t point = allowsFraction ? digits.find('.') : std::string_view::npos;
    auto isDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!isDigits(digits.substr(0, point)) ||
        (point != std::string_view::npos && !isDigits(digits.substr(point + 1)))) {
        return std::nullopt;
    }
    return std::strtod(std::string(text).c_str(), nullptr);
}

} // namespace engine
