/*
 * Builds a tree of groups from code or JSON and turns their dB volumes into linear gains. Groups
 * point up to their parent, so paths and gains are found by walking from a group to its root.
 * Parameters are kept by name and push their value into the group they drive; a gain is worked out
 * afresh on each call, so a new volume counts at once. Parse goes through the same AddGroup and
 * ExposeParameter calls as code does, groups first because parameters refer to them.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/system/JsonParse.h"
#include "platform/engine/system/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

float DecibelToLinear(float db) {
    // Treated as silence: the formula alone would give 0.0001 at -80 dB and never reach 0.
    if (db <= -80.0f) {
        return 0.0f;
    }
    return std::pow(10.0f, db / 20.0f);
}

std::string AudioMixerGroup::path() const {
    return above ? above->path() + "/" + name() : name();
}

float AudioMixerGroup::linearGain() const {
    float gain = DecibelToLinear(volumeDb);
    // Linear factors multiply where dB would add: -20 dB under a parent at -20 dB gives 0.1 * 0.1
    // = 0.01. One group at -80 dB or below silences everything under it.
    return above ? gain * above->linearGain() : gain;
}

Ref<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, const Ref<AudioMixerGroup>& parent) {
    // Needs a mixer already owned by a shared pointer, so this cannot be called from the
    // constructor. The group keeps it weakly, because the mixer owns its groups and a strong link
    // back would keep both alive forever.
    std::weak_ptr<AudioMixer> self = std::static_pointer_cast<AudioMixer>(shared_from_this());
    auto group = MakeRef<AudioMixerGroup>(name, self, parent);
    groupList.push_back(group);
    return group;
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultDb,
                                 const Ref<AudioMixerGroup>& group) {
    // Exposing a name again replaces the earlier parameter, and the default overwrites whatever
    // volume the group had.
    parameters[name] = Parameter{defaultDb, defaultDb, group};
    if (group) {
        group->volumeDb = defaultDb;
    }
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<Ref<AudioMixerGroup>> found;
    for (const Ref<AudioMixerGroup>& group : groupList) {
        if (group->path().starts_with(subPath)) {
            found.push_back(group);
        }
    }
    return found;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto found = parameters.find(name);
    if (found == parameters.end()) {
        Log::Error("AudioMixer '" + this->name() + "': no exposed parameter '" + name + "'");
        return false;
    }
    // Refused before anything is stored, as NaN would pass through linearGain to the groups below.
    if (std::isnan(value)) {
        Log::Error("AudioMixer '" + this->name() + "': '" + name +
                   "' set to a value that is not a number; kept");
        return false;
    }
    found->second.value = value;
    if (found->second.group) {
        found->second.group->volumeDb = value;
    }
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto found = parameters.find(name);
    if (found == parameters.end()) {
        Log::Error("AudioMixer '" + this->name() + "': no exposed parameter '" + name + "'");
        return false;
    }
    value = found->second.value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto found = parameters.find(name);
    // An unknown name answers false here without the log entry SetFloat would write.
    return found != parameters.end() && SetFloat(name, found->second.defaultDb);
}

namespace {

nlohmann::json ParseDocument(std::string_view json, const std::string& sourceName) {
    try {
        return ParseJson(json, sourceName);
    } catch (const JsonParseError& error) {
        throw AudioMixerError(sourceName + ": not valid JSON (" + error.jsonPath() + ": " + error.reason() +
                              ")");
    }
}

// The named entry's "name" string, or an error naming the entry.
std::string EntryName(const nlohmann::json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        throw AudioMixerError(where + ": expected an object with a \"name\" string");
    }
    return entry["name"].get<std::string>();
}

// The group named by the entry's `key`, or an error when it names none.
Ref<AudioMixerGroup> ReferencedGroup(const AudioMixer& mixer, const nlohmann::json& entry, const char* key,
                                     const std::string& where, const char* problem) {
    if (!entry.contains(key)) {
        return nullptr;
    }
    std::string groupName = entry[key].is_string() ? entry[key].get<std::string>() : "";
    // Compares bare names, not paths; when names repeat, the first group added wins.
    for (const Ref<AudioMixerGroup>& group : mixer.groups()) {
        if (group->name() == groupName) {
            return group;
        }
    }
    throw AudioMixerError(where + ": " + key + " '" + groupName + "' " + problem);
}

} // namespace

Ref<AudioMixer> AudioMixer::Parse(std::string_view json, const std::string& name,
                                  const std::string& sourceName) {
    nlohmann::json document = ParseDocument(json, sourceName);
    if (!document.is_object() || !document.contains("groups") || !document["groups"].is_array()) {
        throw AudioMixerError(sourceName + ": expected an object with a \"groups\" array");
    }
    auto mixer = MakeRef<AudioMixer>(name);
    const nlohmann::json& groups = document["groups"];
    for (size_t i = 0; i < groups.size(); ++i) {
        std::string where = sourceName + ": group " + std::to_string(i);
        std::string groupName = EntryName(groups[i], where);
        // The lookup runs before the new group is added, so a parent must come earlier in the
        // array and a group cannot be its own parent.
        mixer->AddGroup(groupName,
                        ReferencedGroup(*mixer, groups[i], "parent", where, "is not an earlier group"));
    }
    const nlohmann::json exposed = document.value("exposed", nlohmann::json::array());
    if (!exposed.is_array()) {
        throw AudioMixerError(sourceName + ": \"exposed\" must be an array");
    }
    for (size_t i = 0; i < exposed.size(); ++i) {
        std::string where = sourceName + ": exposed parameter " + std::to_string(i);
        const nlohmann::json& entry = exposed[i];
        std::string parameter = EntryName(entry, where);
        Ref<AudioMixerGroup> group =
            ReferencedGroup(*mixer, entry, "group", where, "is not a group of the mixer");
        // An entry without a value starts at 0 dB, which gives the group it drives a gain of 1 of
        // its own.
        float value = 0.0f;
        if (entry.contains("value")) {
            if (!entry["value"].is_number()) {
                throw AudioMixerError(where + ": \"value\" must be a number of dB");
            }
            value = entry["value"].get<float>();
        }
        mixer->ExposeParameter(parameter, value, group);
    }
    return mixer;
}

} // namespace engine
