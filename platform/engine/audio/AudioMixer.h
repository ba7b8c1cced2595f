#pragma once

#include "platform/engine/core/Object.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A mixer description that cannot be read (names the source and the entry).
class AudioMixerError : public std::runtime_error {
public:
    explicit AudioMixerError(const std::string& what) : std::runtime_error(what) {}
};

// A bus of a mixer that sources play into. Its volume (dB, 0 = unchanged) applies to it and to
// the groups below it.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer, Ref<AudioMixerGroup> parent)
        : Object(std::move(name)), owner(std::move(mixer)), above(std::move(parent)) {}

    // The mixer it belongs to (held weakly: null once the mixer is gone).
    Ref<AudioMixer> audioMixer() const { return Ref<AudioMixer>(owner.lock()); }
    const Ref<AudioMixerGroup>& parent() const { return above; }
    // "Master/Effects/Shots".
    std::string path() const;
    float volumeDb = 0.0f;
    // The gain of this group and those above it, as a linear factor.
    float linearGain() const;

private:
    std::weak_ptr<AudioMixer> owner;
    Ref<AudioMixerGroup> above;
};

// A tree of groups with exposed parameters in dB. An exposed parameter may drive a group's
// volume. SetFloat and GetFloat on a name that is not exposed answer false (and log).
class AudioMixer : public Object {
public:
    explicit AudioMixer(std::string name) : Object(std::move(name)) {}

    // building (content loading)
    Ref<AudioMixerGroup> AddGroup(const std::string& name, const Ref<AudioMixerGroup>& parent = nullptr);
    // `group` null: a parameter that drives nothing but can be read back.
    void ExposeParameter(const std::string& name, float defaultDb,
                         const Ref<AudioMixerGroup>& group = nullptr);
    // From JSON: {"groups": [{"name": "Master"}, {"name": "Shots", "parent": "Master"}],
    //             "exposed": [{"name": "AudioEffectVolume", "group": "Master", "value": 0}]}
    static Ref<AudioMixer> Parse(std::string_view json, const std::string& name,
                                 const std::string& sourceName);

    // groups
    const std::vector<Ref<AudioMixerGroup>>& groups() const { return groupList; }
    // Groups whose path starts with `subPath` ("Master" finds Master and all below), tree order.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // exposed parameters
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    // Back to the authored value.
    bool ClearFloat(const std::string& name);

private:
    struct Parameter {
        float defaultDb = 0.0f;
        float value = 0.0f;
        Ref<AudioMixerGroup> group;
    };
    std::vector<Ref<AudioMixerGroup>> groupList;
    std::map<std::string, Parameter, std::less<>> parameters;
};

// dB to a linear factor: 0 dB -> 1, -20 dB -> 0.1; -80 dB and below -> 0.
float DecibelToLinear(float db);

} // namespace engine
