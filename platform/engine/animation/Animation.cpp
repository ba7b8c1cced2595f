/*
 * Plays named clips by keeping a time for each and firing the events that time passes. AdvanceLive
 * drives the enabled players from a list kept up to date by OnEnable, OnDisable and the
 * destructor. Advance moves a clip's time, applies its wrap mode and calls FireEvents; Sample
 * calls FireEvents without moving the time. FireEvents works from the gap between sampledTime, the
 * point reached before, and the current time, so Play must set both for a fresh start.
 */
#include "platform/engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

std::vector<Animation*>& LivePlayers() {
    static std::vector<Animation*> live;
    return live;
}

} // namespace

void Animation::AdvanceLive() {
    auto lease = ScratchLists<Ref<Animation>>::Shared().Take(); // an event may enable or destroy players
    std::vector<Ref<Animation>>& snapshot = *lease;
    for (Animation* a : LivePlayers()) {
        snapshot.push_back(Ref<Animation>::From(a));
    }
    for (const Ref<Animation>& a : snapshot) {
        // Tested at the player's turn, as an event of an earlier player may have disabled or
        // destroyed it. A player enabled meanwhile is not in the snapshot and first advances in
        // the next step.
        if (a && a->isActiveAndEnabled()) {
            Guarded("animation", a.get(), [&] { a->Advance(Time::deltaTime()); });
        }
    }
}

// The copy takes the play states and sampledTime too, so a playing clip goes on from the same
// point. It joins the live list only through its own OnEnable.
Animation::Animation(const Animation& other)
    : Behaviour(other), states(other.states), defaultName(other.defaultName) {}

Animation::~Animation() {
    // Takes the plain pointer out of LivePlayers before the object goes; it does nothing if the
    // player has already left the list.
    OnDisable();
}

void Animation::OnEnable() {
    // A second entry would advance the player twice a frame.
    if (std::find(LivePlayers().begin(), LivePlayers().end(), this) == LivePlayers().end()) {
        LivePlayers().push_back(this);
    }
}

void Animation::OnDisable() {
    auto& live = LivePlayers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::vector<AnimationClip> Animation::clips() const {
    std::vector<AnimationClip> list;
    list.reserve(states.size());
    for (const Entry& entry : states) {
        list.push_back(entry.clip);
    }
    return list;
}

void Animation::SetClips(const std::vector<AnimationClip>& list) {
    states.clear();
    // Must run before the clips are added: AddClip gives an empty default the first new clip, but
    // leaves one alone that is still set.
    if (std::none_of(list.begin(), list.end(),
                     [&](const AnimationClip& clip) { return clip.name == defaultName; })) {
        defaultName.clear();
    }
    for (const AnimationClip& clip : list) {
        AddClip(clip);
    }
}

// A clip whose name is taken replaces the old entry in place, stopped and at time 0. A new name is
// appended, which can move the vector's storage, so do not keep a pointer from operator[] across
// this call.
void Animation::AddClip(const AnimationClip& clip) {
    Entry entry{clip, {}, 0.0f};
    entry.state.name = clip.name;
    entry.state.length = clip.length;
    entry.state.wrapMode = clip.wrapMode == WrapMode::Default ? WrapMode::Once : clip.wrapMode;
    if (Entry* existing = Find(clip.name)) {
        *existing = entry;
    } else {
        states.push_back(entry);
    }
    if (defaultName.empty()) {
        defaultName = clip.name;
    }
}

Animation::Entry* Animation::Find(const std::string& name) {
    auto it =
        std::find_if(states.begin(), states.end(), [&](const Entry& e) { return e.state.name == name; });
    return it == states.end() ? nullptr : &*it;
}

const Animation::Entry* Animation::Find(const std::string& name) const {
    return const_cast<Animation*>(this)->Find(name);
}

AnimationState* Animation::operator[](const std::string& name) {
    Entry* e = Find(name);
    return e != nullptr ? &e->state : nullptr;
}

bool Animation::Play(const std::string& name) {
    Entry* entry = Find(name);
    if (entry == nullptr) {
        Log::Warning("Animation on '" + gameObject()->name() + "': no clip \"" + name + "\"");
        return false;
    }
    // The lookup comes first, so an unknown name leaves the clips that are playing alone.
    for (Entry& e : states) {
        e.state.enabled = false;
    }
    entry->state.enabled = true;
    entry->state.time = 0.0f;
    entry->sampledTime = -1e-6f; // an event at 0 fires on the first sample
    return true;
}

void Animation::Stop() {
    for (Entry& e : states) {
        e.state.enabled = false;
        e.state.time = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (Entry* e = Find(name)) {
        e->state.enabled = false;
        e->state.time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const Entry& e) { return e.state.enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const Entry* e = Find(name);
    return e != nullptr && e->state.enabled;
}

// Fires the events in the window from sampledTime (excluded) to the current time (included), so
// consecutive windows never share an event.
void Animation::FireEvents(Entry& entry) {
    float from = entry.sampledTime, to = entry.state.time;
    // Stored even when time went backwards, so a rewound clip fires its events again on the way
    // forward.
    entry.sampledTime = to;
    if (to <= from || entry.clip.events.empty()) {
        return;
    }
    bool loops = entry.state.wrapMode == WrapMode::Loop || entry.state.wrapMode == WrapMode::PingPong;
    float length = std::max(entry.clip.length, 1e-6f);
    // For a looping clip of length 2 with an event at 0.5, a step from 1.9 to 2.6 gives first =
    // floor(0.7) + 1 = 1 and last = floor(1.05) = 1, so the event fires once, at 2.5.
    for (const AnimationEvent& e : entry.clip.events) {
        // Every pass k over the event's time (one pass unless the clip loops).
        int first = loops ? static_cast<int>(std::floor((from - e.time) / length)) + 1 : 0;
        int last = loops ? static_cast<int>(std::floor((to - e.time) / length)) : 0;
        // The limit of 64 passes bounds the work when time jumps far over a very short clip.
        for (int k = std::max(first, 0); k <= last && k - first < 64; ++k) {
            float at = e.time + k * length;
            if (at > from && at <= to) {
                AnimationEventRegistry::Send(*gameObject(), e);
            }
        }
    }
}

void Animation::Sample() {
    for (Entry& e : states) {
        if (e.state.enabled) {
            FireEvents(e);
        }
    }
}

void Animation::Advance(float deltaTime) {
    for (Entry& e : states) {
        AnimationState& s = e.state;
        if (!s.enabled) {
            continue;
        }
        s.time += deltaTime * s.speed;
        bool clampsAtEnd = s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever;
        if (clampsAtEnd && s.time >= s.length) {
            s.time = s.length;
            // Must come before the rewind, or events near the end would be lost. With length 1, a
            // step of 0.1 from 0.95 is held at 1.0, and an event at 1.0 still fires.
            FireEvents(e);
            if (s.wrapMode == WrapMode::Once) {
                s.enabled = false; // a clip played once stops at its end and rewinds
                s.time = 0.0f;
                e.sampledTime = 0.0f;
            }
            // A ClampForever clip stays enabled here; further forward steps are held at the same
            // time, so FireEvents finds an empty window.
            continue;
        }
        FireEvents(e);
    }
}

} // namespace engine
