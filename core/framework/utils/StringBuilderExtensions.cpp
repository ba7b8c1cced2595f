/*
 * Turns a format text and its packed arguments into characters appended to the caller's builder.
 * ConcatFormat copies the literal runs, has each placeholder parsed into a small options record,
 * and dispatches on the argument's kind to the Concat overloads, whose digits come from one shared
 * writer. Nothing here clears the builder, so output follows whatever it already holds, and a
 * throw on a null text leaves the part written so far in place.
 */
#include "core/framework/utils/StringBuilderExtensions.h"

#include <cmath>

#include "core/framework/utils/UtilsErrors.h"

namespace game {

namespace {

// Writes the digits of magnitude, most significant first, padded to padAmount.
void AppendMagnitude(std::string& builder, uint64_t magnitude, uint32_t padAmount, char padChar,
                     uint32_t base) {
    // 64 places hold any uint64_t even in base 2; base must stay within 2 to 16, the digits the
    // table has.
    char digits[64];
    size_t count = 0;
    // Runs at least once, so zero still writes one digit. The digits arrive least significant
    // first and are read back in reverse below.
    do {
        digits[count++] = StringBuilderExtensions::Digits[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    // Padding only adds: 5 at padAmount 3 writes 005, while 1234 stays whole.
    for (size_t pad = count; pad < padAmount; ++pad) {
        builder.push_back(padChar);
    }
    while (count > 0) {
        builder.push_back(digits[--count]);
    }
}

// The options of one placeholder, read from just after its selecting character.
struct Placeholder {
    char select = 0;
    uint32_t width = 0;
    uint32_t base = 10;
    int32_t decimals = -1; // -1: none given
};

// Reads the placeholder whose "{" is at start; returns the position just past its "}" (or the end).
size_t ReadPlaceholder(std::string_view format, size_t start, Placeholder& out) {
    size_t i = start + 1;
    if (i >= format.size()) {
        return i;
    }
    out.select = format[i++];
    if (i < format.size() && format[i] == ':') {
        ++i;
        while (i < format.size() && format[i] == '0') {
            ++out.width;
            ++i;
        }
        if (i < format.size() && format[i] == 'X') {
            out.base = 16;
            ++i;
            // A digit after X replaces the count of zeros read before it, so 255 under {0:000X2}
            // writes FF, not 0FF.
            if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                out.width = static_cast<uint32_t>(format[i] - '0');
                ++i;
            }
        } else if (i < format.size() && format[i] == '.') {
            ++i;
            out.decimals = 0;
            while (i < format.size() && format[i] == '0') {
                ++out.decimals;
                ++i;
            }
        }
    }
    // Options not understood are skipped up to the closing brace, so {0:N2} acts as {0}; without a
    // closing brace the rest of the format is consumed.
    size_t close = format.find('}', i);
    return close == std::string_view::npos ? format.size() : close + 1;
}

void AppendArgument(std::string& builder, const FormatArgument& arg, const Placeholder& p) {
    switch (arg.kind) {
    case FormatArgument::Kind::Int:
        StringBuilderExtensions::Concat(builder, arg.intValue, p.width, '0', p.base);
        return;
    case FormatArgument::Kind::UInt:
        StringBuilderExtensions::Concat(builder, arg.uintValue, p.width, '0', p.base);
        return;
    case FormatArgument::Kind::Float:
        StringBuilderExtensions::Concat(builder, arg.floatValue,
                                        p.decimals < 0 ? 2U : static_cast<uint32_t>(p.decimals), p.width);
        return;
    case FormatArgument::Kind::Text:
        builder.append(arg.text);
        return;
    case FormatArgument::Kind::NullText:
        throw NullReferenceError("StrExt.Format: argument {" + std::string(1, p.select) + "} is null");
    }
}

} // namespace

void StringBuilderExtensions::Concat(std::string& builder, int32_t value, uint32_t padAmount, char padChar,
                                     uint32_t base) {
    // The sign goes ahead of the padding and is not counted in it: -5 at width 3 writes -005.
    if (value < 0) {
        builder.push_back('-');
        // Two's complement negation in 64 bits, so INT32_MIN keeps its magnitude.
        AppendMagnitude(builder, static_cast<uint64_t>(-static_cast<int64_t>(value)), padAmount, padChar,
                        base);
        return;
    }
    AppendMagnitude(builder, static_cast<uint64_t>(value), padAmount, padChar, base);
}

void StringBuilderExtensions::Concat(std::string& builder, uint32_t value, uint32_t padAmount, char padChar,
                                     uint32_t base) {
    AppendMagnitude(builder, value, padAmount, padChar, base);
}

void StringBuilderExtensions::Concat(std::string& builder, float value, uint32_t decimalPlaces,
                                     uint32_t padAmount, char padChar) {
    if (!std::isfinite(value)) {
        builder.append(std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity"));
        return;
    }
    decimalPlaces = decimalPlaces > 9 ? 9 : decimalPlaces;
    double scale = std::pow(10.0, decimalPlaces);
    // Rounding happens before the split so that a carry reaches the integer part: 1.999 at two
    // decimals becomes 200 and writes 2.00.
    double scaled = std::nearbyint(std::fabs(static_cast<double>(value)) * scale);
    // A negative value that rounds to zero loses its sign: -0.001 at two decimals writes 0.00.
    if (value < 0 && scaled != 0.0) {
        builder.push_back('-');
    }
    auto whole = static_cast<uint64_t>(scaled / scale);
    auto fraction = static_cast<uint64_t>(scaled - static_cast<double>(whole) * scale);
    AppendMagnitude(builder, whole, padAmount, padChar, 10);
    if (decimalPlaces > 0) {
        builder.push_back('.');
        // The fraction needs its leading zeros: 1.05 scales to 105, leaving 5, which must be
        // written as 05.
        AppendMagnitude(builder, fraction, decimalPlaces, '0', 10);
    }
}

void StringBuilderExtensions::ConcatFormat(std::string& builder, std::string_view format,
                                           std::span<const FormatArgument> args) {
    static const FormatArgument missing; // arguments the call does not pass count as the integer 0
    size_t i = 0;
    while (i < format.size()) {
        size_t open = format.find('{', i);
        if (open == std::string_view::npos) {
            builder.append(format.substr(i));
            return;
        }
        builder.append(format.substr(i, open - i));
        Placeholder p;
        // The returned position is past the opening brace even when that brace ends the format, so
        // the loop always advances.
        i = ReadPlaceholder(format, open, p);
        if (p.select < '0' || p.select > '3') {
            continue; // selects no argument: writes nothing
        }
        auto index = static_cast<size_t>(p.select - '0');
        // Options still apply to an argument not passed: {3:00} with one argument writes 00.
        AppendArgument(builder, index < args.size() ? args[index] : missing, p);
    }
}

} // namespace game
