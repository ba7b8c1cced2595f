#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A document value that does not fit its field: the JSON path of the bad value
// ("/components/2/size") and why. The loader adds the file name in front.
class SettingError : public std::runtime_error {
public:
    SettingError(std::string jsonPath, const std::string& reason);
    const std::string& jsonPath() const { return path; }
    const std::string& reason() const { return why; }

private:
    std::string path;
    std::string why;
};

// The plain value forms shared by every JSON document the game reads: true or false, whole
// numbers in the 32-bit range, finite numbers in the float range, strings, [x, y], [x, y, z] and
// [r, g, b, a]. A value of another form throws SettingError naming `path`.
void ReadPlainValue(const nlohmann::json& json, const std::string& path, bool& out);
void ReadPlainValue(const nlohmann::json& json, const std::string& path, int32_t& out);
void ReadPlainValue(const nlohmann::json& json, const std::string& path, float& out);
void ReadPlainValue(const nlohmann::json& json, const std::string& path, std::string& out);
void ReadPlainValue(const nlohmann::json& json, const std::string& path, Vector2& out);
void ReadPlainValue(const nlohmann::json& json, const std::string& path, Vector3& out);
void ReadPlainValue(const nlohmann::json& json, const std::string& path, Color& out);

[[noreturn]] void ThrowWrongType(const nlohmann::json& json, const std::string& path,
                                 std::string_view wanted);
// Throws for a key of `object` that `known` does not hold (nearly always a typo).
void ExpectKnownKeys(const nlohmann::json& object, const std::string& path,
                     const std::vector<std::string_view>& known);

} // namespace engine
