#pragma once

#include <cstdint>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A seedable stream of pseudo-random numbers (PCG32). The same seed gives the same draws on
// every machine and library version, so a battle replays exactly. Cheap to copy; a copy
// continues the same sequence independently.
class RandomStream {
public:
    // The whole generator state, for saving and restoring a sequence position.
    struct State {
        uint64_t state = 0;
        uint64_t increment = 0;
        bool operator==(const State&) const = default;
    };

    explicit RandomStream(int32_t seed = DefaultSeed) { InitState(seed); }

    // Restarts the sequence from seed.
    void InitState(int32_t seed);
    State state() const { return {generatorState, increment}; }
    void SetState(const State& value);

    // draws
    // Uniform over all 32-bit values.
    uint32_t NextUInt();
    // Uniform float in [0, 1], both ends included.
    float value();
    // Uniform integer in [a, b); a when b <= a.
    int32_t Range(int32_t a, int32_t b);
    // Uniform float in [a, b], both ends included (order of a and b does not matter).
    float Range(float a, float b);
    // A point inside (or on) the sphere of radius 1, uniform by volume.
    Vector3 insideUnitSphere();
    // A point inside (or on) the circle of radius 1, uniform by area.
    Vector2 insideUnitCircle();
    // A point on the sphere of radius 1, uniform by area.
    Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    Quaternion rotation();

    static constexpr int32_t DefaultSeed = 0x5EED;

private:
    uint64_t generatorState = 0;
    uint64_t increment = 1;
};

// The game's shared random generator (main thread only). Code that must not disturb the
// shared sequence owns a RandomStream instead.
class Random {
public:
    static void InitState(int32_t seed) { stream().InitState(seed); }
    static RandomStream::State state() { return stream().state(); }
    static void SetState(const RandomStream::State& value) { stream().SetState(value); }

    static float value() { return stream().value(); }
    static int32_t Range(int32_t a, int32_t b) { return stream().Range(a, b); }
    static float Range(float a, float b) { return stream().Range(a, b); }
    static Vector3 insideUnitSphere() { return stream().insideUnitSphere(); }
    static Vector2 insideUnitCircle() { return stream().insideUnitCircle(); }
    static Vector3 onUnitSphere() { return stream().onUnitSphere(); }
    static Quaternion rotation() { return stream().rotation(); }

    // The shared stream itself.
    static RandomStream& stream();
};

} // namespace engine
