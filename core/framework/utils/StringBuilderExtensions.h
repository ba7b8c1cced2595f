#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

// One argument of a formatted text, held without copying: a string argument points at the
// caller's text, which outlives the call.
struct FormatArgument {
    enum class Kind : int32_t { Int, UInt, Float, Text, NullText };

    Kind kind = Kind::Int;
    int32_t intValue = 0;
    uint32_t uintValue = 0;
    float floatValue = 0.0f;
    std::string_view text;
};

// The formatting routines behind StrExt: digits written one by one into a caller's builder,
// with no intermediate strings. The builder keeps its capacity between uses.
struct StringBuilderExtensions {
    // Upper-case digits for bases up to 16.
    static constexpr std::string_view Digits = "0123456789ABCDEF";

    static void Empty(std::string& builder) { builder.clear(); }
    // "-" for a negative value, then the magnitude in base, left-padded with padChar to padAmount digits.
    static void Concat(std::string& builder, int32_t value, uint32_t padAmount = 0, char padChar = '0',
                       uint32_t base = 10);
    static void Concat(std::string& builder, uint32_t value, uint32_t padAmount = 0, char padChar = '0',
                       uint32_t base = 10);
    // Fixed-point with decimalPlaces digits after the point (rounded to nearest); the integer part
    // is padded to padAmount digits.
    static void Concat(std::string& builder, float value, uint32_t decimalPlaces, uint32_t padAmount = 0,
                       char padChar = '0');
    // Copies format into builder with each placeholder replaced by its argument (see StrExt).
    // Throws NullReferenceError when a used placeholder's argument is a null text.
    static void ConcatFormat(std::string& builder, std::string_view format,
                             std::span<const FormatArgument> args);
};

} // namespace game
