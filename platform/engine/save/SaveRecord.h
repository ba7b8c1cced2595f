#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

// The plain value types the store keeps under their own type tag.
template <typename T>
concept SaveScalar = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, float> || std::same_as<T, std::string>;

// An enumeration is kept as the int32 of its value, so a value that names no member survives.
template <typename T>
concept SaveEnum = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, int32_t>;

// A record is anything nlohmann-json converts both ways: a type gives `to_json(json&, const T&)`
// and `from_json(const json&, T&)` beside it (found by argument-dependent lookup), and standard
// containers of such types follow. Records are stored whole as one JSON text.
template <typename T>
concept SaveRecord = !SaveScalar<T> && !SaveEnum<T> && !std::is_arithmetic_v<T> &&
                     requires(const T& value, const nlohmann::json& json) {
    {nlohmann::json(value)};
    { json.template get<T>() } -> std::same_as<T>;
};

template <typename T>
concept SaveValue = SaveScalar<T> || SaveEnum<T> || SaveRecord<T>;

} // namespace engine
