#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/TypeName.h"

namespace game::records {

// The JSON shape of the saved records: an object of the fields of the record's field list
// under their names; enumerations as their integer (a value that names no member survives); dictionaries
// as objects keyed by the decimal text of their integer or enumeration key; lists as arrays.
// Reading is strict about types and lenient about absence: a field missing from an older
// save keeps its default, a field of the wrong type is an error naming it.

template <typename T>
concept IntegerKey = std::is_integral_v<T> || std::is_enum_v<T>;

template <typename T> struct IsMap : std::false_type {};
template <typename K, typename V> struct IsMap<std::map<K, V>> : std::true_type {};

template <typename T> struct IsVector : std::false_type {};
template <typename V> struct IsVector<std::vector<V>> : std::true_type {};

template <typename T> nlohmann::json ToJsonValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsMap<T>::value) {
        static_assert(IntegerKey<typename T::key_type>,
                      "saved dictionaries have integer or enumeration keys");
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, entry] : value) {
            object[std::to_string(static_cast<int64_t>(key))] = ToJsonValue(entry);
        }
        return object;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& entry : value) {
            array.push_back(ToJsonValue(entry));
        }
        return array;
    } else {
        return nlohmann::json(value);
    }
}

template <IntegerKey K> K KeyFromText(const std::string& text) {
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("dictionary key \"" + text + "\" is not a whole number");
    }
    return static_cast<K>(number);
}

// nlohmann reads a bool as a number and a number as a bool; a saved game must not.
inline void ExpectKind(bool isRightKind, const nlohmann::json& json, const char* expected) {
    if (!isRightKind) {
        throw std::invalid_argument(std::string("expected ") + expected + ", found " + json.type_name());
    }
}

// While one is alive (on this thread), a dictionary entry whose key or value does not read is
// left out and told here instead of failing the whole dictionary: the saved game reads its
// records so, and one damaged entry costs only that entry.
class DroppedEntries {
public:
    DroppedEntries() : previous(std::exchange(Current(), this)) {}
    ~DroppedEntries() { Current() = previous; }
    DroppedEntries(const DroppedEntries&) = delete;
    DroppedEntries& operator=(const DroppedEntries&) = delete;

    // "entry \"<key>\": <why>", in reading order.
    std::vector<std::string> entries;

    static DroppedEntries*& Current() {
        thread_local DroppedEntries* current = nullptr;
        return current;
    }

private:
    DroppedEntries* previous;
};

template <typename T> void FromJsonValue(const nlohmann::json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        ExpectKind(json.is_boolean(), json, "a boolean");
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        ExpectKind(json.is_number_integer(), json, "a whole number");
        using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
        int64_t number = json.get<int64_t>();
        using Limits = std::numeric_limits<typename Number::type>;
        if (number < static_cast<int64_t>(Limits::min()) || number > static_cast<int64_t>(Limits::max())) {
            throw std::invalid_argument("number " + std::to_string(number) + " is out of range");
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        ExpectKind(json.is_number() || json.is_null(), json, "a number");
        // NaN is written as null.
        value = json.is_null() ? std::numeric_limits<T>::quiet_NaN() : json.get<T>();
    } else if constexpr (IsMap<T>::value) {
        if (!json.is_object()) {
            throw std::invalid_argument("a dictionary must be a JSON object");
        }
        value.clear();
        for (const auto& [key, entry] : json.items()) {
            try {
                typename T::mapped_type element{};
                FromJsonValue(entry, element);
                value.insert_or_assign(KeyFromText<typename T::key_type>(key), std::move(element));
            } catch (const std::exception& error) {
                DroppedEntries* dropped = DroppedEntries::Current();
                if (dropped == nullptr) {
                    throw;
                }
                dropped->entries.push_back("entry \"" + key + "\": " + error.what());
            }
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            throw std::invalid_argument("a list must be a JSON array");
        }
        value.clear();
        for (const auto& entry : json) {
            typename T::value_type element{};
            FromJsonValue(entry, element);
            value.push_back(std::move(element));
        }
    } else {
        json.get_to(value);
    }
}

// A dictionary that keeps the saved JSON shape (an object keyed by decimal text) also when
// it is stored as a whole value of its own, as the saved game's level, prop and weapon
// dictionaries are.
template <IntegerKey K, typename V> struct SavedDictionary : std::map<K, V> { using std::map<K, V>::map; };

template <IntegerKey K, typename V>
void to_json(nlohmann::json& json, const SavedDictionary<K, V>& dictionary) {
    json = ToJsonValue(static_cast<const std::map<K, V>&>(dictionary));
}
template <IntegerKey K, typename V>
void from_json(const nlohmann::json& json, SavedDictionary<K, V>& dictionary) {
    FromJsonValue(json, static_cast<std::map<K, V>&>(dictionary));
}

// Reads one field of a record; absent keeps the default, a bad value names the field.
template <typename T> void ReadField(const nlohmann::json& json, const char* name, T& field) {
    auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    try {
        FromJsonValue(*found, field);
    } catch (const std::exception& error) {
        throw std::invalid_argument(std::string("field \"") + name + "\": " + error.what());
    }
}

// A record is a JSON object; anything else is damage, not a record with every default.
inline void ExpectObject(const nlohmann::json& json, const char* recordName) {
    if (!json.is_object()) {
        throw std::invalid_argument(std::string(recordName) + " must be a JSON object, not " +
                                    json.type_name());
    }
}

// A record as a JSON object of its stored fields.
template <engine::HasFields T> nlohmann::json WriteRecord(const T& record) {
    nlohmann::json json = nlohmann::json::object();
    engine::ForEachStoredField<T>(
        [&](const auto& field) { json[std::string(field.name)] = ToJsonValue(field.Get(record)); });
    return json;
}

template <engine::HasFields T> void ReadRecord(const nlohmann::json& json, T& record) {
    ExpectObject(json, engine::TypeName(typeid(T)).c_str());
    engine::ForEachStoredField<T>([&](const auto& field) {
        field.Visit(record, [&](auto& value) { ReadField(json, std::string(field.name).c_str(), value); });
    });
}

} // namespace game::records

namespace game {

// Every record with a field list is saved in the shape above (found by nlohmann through ADL).
template <engine::HasFields T> void to_json(nlohmann::json& json, const T& record) {
    json = records::WriteRecord(record);
}
template <engine::HasFields T> void from_json(const nlohmann::json& json, T& record) {
    records::ReadRecord(json, record);
}

} // namespace game
