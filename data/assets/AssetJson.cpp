#include "data/assets/AssetJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

std::string Shown(const std::string& path) {
    return path.empty() ? "/" : path;
}

template <class Vec, std::size_t N>
void ReadFloats(const nlohmann::json& json, const std::string& path, float* out, std::string_view wanted) {
    if (!json.is_array() || json.size() != N) {
        ThrowWrongType(json, path, wanted);
    }
    for (std::size_t i = 0; i < N; ++i) {
        ReadValue(json[i], path + "/" + std::to_string(i), nullptr, out[i]);
    }
}

} // namespace

AssetFormatError::AssetFormatError(std::string jsonPath, std::string reason)
    : std::runtime_error(Shown(jsonPath) + ": " + reason), path(std::move(jsonPath)), why(std::move(reason)) {
}

void ThrowWrongType(const nlohmann::json& json, const std::string& path, std::string_view wanted) {
    throw AssetFormatError(path, "expected " + std::string(wanted) + ", found " + json.type_name() + " " +
                                     json.dump().substr(0, 40));
}

ObjectReader::ObjectReader(const nlohmann::json& node, std::string path, const AssetReadContext* context)
    : node(node), basePath(std::move(path)), readContext(context) {
    if (!node.is_object()) {
        ThrowWrongType(node, basePath, "an object");
    }
}

void ObjectReader::Finish() const {
    for (const auto& [key, value] : node.items()) {
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
            throw AssetFormatError(basePath + "/" + key, "unknown field \"" + key + "\"");
        }
    }
}

void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*, bool& out) {
    if (!json.is_boolean()) {
        ThrowWrongType(json, path, "true or false");
    }
    out = json.get<bool>();
}

void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*, int32_t& out) {
    if (!json.is_number_integer()) {
        ThrowWrongType(json, path, "a whole number");
    }
    const int64_t number = json.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        throw AssetFormatError(path, json.dump() + " is out of the 32-bit range");
    }
    out = static_cast<int32_t>(number);
}

void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*, float& out) {
    if (!json.is_number()) {
        ThrowWrongType(json, path, "a number");
    }
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        throw AssetFormatError(path, json.dump() + " is out of the float range");
    }
    out = static_cast<float>(number);
}

void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*,
               std::string& out) {
    if (!json.is_string()) {
        ThrowWrongType(json, path, "a string");
    }
    out = json.get<std::string>();
}

void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*,
               engine::Vector2& out) {
    float values[2];
    ReadFloats<engine::Vector2, 2>(json, path, values, "an array [x, y]");
    out = engine::Vector2(values[0], values[1]);
}

void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*,
               engine::Vector3& out) {
    float values[3];
    ReadFloats<engine::Vector3, 3>(json, path, values, "an array [x, y, z]");
    out = engine::Vector3(values[0], values[1], values[2]);
}

void ReadValue(const nlohmann::json& json, const std::string& path, const AssetReadContext*,
               engine::Color& out) {
    float values[4];
    ReadFloats<engine::Color, 4>(json, path, values, "an array [r, g, b, a]");
    out = engine::Color(values[0], values[1], values[2], values[3]);
}

} // namespace game
