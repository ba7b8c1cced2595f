#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace engine {

enum class WrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A named clip of the legacy animation component: its length, how it wraps, its events.
struct AnimationClip {
    std::string name;
    float length = 1.0f; // seconds
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events; // `time` in seconds here, as clip events are authored

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&AnimationClip::name>("name"), Field<&AnimationClip::length>("length"),
                          Field<&AnimationClip::wrapMode>("wrapMode"),
                          Field<&AnimationClip::events>("events")};
    }
};

// The play state of one clip on one Animation component.
struct AnimationState {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    float time = 0.0f; // seconds since the clip started (keeps growing while it loops)
    float speed = 1.0f;
    bool enabled = false; // playing

    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
    void SetNormalizedTime(float value) { time = value * length; }
};

// The legacy clip player: named clips that play, loop or stop by their wrap mode. Playing clips
// advance in the frame's animation step by scaled time; a screen that must animate while the game
// is paused drives a clip's time itself (real time) and calls Sample. Events fire as their time
// is crossed, on this object's components (AnimationEventRegistry).
class Animation : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;

    // clips
    void AddClip(const AnimationClip& clip);
    // Every clip in the order added; SetClips replaces them (and a default no longer among them).
    std::vector<AnimationClip> clips() const;
    void SetClips(const std::vector<AnimationClip>& list);
    // The clip played by Play() without a name (the first added unless set).
    const std::string& defaultClip() const { return defaultName; }
    void SetDefaultClip(std::string name) { defaultName = std::move(name); }
    int GetClipCount() const { return static_cast<int>(states.size()); }
    // Null for an unknown name.
    AnimationState* operator[](const std::string& name);

    // playing
    // Starts the clip from its start and stops the others; false (and a log line) when unknown.
    bool Play(const std::string& name);
    bool Play() { return Play(defaultName); }
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Applies the clips' current times now: fires the events crossed since the last sample or step.
    void Sample();
    // Advances playing clips by `deltaTime` seconds; the frame calls it for live components.
    void Advance(float deltaTime);
    // The frame's legacy animation step: every live player, in the order they went live.
    static void AdvanceLive();

    void OnEnable() override;
    void OnDisable() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Property<&Animation::clips, &Animation::SetClips>("clips"),
                          Property<&Animation::defaultClip, &Animation::SetDefaultClip>("defaultClip")};
    }

private:
    struct Entry {
        AnimationClip clip;
        AnimationState state;
        float sampledTime = 0.0f; // the time events were last fired up to
    };
    Entry* Find(const std::string& name);
    const Entry* Find(const std::string& name) const;
    void FireEvents(Entry& entry);

    std::vector<Entry> states;
    std::string defaultName;
};

} // namespace engine
