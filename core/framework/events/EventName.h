#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace game {

// FNV-1a over the name's bytes: the bus's name hash.
constexpr uint64_t HashEventName(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
    return hash;
}

// An event name with its hash, taken once: at compile time for the EventData constants,
// at the call for a name given as text. Views the text, so a name made from a temporary
// string lives only for the call it is passed to.
class EventName {
public:
    constexpr EventName() = default;
    template <typename T>
    requires std::convertible_to<const T&, std::string_view>
    constexpr EventName(const T& name)
        : text(name), hash(HashEventName(text)), isConstant(std::is_constant_evaluated()) {}

    constexpr operator std::string_view() const { return text; }
    constexpr std::string_view Text() const { return text; }
    constexpr uint64_t Hash() const { return hash; }
    // Made at compile time, so its text has static storage: the same text pointer always
    // holds the same name.
    constexpr bool IsConstant() const { return isConstant; }

private:
    std::string_view text;
    uint64_t hash = HashEventName({});
    bool isConstant = false;
};

} // namespace game
