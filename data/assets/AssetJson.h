#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/framework/utils/EnumNames.h"
#include "data/assets/ResourceRef.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scenedoc/SettingJson.h"

namespace game {

// A data asset document that does not fit its record: names the JSON path of the bad value
// ("/items/3/data/killCount") and why. The loader adds the file name in front.
using AssetFormatError = engine::SettingError;

// Told about every resource path met while reading (the content validator resolves them).
struct AssetReadContext {
    std::function<void(ResourceKind kind, const std::string& resourcePath, const std::string& jsonPath)>
        onReference;
};

// Reads one JSON object into a record. The document form of the records: an object of the
// fields of the record's field list (engine/core/FieldList.h) under their names; a field left out keeps the
// record's default; a key the record does not have is an error (it is nearly always a typo). Vectors are
// arrays [x, y, z], colours [r, g, b, a], enumerations a member name (or a number naming a member), lists
// arrays, resources their path as a string.
class ObjectReader {
public:
    ObjectReader(const nlohmann::json& node, std::string path, const AssetReadContext* context);

    template <class T> void Field(std::string_view name, T& value);

    // Throws for any key that no Field call asked for.
    void Finish() const;

    const std::string& path() const { return basePath; }
    const AssetReadContext* context() const { return readContext; }

private:
    const nlohmann::json& node;
    std::string basePath;
    const AssetReadContext* readContext;
    std::vector<std::string> seen;
};

// Reads the stored fields of T's field list from the reader's object (the caller finishes it).
template <engine::HasFields T> void ReadFields(ObjectReader& in, T& record) {
    engine::ForEachStoredField<T>(
        [&](const auto& field) { field.Visit(record, [&](auto& value) { in.Field(field.name, value); }); });
}

// The plain forms (bool, whole numbers, floats, strings, vectors, colours) as every document reads them.
template <class T>
requires requires(const nlohmann::json& json, const std::string& path, T& out) {
    engine::ReadPlainValue(json, path, out);
}
void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*, T& out) {
    engine::ReadPlainValue(json, path, out);
}

using engine::ThrowWrongType;

template <NamedEnum E>
void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*, E& out) {
    std::optional<E> parsed;
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        for (E value : EnumValues<E>()) {
            if (EnumMemberName(value) == text) {
                parsed = value;
            }
        }
    } else if (json.is_number_integer()) {
        const int64_t number = json.get<int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX && IsEnumMember(static_cast<E>(number))) {
            parsed = static_cast<E>(number);
        }
    } else {
        ThrowWrongType(json, path, "an enumeration member name");
    }
    if (!parsed) {
        throw AssetFormatError(path, "\"" + json.dump() + "\" is no member of this enumeration");
    }
    out = *parsed;
}

template <ResourceKind Kind>
void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext* context,
               ResourceRef<Kind>& out) {
    if (json.is_null()) {
        out.path.clear();
        return;
    }
    ReadValue(json, path, context, out.path);
    if (context != nullptr && context->onReference && !out.path.empty()) {
        context->onReference(Kind, out.path, path);
    }
}

template <engine::HasFields T>
void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext* context, T& out) {
    ObjectReader in(json, path, context);
    ReadFields(in, out);
    in.Finish();
}

template <class T>
void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext* context,
               std::vector<T>& out) {
    if (!json.is_array()) {
        ThrowWrongType(json, path, "an array");
    }
    out.clear();
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        T element{};
        ReadValue(json[i], path + "/" + std::to_string(i), context, element);
        out.push_back(std::move(element));
    }
}

// A shared record (an asset of its own inside another asset); null leaves it empty.
template <engine::HasFields T>
void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext* context,
               std::shared_ptr<T>& out) {
    if (json.is_null()) {
        out.reset();
        return;
    }
    auto record = std::make_shared<T>();
    ReadValue(json, path, context, *record);
    out = std::move(record);
}

template <class T> void ObjectReader::Field(std::string_view name, T& value) {
    seen.emplace_back(name);
    auto found = node.find(std::string(name));
    if (found == node.end()) {
        return;
    }
    ReadValue(*found, basePath + "/" + std::string(name), readContext, value);
}

// Reads a whole document into a record; the document must be one JSON object.
template <engine::HasFields T>
void ReadAssetDocument(const nlohmann::json& document, T& out, const AssetReadContext* context = nullptr) {
    ReadValue(document, "", context, out);
}

} // namespace game
