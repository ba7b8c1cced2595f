#include "platform/engine/math/Random.h"

#include <algorithm>

namespace engine {

namespace {

constexpr uint64_t Multiplier = 6364136223846793005ULL;
// Stream selector; any odd increment is a valid PCG stream.
constexpr uint64_t StreamIncrement = (0xDA3E39CB94B95BDBULL << 1) | 1U;

} // namespace

void RandomStream::InitState(int32_t seed) {
    generatorState = 0;
    increment = StreamIncrement;
    NextUInt();
    generatorState += static_cast<uint64_t>(static_cast<uint32_t>(seed));
    NextUInt();
}

void RandomStream::SetState(const State& value) {
    generatorState = value.state;
    increment = value.increment | 1U; // the increment must stay odd
}

uint32_t RandomStream::NextUInt() {
    uint64_t old = generatorState;
    generatorState = old * Multiplier + increment;
    auto xorShifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    auto rotation = static_cast<uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

float RandomStream::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8U) / 16777215.0f;
}

int32_t RandomStream::Range(int32_t a, int32_t b) {
    if (b <= a) {
        return a;
    }
    auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // Reject the low values that would make the modulo uneven.
    uint32_t threshold = (0U - span) % span;
    uint32_t r = NextUInt();
    while (r < threshold) {
        r = NextUInt();
    }
    return static_cast<int32_t>(static_cast<int64_t>(a) + r % span);
}

float RandomStream::Range(float a, float b) {
    float t = value();
    // Exact at both ends; the clamp keeps rounding from stepping outside.
    float r = a * (1.0f - t) + b * t;
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

Vector3 RandomStream::insideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector2 RandomStream::insideUnitCircle() {
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomStream::onUnitSphere() {
    while (true) {
        Vector3 p = insideUnitSphere();
        float sqr = p.sqrMagnitude();
        // Points near the centre have too little precision in their direction.
        if (sqr > 1e-4f) {
            return p / std::sqrt(sqr);
        }
    }
}

Quaternion RandomStream::rotation() {
    // Uniform over the rotation group from three uniform draws.
    float u1 = value();
    float u2 = value() * 2.0f * Mathf::PI;
    float u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

RandomStream& Random::stream() {
    static RandomStream shared;
    return shared;
}

} // namespace engine
