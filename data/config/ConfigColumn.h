#pragma once

#include "core/framework/utils/EnumNames.h"
#include "data/config/ConfigFormat.h"
#include "data/config/ConfigStorage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// One value of a column as it travels between the file, a row and the table
// tool: int32 (also enumeration values), float or string.
using ConfigValue = std::variant<int32_t, float, std::string>;

// Member names of the enumeration an enumeration column carries.
struct ConfigEnumNames {
    std::string_view typeName;
    // A member name or a decimal number; nothing for anything else.
    std::optional<int32_t> (*parse)(std::string_view text);
    // The member name, or the number in decimal when it names no member.
    std::string (*name)(int32_t value);
};

template <NamedEnum E> const ConfigEnumNames& ConfigEnumNamesOf(std::string_view typeName) {
    static const ConfigEnumNames names{typeName,
                                       [](std::string_view text) -> std::optional<int32_t> {
                                           const std::optional<E> value = EnumParse<E>(text);
                                           if (!value) {
                                               return std::nullopt;
                                           }
                                           return static_cast<int32_t>(*value);
                                       },
                                       [](int32_t value) { return EnumName(static_cast<E>(value)); }};
    return names;
}

// One column of a row record: its name, its tag's type code, whether it is a
// list, where its field lies in the row, and how values get into and out of the field.
// Text fields are views and list fields spans into the table set's ConfigStorage.
template <class Row> struct ConfigColumn {
    std::string_view name;
    ConfigTypeCode type;
    bool isList;
    const ConfigEnumNames* enumNames; // only for enumeration columns
    // Byte offset of the field in Row: the file reader writes a decoded value there by the
    // column's type (a 4-byte number or enumeration value, or a text view).
    std::size_t offset;
    // List columns: points the field at `count` elements of 4 bytes held in storage.
    void (*setList)(Row& row, const std::byte* elements, std::size_t count);
    // Replaces the field with `values`: a scalar takes the last one (none leaves it as it
    // is), a list all of them in order; texts and elements are copied into `storage`.
    void (*assign)(Row& row, std::vector<ConfigValue>&& values, ConfigStorage& storage);
    // The field's values in element order (one for a scalar).
    std::vector<ConfigValue> (*values)(const Row& row);
};

namespace config_detail {

template <class T> struct ElementTraits;
template <> struct ElementTraits<int32_t> { static constexpr ConfigTypeCode code = ConfigTypeCode::Int32; };
template <> struct ElementTraits<float> { static constexpr ConfigTypeCode code = ConfigTypeCode::Float; };
template <> struct ElementTraits<std::string_view> {
    static constexpr ConfigTypeCode code = ConfigTypeCode::String;
};
template <NamedEnum E> struct ElementTraits<E> {
    static constexpr ConfigTypeCode code = ConfigTypeCode::Enum;
};

template <class T> struct FieldTraits {
    using Element = T;
    static constexpr bool isList = false;
};
template <class T> struct FieldTraits<std::span<const T>> {
    using Element = T;
    static constexpr bool isList = true;
};

template <class M> struct MemberTraits;
template <class R, class F> struct MemberTraits<F R::*> {
    using Row = R;
    using Field = F;
};

template <class T> ConfigValue ToValue(const T& element) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(element);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return std::string(element);
    } else {
        return element;
    }
}

template <class T> T FromValue(const ConfigValue& value, ConfigStorage& storage) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(std::get<int32_t>(value));
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return storage.KeepText(std::get<std::string>(value));
    } else {
        return std::get<T>(value);
    }
}

// The field's offset in its row record, measured on a default row.
template <class Row, class Field> std::size_t FieldOffset(Field Row::*member) {
    const Row probe{};
    return static_cast<std::size_t>(reinterpret_cast<const std::byte*>(&(probe.*member)) -
                                    reinterpret_cast<const std::byte*>(&probe));
}

// The typed accessors of the field `Member` (see ConfigColumn).
template <auto Member> struct FieldAccess {
    using Row = typename MemberTraits<decltype(Member)>::Row;
    using Field = FieldTraits<typename MemberTraits<decltype(Member)>::Field>;
    using Element = typename Field::Element;

    static void SetList(Row& row, const std::byte* elements, std::size_t count) {
        row.*Member = {reinterpret_cast<const Element*>(elements), count};
    }
    static void Assign(Row& row, std::vector<ConfigValue>&& values, ConfigStorage& storage) {
        if constexpr (Field::isList) {
            std::vector<Element> elements;
            elements.reserve(values.size());
            for (const ConfigValue& value : values) {
                elements.push_back(FromValue<Element>(value, storage));
            }
            row.*Member = storage.KeepList(std::span<const Element>(elements));
        } else if (!values.empty()) {
            row.*Member = FromValue<Element>(values.back(), storage);
        }
    }
    static std::vector<ConfigValue> Values(const Row& row) {
        std::vector<ConfigValue> out;
        if constexpr (Field::isList) {
            out.reserve((row.*Member).size());
            for (const Element& element : row.*Member) {
                out.push_back(ToValue(element));
            }
        } else {
            out.push_back(ToValue(row.*Member));
        }
        return out;
    }
};

} // namespace config_detail

// The column bound to `Member`; its type code and list flag follow the field's type.
template <auto Member>
ConfigColumn<typename config_detail::MemberTraits<decltype(Member)>::Row>
MakeConfigColumn(std::string_view name, const ConfigEnumNames* enumNames = nullptr) {
    using Access = config_detail::FieldAccess<Member>;
    using Field = typename Access::Field;
    using Element = typename Access::Element;
    static_assert(std::is_trivially_copyable_v<typename config_detail::MemberTraits<decltype(Member)>::Field>,
                  "row fields are numbers, enumeration values, text views or spans");
    static_assert(!Field::isList || sizeof(Element) == 4, "list elements are 4-byte numbers or enumerations");
    static_assert(Field::isList || std::is_same_v<Element, std::string_view> || sizeof(Element) == 4,
                  "scalar fields are 4-byte numbers or enumerations, or texts");
    ConfigColumn<typename Access::Row> column{};
    column.name = name;
    column.type = config_detail::ElementTraits<Element>::code;
    column.isList = Field::isList;
    column.enumNames = enumNames;
    column.offset = config_detail::FieldOffset(Member);
    if constexpr (Field::isList) {
        column.setList = &Access::SetList;
    }
    column.assign = &Access::Assign;
    column.values = &Access::Values;
    return column;
}

// An enumeration column: also knows its member names.
template <auto Member> auto MakeConfigEnumColumn(std::string_view name, std::string_view enumName) {
    using Field = typename config_detail::MemberTraits<decltype(Member)>::Field;
    using Element = typename config_detail::FieldTraits<Field>::Element;
    return MakeConfigColumn<Member>(name, &ConfigEnumNamesOf<Element>(enumName));
}

} // namespace game
