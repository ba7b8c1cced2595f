#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/framework/utils/Utils.h"
#include "platform/engine/system/Clock.h"

namespace game {

class LocalData;
struct LocalDataDefaults;

// Rows of the saved game's value list (`LocalData::SavedValues`): each names its key, the
// `LocalData` field it lives in (which gives its type), what a missing key reads as and what
// `SaveAll` and `ResetAll` do with it. Reading, `SaveAll`, `ResetAll` and the writers all walk
// that one list.

// Whether `ResetAll` renews the value (back to its default, or built fresh) or keeps it.
enum class SavedReset : int32_t {
    Renewed = 0,
    Kept = 1,
};

// Whether `SaveAll` writes the value, or only the value's own writer does.
enum class SavedWrite : int32_t {
    WithAll = 0,
    OwnWriterOnly = 1,
};

namespace saved_detail {

template <class M> struct MemberTraits;
template <class R, class F> struct MemberTraits<F R::*> { using Value = F; };

// One type per member pointer, so rows are found by their field at compile time.
template <auto Member> struct MemberTag {};

} // namespace saved_detail

// The valid range of a saved number, both ends included.
template <class Value> struct SavedRange {
    Value low;
    Value high;
};

// A value read with one load: a missing key (or a damaged value) reads as `fallback`. A number
// may name its valid range (`Within`): a value read outside it is brought back in with a
// warning naming the key.
template <auto Member> struct SavedScalar {
    using Value = typename saved_detail::MemberTraits<decltype(Member)>::Value;
    using Tag = saved_detail::MemberTag<Member>;
    using Range = SavedRange<Value>;
    static constexpr auto member = Member;
    static constexpr bool isNumber = std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>;
    std::string_view key;
    Value (*fallback)(const LocalDataDefaults&);
    SavedReset reset;
    SavedWrite write;
    Range (*range)(const LocalData&) = nullptr; // none: any value of its type

    constexpr SavedScalar Within(Range (*valid)(const LocalData&)) const requires isNumber {
        SavedScalar row = *this;
        row.range = valid;
        return row;
    }
};

// A collection or record with its own start-up rules: `upgrade` loads it and brings it up to
// date when the key exists, `build` makes it fresh when the key is missing (and on `ResetAll`).
template <auto Member> struct SavedCollection {
    using Value = typename saved_detail::MemberTraits<decltype(Member)>::Value;
    using Tag = saved_detail::MemberTag<Member>;
    static constexpr auto member = Member;
    std::string_view key;
    void (LocalData::*upgrade)();
    void (LocalData::*build)();
    SavedReset reset;
    SavedWrite write;
};

template <auto Member>
constexpr SavedScalar<Member>
Saved(std::string_view key, typename SavedScalar<Member>::Value (*fallback)(const LocalDataDefaults&),
      SavedReset reset = SavedReset::Renewed, SavedWrite write = SavedWrite::WithAll) {
    return {key, fallback, reset, write, nullptr};
}

template <auto Member>
constexpr SavedCollection<Member>
Collection(std::string_view key, void (LocalData::*upgrade)(), void (LocalData::*build)(),
           SavedReset reset = SavedReset::Renewed, SavedWrite write = SavedWrite::WithAll) {
    return {key, upgrade, build, reset, write};
}

template <class Row> inline constexpr bool IsSavedScalar = false;
template <auto Member> inline constexpr bool IsSavedScalar<SavedScalar<Member>> = true;

// Defaults of a missing key.
namespace saved_default {

// A field of the game constants' defaults.
template <auto DefaultsMember> auto From(const LocalDataDefaults& defaults) {
    return defaults.*DefaultsMember;
}
// A fixed number or flag.
template <auto Value> decltype(Value) Fixed(const LocalDataDefaults&) {
    return Value;
}
// A new value of its type (an empty text, a new record).
template <class T> T New(const LocalDataDefaults&) {
    return T{};
}
inline int64_t NowSeconds(const LocalDataDefaults&) {
    return engine::Clock::UnixMilliseconds() / 1000;
}
// The current local date-time text.
inline std::string NowText(const LocalDataDefaults&) {
    return Utils::GetDateTimeNowFormatStr();
}

} // namespace saved_default

} // namespace game
