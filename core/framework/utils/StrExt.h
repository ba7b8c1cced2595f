#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/framework/utils/StringBuilderExtensions.h"

namespace game {

// Text formatting on one shared builder, for texts refreshed every frame: within 100 characters
// the returned string is the call's only allocation. Main thread only; not re-entrant, but
// arguments are evaluated before the call, so a Format inside an argument is fine.
//
// Placeholders: "{n}" with n 0-3 selects an argument; options after ":" are any number of "0"
// (minimum width), then "X" (hexadecimal, upper case; a digit after it sets the width) or "."
// and "0"s (decimals of a float, 2 when not given). Arguments not passed write as 0; a
// placeholder selecting anything else writes nothing. Arguments are 32-bit integers (signed or
// unsigned), enumerations (written as their integer), floats and texts. A null text throws
// NullReferenceError when its placeholder is used.
class StrExt {
public:
    template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4) static std::string
        Format(std::string_view format, const Args&... args) {
        const std::array<FormatArgument, sizeof...(Args)> packed{ToArgument(args)...};
        return FormatPacked(format, packed);
    }

    // The builder's capacity when the process starts; longer results grow it.
    static constexpr size_t BuilderCapacity = 100;

private:
    static std::string FormatPacked(std::string_view format, std::span<const FormatArgument> args);

    template <class T> static FormatArgument ToArgument(const T& value) {
        FormatArgument a;
        if constexpr (std::is_enum_v<T>) {
            return ToArgument(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            static_assert(!std::is_same_v<T, bool>, "StrExt.Format: pass a bool as a text or an integer");
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) <= 4) {
            a.kind = FormatArgument::Kind::Int;
            a.intValue = value;
        } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) <= 4) {
            a.kind = FormatArgument::Kind::UInt;
            a.uintValue = value;
        } else if constexpr (std::is_floating_point_v<T>) {
            a.kind = FormatArgument::Kind::Float;
            a.floatValue = static_cast<float>(value);
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            const char* text = value;
            a.kind = text == nullptr ? FormatArgument::Kind::NullText : FormatArgument::Kind::Text;
            a.text = text == nullptr ? std::string_view() : std::string_view(text);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            a.kind = FormatArgument::Kind::Text;
            a.text = value;
        } else {
            // 64-bit integers and other kinds have no text here: a compile error rather than silence.
            static_assert(sizeof(T) == 0,
                          "StrExt.Format: arguments are 32-bit integers, enums, floats or texts");
        }
        return a;
    }
};

} // namespace game
