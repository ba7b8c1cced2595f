/*
 * Checks clip lengths and enters clips in Resources as factories that build an AudioClip from a
 * name and a length. A JSON list is parsed and checked in full first, then handed entry by entry
 * to the single-clip path, which checks the length again.
 */
#include "platform/engine/audio/AudioClip.h"

#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/JsonParse.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {

void CheckLength(float seconds, const std::string& where) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        throw AudioClipError(where + ": clip length must be a number of seconds > 0");
    }
}

} // namespace

void AudioClip::Register(std::string path, float lengthSeconds) {
    CheckLength(lengthSeconds, "audio clip '" + path + "'");
    // The name is cut out before the path is moved away: "Sound/Shot" gives "Shot", and a path
    // without a slash is its own name.
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Resources::Register(std::move(path), [name = std::move(name), lengthSeconds] {
        return Ref<Object>(MakeRef<AudioClip>(name, lengthSeconds));
    });
}

void AudioClip::RegisterList(std::string_view json, const std::string& sourceName) {
    nlohmann::json document;
    try {
        document = ParseJson(json, sourceName);
    } catch (const JsonParseError& error) {
        throw AudioClipError(sourceName + ": not valid JSON (" + error.jsonPath() + ": " + error.reason() +
                             ")");
    }
    if (!document.is_object()) {
        throw AudioClipError(sourceName + ": expected an object of clip paths and lengths");
    }
    std::vector<std::pair<std::string, float>> clips;
    for (const auto& [path, value] : document.items()) {
        std::string where = sourceName + ": clip '" + path + "'";
        if (!value.is_number()) {
            throw AudioClipError(where + ": length must be a number of seconds");
        }
        clips.emplace_back(path, value.get<float>());
        // Checked after the narrowing to float, so a number too small for a float, such as 1e-60,
        // has become 0 and is refused.
        CheckLength(clips.back().second, where);
    }
    for (auto& [path, seconds] : clips) {
        Register(std::move(path), seconds);
    }
}

} // namespace engine
