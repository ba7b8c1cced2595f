#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"

namespace engine {

// Field lists: a record or component names its fields once, and every format is driven by that
// list (document readers, the saved-record JSON, deep copies, link remapping after Instantiate).
// A type takes part by a static function returning a tuple of fields:
//
//     struct TrapTransformData {
//         Vector3 localPos;
//         Vector3 localScale;
//         static constexpr auto Fields() {
//             return std::tuple{Field<&TrapTransformData::localPos>("localPos"),
//                               Field<&TrapTransformData::localScale>("localScale")};
//         }
//     };
//
// A member the list marks `FieldUse::RunTime` is working state of the live record: it is never
// read, written or copied by the list (a copy starts it afresh), and a link among them is still
// remapped by RemapLinks. A list that a type's own document reader fills is marked so as well. A setting kept
// behind accessors is a Property<&T::getter, &T::SetSetter>("name"). A derived type lists its base's fields
// first: std::tuple_cat(Base::Fields(), std::tuple{...}).

enum class FieldUse : int32_t {
    Stored = 0,  // read, written and copied
    RunTime = 1, // working state: not read, not written, not copied; links still remapped
};

namespace field_detail {

template <class M> struct MemberTraits;
template <class R, class F> struct MemberTraits<F R::*> {
    using Owner = R;
    using Value = F;
};

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};

template <class G> struct GetterTraits;
template <class R, class C> struct GetterTraits<R (C::*)() const> {
    using Owner = C;
    using Value = std::remove_cvref_t<R>;
};

} // namespace field_detail

// A data member.
template <auto Member, FieldUse Use = FieldUse::Stored> struct MemberField {
    using Value = typename field_detail::MemberTraits<decltype(Member)>::Value;
    static constexpr FieldUse use = Use;
    std::string_view name;

    template <class T> static const Value& Get(const T& object) { return object.*Member; }
    template <class T> static void Set(T& object, Value value) { object.*Member = std::move(value); }
    // Calls `visit` with the field itself, so a reader fills it in place.
    template <class T, class Visitor> static void Visit(T& object, Visitor&& visit) { visit(object.*Member); }
};

// A setting behind a getter and a setter.
template <auto Getter, auto Setter> struct PropertyField {
    using Value = typename field_detail::GetterTraits<decltype(Getter)>::Value;
    static constexpr FieldUse use = FieldUse::Stored;
    std::string_view name;

    template <class T> static Value Get(const T& object) { return (object.*Getter)(); }
    template <class T> static void Set(T& object, Value value) { (object.*Setter)(std::move(value)); }
    // Calls `visit` with a copy of the value, then sets what it left.
    template <class T, class Visitor> static void Visit(T& object, Visitor&& visit) {
        Value value = Get(object);
        visit(value);
        Set(object, std::move(value));
    }
};

template <auto Member, FieldUse Use = FieldUse::Stored>
constexpr MemberField<Member, Use> Field(std::string_view name) {
    return {name};
}

template <auto Getter, auto Setter> constexpr PropertyField<Getter, Setter> Property(std::string_view name) {
    return {name};
}

// A type with a field list.
template <class T>
concept HasFields = requires {
    T::Fields();
};

// Calls `visit(field)` for each field of T's list in order, run-time fields included.
template <HasFields T, class Visit> void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

// Calls `visit(field)` for each field that is read, written and copied.
template <HasFields T, class Visit> void ForEachStoredField(Visit&& visit) {
    ForEachField<T>([&](const auto& field) {
        if constexpr (std::remove_cvref_t<decltype(field)>::use == FieldUse::Stored) {
            visit(field);
        }
    });
}

template <HasFields T> T CopyFields(const T& source);

// A copy of a value: a record by its field list (CopyFields), a list element by element, anything
// else as it copies.
template <class T> T DeepCopy(const T& value) {
    if constexpr (HasFields<T>) {
        return CopyFields(value);
    } else if constexpr (field_detail::IsVector<T>::value) {
        T copy;
        copy.reserve(value.size());
        for (const auto& element : value) {
            copy.push_back(DeepCopy(element));
        }
        return copy;
    } else {
        return value;
    }
}

// A new T holding the stored fields of `source`, nested records and lists of them copied the same
// way; run-time fields (and members the list leaves out) keep a new T's values.
template <HasFields T> T CopyFields(const T& source) {
    T copy{};
    ForEachStoredField<T>([&](const auto& field) { field.Set(copy, DeepCopy(field.Get(source))); });
    return copy;
}

namespace field_detail {

// Whether a value of T holds a link: a Ref, a list of them, or a record (or list of records) with
// a link among any of its fields, run-time ones included.
template <class T> constexpr bool ContainsLinks() {
    if constexpr (IsRef<T>::value) {
        return true;
    } else if constexpr (IsVector<T>::value) {
        return ContainsLinks<typename T::value_type>();
    } else if constexpr (HasFields<T>) {
        using List = decltype(T::Fields());
        return []<std::size_t... I>(std::index_sequence<I...>) {
            return (ContainsLinks<typename std::tuple_element_t<I, List>::Value>() || ...);
        }
        (std::make_index_sequence<std::tuple_size_v<List>>{});
    } else {
        return false;
    }
}

template <class T, class Map> void RemapValue(T& value, const Map& map);

} // namespace field_detail

// Points every link of `object` (a Ref field, a list of them, and the links of nested records and
// lists of records) at its counterpart in `map` (a CloneMap): the copy when the linked object was
// copied with the tree, else the original. Run-time fields are remapped too: a component's copy
// carries its working links over, and they must lead into the copy as well.
//
// The field list must be complete where this is called: a class that calls it from a body inside
// the class lists Fields() above that body, since Fields()'s return type is known only once its
// own body has been read.
template <HasFields T, class Map> void RemapLinks(T& object, const Map& map) {
    ForEachField<T>([&](const auto& field) {
        using Value = typename std::remove_cvref_t<decltype(field)>::Value;
        if constexpr (field_detail::ContainsLinks<Value>()) {
            field.Visit(object, [&](Value& value) { field_detail::RemapValue(value, map); });
        }
    });
}

template <class T, class Map> void field_detail::RemapValue(T& value, const Map& map) {
    if constexpr (IsRef<T>::value) {
        value = map.Find(value);
    } else if constexpr (IsVector<T>::value) {
        for (auto& element : value) {
            RemapValue(element, map);
        }
    } else if constexpr (HasFields<T>) {
        RemapLinks(value, map);
    }
}

} // namespace engine
