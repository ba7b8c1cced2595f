/*
 * Evaluates a value over time from keys held in one vector sorted by time, and edits those keys.
 * Evaluate first maps the time into the key range through WrapTime, then finds the two
 * neighbouring keys by binary search and blends them with Hermite. The searches in Evaluate and
 * AddKey rely on the sort order, which the constructor sets up and AddKey keeps.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/Assert.h"

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    float span = k1.time - k0.time;
    // A zero span would divide by zero below, and an infinite tangent on either side of the
    // segment makes it a step that holds the left value.
    if (span <= 0.0f || std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    float s = (time - k0.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of s. With
    // flat tangents and values 0 to 10, s = 0.25 gives h01 = 0.15625 and a result of 1.5625.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) {
    // Keys with equal times are all kept, in the order given.
    std::stable_sort(keyframes.begin(), keyframes.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::WrapTime(float time) const {
    float first = keyframes.front().time;
    float last = keyframes.back().time;
    float span = last - first;
    // A time exactly on the last key counts as inside, so a looping curve still yields its last
    // value there.
    CurveWrapMode mode = time < first ? preWrapMode : (time > last ? postWrapMode : CurveWrapMode::Clamp);
    if (span <= 0.0f || mode == CurveWrapMode::Clamp) {
        return Mathf::Clamp(time, first, last);
    }
    if (mode == CurveWrapMode::Loop) {
        return first + Mathf::Repeat(time - first, span);
    }
    return first + Mathf::PingPong(time - first, span);
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) {
        return 0.0f;
    }
    if (keyframes.size() == 1) {
        return keyframes.front().value;
    }
    time = WrapTime(time);
    // Finds the first key strictly later than time, so a time exactly on a key starts the segment
    // that leaves it.
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), Keyframe(time, 0.0f), EarlierKey);
    if (next == keyframes.end()) {
        return keyframes.back().value;
    }
    if (next == keyframes.begin()) {
        return keyframes.front().value;
    }
    return Hermite(*(next - 1), *next, time);
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keyframes.begin(), keyframes.end(), key, EarlierKey);
    if (at != keyframes.end() && at->time == key.time) {
        return -1;
    }
    at = keyframes.insert(at, key);
    return static_cast<int32_t>(at - keyframes.begin());
}

int32_t AnimationCurve::MoveKey(int32_t index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        return -1;
    }
    Keyframe old = keyframes[static_cast<size_t>(index)];
    // The key comes out before the insert so that it can keep its own time without clashing with
    // itself.
    RemoveKey(index);
    int32_t placed = AddKey(key);
    if (placed < 0) {
        AddKey(old);
    }
    return placed;
}

void AnimationCurve::RemoveKey(int32_t index) {
    FPS_ASSERT(index >= 0 && index < length(), "key index in [0, length())");
    keyframes.erase(keyframes.begin() + index);
}

} // namespace engine
