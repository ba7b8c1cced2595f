#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// A singleton type declares its own simple name, which names its carrier object:
//     static constexpr std::string_view typeName = "PoolManager";
// The declaration is checked at compile time against the name the compiler gives
// the class, so a copied line naming another class does not build.
template <typename T>
concept SingletonNamed = requires {
    { T::typeName } -> std::convertible_to<std::string_view>;
};

namespace detail {

template <typename T> constexpr std::string_view CompilerSignatureOf() {
    return __PRETTY_FUNCTION__;
}

// T's unqualified class name as the compiler spells it ("game::PoolManager" gives
// "PoolManager"), or empty when it cannot be read (class templates).
template <typename T> constexpr std::string_view CompilerSimpleNameOf() {
    constexpr std::string_view signature = CompilerSignatureOf<T>();
    constexpr std::size_t marker = signature.find("T = ");
    if constexpr (marker == std::string_view::npos) {
        return {};
    } else {
        const std::size_t start = marker + 4;
        const std::size_t end = signature.find_first_of(";]", start);
        std::string_view qualified = signature.substr(start, end - start);
        if (qualified.find('<') != std::string_view::npos) {
            return {};
        }
        const std::size_t scope = qualified.rfind("::");
        return scope == std::string_view::npos ? qualified : qualified.substr(scope + 2);
    }
}

template <SingletonNamed T> constexpr bool DeclaresItsOwnName() {
    constexpr std::string_view compiled = CompilerSimpleNameOf<T>();
    return !std::string_view(T::typeName).empty() && (compiled.empty() || compiled == T::typeName);
}

// "__{0}__" with the simple type name in upper case: "__POOLMANAGER__".
template <SingletonNamed T> std::string CarrierNameOf() {
    std::string name = "__";
    for (const char letter : std::string_view(T::typeName)) {
        name += (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return name + "__";
}

} // namespace detail

} // namespace game
