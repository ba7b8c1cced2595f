#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace game {

// One member of a stored enumeration: its value and its name as written in code,
// tables, saved games and analytics.
template <typename E> struct EnumEntry {
    E value;
    std::string_view name;
};

// Each stored enumeration's header specialises this with
//   static constexpr std::array<EnumEntry<E>, N> entries
// listing every member in ascending numeric order, and checks the table with
// `IsValidEnumTable` in a static_assert.
template <typename E> struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int32_t> && requires {
    EnumTraits<E>::entries;
};

// True when values strictly ascend (so none repeats) and names are non-empty and unique.
template <typename E, std::size_t N>
constexpr bool IsValidEnumTable(const std::array<EnumEntry<E>, N>& entries) {
    for (std::size_t i = 0; i < N; ++i) {
        if (entries[i].name.empty())
            return false;
        if (i > 0 && static_cast<int32_t>(entries[i - 1].value) >= static_cast<int32_t>(entries[i].value))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (entries[j].name == entries[i].name)
                return false;
        }
    }
    return true;
}

template <NamedEnum E> constexpr std::size_t EnumCount() {
    return EnumTraits<E>::entries.size();
}

namespace detail {

template <NamedEnum E> constexpr std::array<E, EnumCount<E>()> CollectEnumValues() {
    std::array<E, EnumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = EnumTraits<E>::entries[i].value;
    return values;
}

template <NamedEnum E> inline constexpr std::array<E, EnumCount<E>()> enumValues = CollectEnumValues<E>();

} // namespace detail

// Every member, in ascending numeric order.
template <NamedEnum E> constexpr const std::array<E, EnumCount<E>()>& EnumValues() {
    return detail::enumValues<E>;
}

// The member's name, or an empty view when the value names no member.
template <NamedEnum E> constexpr std::string_view EnumMemberName(E value) {
    const auto& entries = EnumTraits<E>::entries;
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), value, [](const EnumEntry<E>& entry, E v) {
            return static_cast<int32_t>(entry.value) < static_cast<int32_t>(v);
        });
    if (found == entries.end() || found->value != value)
        return {};
    return found->name;
}

template <NamedEnum E> constexpr bool IsEnumMember(E value) {
    return !EnumMemberName(value).empty();
}

// The member's name; a value that names no member is kept as its integer, in decimal.
template <NamedEnum E> std::string EnumName(E value) {
    const std::string_view name = EnumMemberName(value);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<int32_t>(value));
}

// A member name (exact, case-sensitive), or a decimal int32 such as "20" or "-1", which is
// taken as it stands even when it names no member. Anything else (blanks, signs other
// than a leading '-', trailing text, out of range) gives nothing.
template <NamedEnum E> std::optional<E> EnumParse(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    for (const EnumEntry<E>& entry : EnumTraits<E>::entries) {
        if (entry.name == text)
            return entry.value;
    }
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || last != end)
        return std::nullopt;
    return static_cast<E>(number);
}

// The member names of the game's enumerations in document settings (the engine's component
// settings find these by argument-dependent lookup): a member name only, and the name back.
template <NamedEnum E> std::optional<E> SettingMemberOf(E*, std::string_view name) {
    for (const EnumEntry<E>& entry : EnumTraits<E>::entries) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}
template <NamedEnum E> std::string SettingNameOf(E value) {
    return EnumName(value);
}

} // namespace game
