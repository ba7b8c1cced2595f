#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace engine {

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

// `count` particles at once when the cycle's time reaches `time` (seconds), once per cycle.
struct ParticleSystemBurst {
    float time = 0.0f;
    int32_t count = 1;
};

// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity; // metres per second
    float age = 0.0f; // seconds since it was emitted
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color;
};

// Emits particles from its object along the object's forward, in cycles of `main.duration`
// seconds, once or looping. It advances in the frame's render step by the frame's scaled step, so
// a time scale of 0 freezes it. Owned by its game object.
//
// States: stopped, playing, paused. A playing system emits (at `emission.rateOverTime` and at its
// bursts) until its cycle ends; a non-looping one then plays on until its last particle has died,
// so isPlaying ends once duration plus the particles' lifetime has passed (pooled effects release
// themselves on that). Particles left by Stop (or made by Emit) age and die in any state but
// paused. playOnAwake plays it each time its object becomes active; deactivating it stops it and
// clears its particles. The playback calls take `withChildren`: also every particle system on the
// active objects below this one.
//
// With collision on, each step casts one ray per live particle along its move, against the
// colliders (not triggers) on the `collidesWith` layers; a particle that meets one dies at the
// hit, and once the step is done the behaviours on this object that override OnParticleCollision
// hear of each hit with the object hit, in the particles' order. So a step casts at most
// maxParticles rays, and a warm system allocates nothing for it.
class ParticleSystem : public Behaviour {
public:
    // The shortest cycle; a shorter duration is reported at Play and this is used.
    static constexpr float MinimumDuration = 0.05f;

    struct MainModule {
        float duration = 5.0f; // seconds per cycle
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5.0f; // seconds
        float startSpeed = 5.0f;    // metres per second, along the object's forward
        float startSize = 1.0f;     // metres
        Color startColor = Color::white();
        int32_t maxParticles = 1000; // emission waits while this many are alive
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f; // particles per second
        std::vector<ParticleSystemBurst> bursts;
    };
    struct CollisionModule {
        bool enabled = false;
        int32_t collidesWith = LayerMask::Everything;
    };

    ParticleSystem() = default;
    // Settings only: the copy starts stopped with no particles.
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // settings
    MainModule main;
    EmissionModule emission;
    CollisionModule collision;

    // playback
    // Starts a stopped system from the beginning of its cycle, resumes a paused one; a playing one
    // goes on. Works on an inactive system too (it advances once active).
    void Play(bool withChildren = true);
    // Ends emission and rewinds the cycle; the particles live on or are cleared.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes the cycle and the particles.
    void Pause(bool withChildren = true);
    // Removes the live particles; the state stays.
    void Clear(bool withChildren = true);
    // Runs `seconds` of playing at once (from the start, without particles, when `restart`) and
    // leaves the system paused there.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Emits `count` particles now, in any state (within maxParticles).
    void Emit(int32_t count);

    // state
    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return state == State::Stopped; }
    // Playing and still inside an emitting cycle.
    bool isEmitting() const;
    // Playing, or with live particles (also on the systems below when asked).
    bool IsAlive(bool withChildren = true) const;
    int32_t particleCount() const { return static_cast<int32_t>(live.size()); }
    const std::vector<Particle>& particles() const { return live; }
    // Seconds into the current cycle.
    float time() const { return cycleTime; }

    // Runs `seconds` of system time (the render step calls it each frame with the scaled step).
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class Visit> void ForEachSystem(bool withChildren, Visit&& visit);
    float CycleLength() const;
    void Rewind();
    void RunCycle(float seconds);
    // Ages and moves the live particles; with collision on, one that meets a collider dies there
    // and the object hit is noted for SendCollisions.
    void MoveParticles(float seconds);
    void SendCollisions();
    // Emission for the cycle span [from, to), which ends `after` seconds before the step does.
    void EmitOver(float from, float to, float after);
    bool isFull() const;
    void Spawn(float age);

    State state = State::Stopped;
    float cycleTime = 0.0f;
    float rateCarry = 0.0f; // the fraction of a particle the rate owes
    std::vector<Particle> live;
    Vector3 emitOrigin; // where and which way this step emits (world space)
    Vector3 emitDirection;
    std::vector<Ref<GameObject>> hits; // this step's particle collisions, in order
};

} // namespace engine
