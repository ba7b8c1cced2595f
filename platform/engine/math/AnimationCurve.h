#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One point of a curve: the value at time, with the slopes arriving (in) and leaving (out).
// An infinite out tangent holds the value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

// What a curve does before its first key and after its last.
enum class CurveWrapMode : int32_t { Clamp = 0, Loop = 1, PingPong = 2 };

// A value over time from keyframes, cubic Hermite between keys (straight lines when the
// tangents are the slopes between keys, as Linear builds them). Keys stay sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at time; 0 for a curve without keys.
    float Evaluate(float time) const;

    // keys
    // Inserts in time order; returns the index, or -1 when a key at that time already exists.
    int32_t AddKey(const Keyframe& key);
    int32_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key index (re-sorting); returns its new index, or -1 for a bad index or a clash.
    int32_t MoveKey(int32_t index, const Keyframe& key);
    // index must be in [0, length()).
    void RemoveKey(int32_t index);
    const std::vector<Keyframe>& keys() const { return keyframes; }
    int32_t length() const { return static_cast<int32_t>(keyframes.size()); }
    const Keyframe& operator[](int32_t index) const { return keyframes.at(static_cast<size_t>(index)); }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> keyframes;
};

} // namespace engine
