#pragma once

#include "platform/engine/core/Object.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A clip list that cannot be read (names the source and the entry).
class AudioClipError : public std::runtime_error {
public:
    explicit AudioClipError(const std::string& what) : std::runtime_error(what) {}
};

// A sound asset as the headless engine needs it: its name and length in seconds. Loaded through
// Resources by its path ("Sound/Shot"); the window front end maps names to sound files.
class AudioClip : public Object {
public:
    AudioClip(std::string name, float lengthSeconds) : Object(std::move(name)), seconds(lengthSeconds) {}

    float length() const { return seconds; }
    int32_t frequency() const { return 44100; }
    int32_t samples() const { return static_cast<int32_t>(seconds * 44100.0f); }

    // Registers a clip at the resource path, named after the path's last part. A length that is
    // not a positive number is refused with an AudioClipError.
    static void Register(std::string path, float lengthSeconds);
    // Registers every entry of a JSON object {"Sound/Shot": 0.4, ...} (path to seconds);
    // `sourceName` names the text in errors. Nothing is registered when an entry is bad.
    static void RegisterList(std::string_view json, const std::string& sourceName);

private:
    float seconds;
};

} // namespace engine
