/*
 * Converts single JSON values into plain C++ values, or throws SettingError with the path of the
 * value that did not fit. The vector and color overloads of ReadPlainValue go through ReadFloats,
 * which calls the float overload for each element, so the range rules for numbers hold there too.
 */
#include "platform/engine/scenedoc/SettingJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// N comes from the caller's array, so the length demanded of the JSON and the room in `out` cannot
// differ.
template <std::size_t N>
void ReadFloats(const nlohmann::json& json, const std::string& path, float (&out)[N],
                std::string_view wanted) {
    if (!json.is_array() || json.size() != N) {
        ThrowWrongType(json, path, wanted);
    }
    for (std::size_t i = 0; i < N; ++i) {
        // The index joins the path, so a bad second element of "/components/2/size" is reported at
        // "/components/2/size/1".
        ReadPlainValue(json[i], path + "/" + std::to_string(i), out[i]);
    }
}

} // namespace

// The base class comes first, so the message is built before jsonPath is moved into `path`.
SettingError::SettingError(std::string jsonPath, const std::string& reason)
    : std::runtime_error((jsonPath.empty() ? "/" : jsonPath) + ": " + reason), path(std::move(jsonPath)),
      why(reason) {}

// The dump is cut to 40 characters so that a large array or object does not flood the message.
void ThrowWrongType(const nlohmann::json& json, const std::string& path, std::string_view wanted) {
    throw SettingError(path, "expected " + std::string(wanted) + ", found " + json.type_name() + " " +
                                 json.dump().substr(0, 40));
}

void ReadPlainValue(const nlohmann::json& json, const std::string& path, bool& out) {
    if (!json.is_boolean()) {
        ThrowWrongType(json, path, "true or false");
    }
    out = json.get<bool>();
}

void ReadPlainValue(const nlohmann::json& json, const std::string& path, int32_t& out) {
    if (!json.is_number_integer()) {
        ThrowWrongType(json, path, "a whole number");
    }
    const int64_t number = json.get<int64_t>();
    // Compared in 64 bits before the cast: 2147483648 is reported instead of wrapping to a
    // negative number.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        throw SettingError(path, json.dump() + " is out of the 32-bit range");
    }
    out = static_cast<int32_t>(number);
}

void ReadPlainValue(const nlohmann::json& json, const std::string& path, float& out) {
    if (!json.is_number()) {
        ThrowWrongType(json, path, "a number");
    }
    // Read as a double so that a value too large for a float, such as 1e39, can be seen and
    // refused before the cast. Whole numbers are accepted as well.
    const double number = json.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        throw SettingError(path, json.dump() + " is out of the float range");
    }
    out = static_cast<float>(number);
}

void ReadPlainValue(const nlohmann::json& json, const std::string& path, std::string& out) {
    if (!json.is_string()) {
        ThrowWrongType(json, path, "a string");
    }
    out = json.get<std::string>();
}

void ReadPlainValue(const nlohmann::json& json, const std::string& path, Vector2& out) {
    float values[2];
    ReadFloats(json, path, values, "an array [x, y]");
    out = Vector2(values[0], values[1]);
}

void ReadPlainValue(const nlohmann::json& json, const std::string& path, Vector3& out) {
    // Read into a local array first, so `out` keeps its old value if an element throws.
    float values[3];
    ReadFloats(json, path, values, "an array [x, y, z]");
    out = Vector3(values[0], values[1], values[2]);
}

void ReadPlainValue(const nlohmann::json& json, const std::string& path, Color& out) {
    float values[4];
    // Alpha is required here: an array of three numbers is refused.
    ReadFloats(json, path, values, "an array [r, g, b, a]");
    out = Color(values[0], values[1], values[2], values[3]);
}

// Stops at the first unknown key, so one call reports one key.
void ExpectKnownKeys(const nlohmann::json& object, const std::string& path,
                     const std::vector<std::string_view>& known) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw SettingError(path + "/" + key, "unknown field \"" + key + "\"");
        }
    }
}

} // namespace engine
