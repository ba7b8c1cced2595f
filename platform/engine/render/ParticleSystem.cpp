/*
 * Simulates particles on the CPU: each step moves and ages the live ones, drops the dead, emits
 * new ones for the time that passed and then reports collisions. Enabling registers the system
 * with RenderSystem, whose render step calls Advance; playback calls only change the state, the
 * cycle clock and the particle list. RunCycle cuts a step into spans at cycle ends, and EmitOver
 * fills each span, giving every particle the age it has at the step's end, so the result depends
 * little on the frame rate.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

// A bound on the particles one span may owe (a runaway rate), far above any maxParticles.
constexpr double MaxOwed = 1e9;
// Metres a particle's cast reaches past its move: a move that ends exactly on a surface meets it
// (the next cast would start on the surface, and a cast does not report what it starts in).
constexpr float CastSkin = 1e-3f;

} // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main(other.main), emission(other.emission), collision(other.collision) {}

// RenderSystem lists systems by raw pointer, so this one must leave the list before its memory
// goes.
ParticleSystem::~ParticleSystem() {
    RenderSystem::Remove(*this);
}

void ParticleSystem::OnEnable() {
    RenderSystem::Add(*this);
    if (main.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    RenderSystem::Remove(*this);
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

// This system first, then those on the active objects below it.
template <class Visit> void ParticleSystem::ForEachSystem(bool withChildren, Visit&& visit) {
    visit(*this);
    if (!withChildren) {
        return;
    }
    for (const Ref<ParticleSystem>& each : GetComponentsInChildren<ParticleSystem>()) {
        // The list can include this system itself; a second visit would, for example, make
        // Simulate advance it twice.
        if (each.get() != this) {
            visit(*each);
        }
    }
}

// playback

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.state == State::Playing) {
            return;
        }
        // Written as a negated comparison so that a NaN duration is reported too.
        if (!(system.main.duration >= MinimumDuration)) {
            Log::Error("ParticleSystem on '" + system.name() + "': duration " +
                       std::to_string(system.main.duration) + " s is below " +
                       std::to_string(MinimumDuration) + " s; playing cycles of " +
                       std::to_string(MinimumDuration) + " s");
        }
        // Only a stopped system rewinds; a paused one keeps its cycle time and its owed fraction.
        if (system.state == State::Stopped) {
            system.Rewind();
        }
        system.state = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        system.state = State::Stopped;
        system.Rewind();
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system.live.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.state = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.live.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.Rewind();
            system.live.clear();
        }
        // Advance ignores a paused system and emits only for a playing one, so the state is set
        // before the call. Pausing afterwards also overrides a stop reached during the run.
        system.state = State::Playing;
        system.Advance(seconds);
        system.state = State::Paused;
    });
}

void ParticleSystem::Emit(int32_t count) {
    const Transform& t = *transform();
    // The origin and direction are otherwise refreshed only in RunCycle, so a stopped or paused
    // system would emit from an old place.
    emitOrigin = t.position();
    emitDirection = t.forward();
    for (int32_t i = 0; i < count; ++i) {
        Spawn(0.0f);
    }
}

// state

bool ParticleSystem::isEmitting() const {
    return state == State::Playing && emission.enabled && (main.loop || cycleTime < CycleLength());
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state == State::Playing || !live.empty()) {
        return true;
    }
    if (!withChildren) {
        return false;
    }
    for (const Ref<ParticleSystem>& each : GetComponentsInChildren<ParticleSystem>()) {
        if (each.get() != this && each->IsAlive(false)) {
            return true;
        }
    }
    return false;
}

// simulation

float ParticleSystem::CycleLength() const {
    // The result is positive even for a zero, negative or NaN duration, which the loop in RunCycle
    // needs to make progress.
    return main.duration >= MinimumDuration ? main.duration : MinimumDuration;
}

void ParticleSystem::Rewind() {
    cycleTime = 0.0f;
    rateCarry = 0.0f;
}

void ParticleSystem::Advance(float seconds) {
    if (state == State::Paused || !(seconds > 0.0f)) {
        return;
    }
    // Moving comes before emission because new particles are born with their age and travel up to
    // the step's end; moving them as well would count that time twice. Erasing in between frees
    // places under maxParticles.
    MoveParticles(seconds);
    std::erase_if(live, [](const Particle& p) { return p.age >= p.startLifetime; });
    if (state == State::Playing) {
        RunCycle(seconds);
    }
    SendCollisions();
}

void ParticleSystem::MoveParticles(float seconds) {
    for (Particle& p : live) {
        const Vector3 step = p.velocity * seconds;
        const float length = step.magnitude();
        RaycastHit hit;
        if (collision.enabled && length > 0.0f &&
            Physics::Raycast(p.position, step, hit, length + CastSkin, collision.collidesWith,
                             QueryTriggerInteraction::Ignore)) {
            p.position = hit.point;
            // Reaching its lifetime makes the erase in Advance remove it in this same step.
            p.age = p.startLifetime; // it dies where it hit
            hits.push_back(hit.gameObject());
            continue;
        }
        p.age += seconds;
        p.position += step;
    }
}

// Hits are told after the step, so a receiver may stop, clear or destroy this system; each hit is
// told to the receivers still live then.
void ParticleSystem::SendCollisions() {
    if (hits.empty()) {
        return;
    }
    auto told = ScratchLists<Ref<GameObject>>::Shared().Take();
    // The hits leave the member before any callback runs, so a receiver that calls Simulate on
    // this system does not disturb the list being walked.
    std::swap(*told, hits); // the lists trade buffers, so both stay warm
    auto lease = ScratchLists<Ref<Component>>::Shared().Take();
    std::vector<Ref<Component>>& receivers = *lease; // a callback may add or remove components
    for (const Ref<GameObject>& other : *told) {
        if (!other || !isActiveAndEnabled()) {
            continue;
        }
        // Copied afresh for each hit, so a component that one callback adds can hear the next hit.
        receivers.assign(owner().components().begin(), owner().components().end());
        for (const Ref<Component>& component : receivers) {
            Behaviour* behaviour = component ? component->AsBehaviour() : nullptr;
            if (behaviour != nullptr && behaviour->HearsParticleCollisions() &&
                behaviour->isActiveAndEnabled() && other) {
                Guarded("OnParticleCollision", behaviour, [&] { behaviour->OnParticleCollision(*other); });
            }
        }
        receivers.clear();
    }
}

// Advances the cycle by `seconds`, emitting over it; a non-looping cycle that has ended and left
// no particle stops the system.
void ParticleSystem::RunCycle(float seconds) {
    const Transform& t = *transform();
    emitOrigin = t.position();
    emitDirection = t.forward();
    const float length = CycleLength();
    float remaining = seconds;
    while (remaining > 0.0f) {
        // With a 5 s looping cycle at 4.9 s, a step of 0.3 s emits over [4.9, 5) with 0.2 s left
        // after it, then wraps and emits over [0, 0.2).
        if (cycleTime >= length) {
            if (!main.loop) {
                break;
            }
            cycleTime = 0.0f;
        }
        if (remaining <= length - cycleTime) {
            EmitOver(cycleTime, cycleTime + remaining, 0.0f);
            cycleTime += remaining;
            remaining = 0.0f;
        } else {
            remaining -= length - cycleTime;
            EmitOver(cycleTime, length, remaining);
            cycleTime = length; // exactly, so the next pass starts a new cycle
        }
    }
    // The clock stays at the cycle's end while the last particles live out; Play rewinds it once
    // the system has stopped.
    if (!main.loop && cycleTime >= length && live.empty()) {
        state = State::Stopped;
    }
}

void ParticleSystem::EmitOver(float from, float to, float after) {
    if (!emission.enabled) {
        return;
    }
    std::vector<ParticleSystemBurst> due;
    for (const ParticleSystemBurst& burst : emission.bursts) {
        // The half-open span makes a burst on a boundary fire once, in the later span. One timed
        // at or past the cycle length falls in no span.
        if (burst.time >= from && burst.time < to) {
            due.push_back(burst);
        }
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    size_t nextBurst = 0;
    auto ageAt = [&](float at) { return (to - at) + after; };
    // Bursts are merged with the rate's particles in time order, so when room runs short the
    // earlier emission gets it. A burst cut off by a full system is passed over, not kept for
    // later.
    auto burstsUpTo = [&](float at) {
        for (; nextBurst < due.size() && due[nextBurst].time <= at; ++nextBurst) {
            for (int32_t i = 0; i < due[nextBurst].count && !isFull(); ++i) {
                Spawn(ageAt(due[nextBurst].time));
            }
        }
    };

    const float rate = emission.rateOverTime > 0.0f ? emission.rateOverTime : 0.0f;
    if (rate > 0.0f) {
        // The k-th particle owed in this span is emitted at from + (k - carry) / rate.
        const float carry = rateCarry;
        // With rate 10, carry 0.5 and a span of 0.25 s, 3 particles are owed, at 0.05, 0.15 and
        // 0.25 s into it, and the new carry is 0.
        const double owed = std::min(carry + static_cast<double>(rate) * (to - from), MaxOwed);
        const auto count = static_cast<int64_t>(std::floor(owed));
        rateCarry = static_cast<float>(owed - static_cast<double>(count));
        // Those emitted more than a lifetime before the step's end are dead already.
        const double firstAlive =
            std::floor((static_cast<double>(to) + after - main.startLifetime - from) * rate + carry) + 1.0;
        // With rate 10, no carry, a lifetime of 1 s and one 3 s span, this starts at k = 21: the
        // 20th would be exactly 1 s old. The cap at owed + 1 keeps the cast in range and leaves
        // the loop empty when none survive.
        const int64_t first = firstAlive > 1.0 ? static_cast<int64_t>(std::min(firstAlive, owed + 1.0)) : 1;
        for (int64_t k = first; k <= count && !isFull(); ++k) {
            float at = from + static_cast<float>((static_cast<double>(k) - carry) / rate);
            burstsUpTo(at);
            Spawn(ageAt(at));
        }
    }
    // Fires the bursts after the last rate particle, or all due ones when the rate is 0.
    burstsUpTo(to);
}

bool ParticleSystem::isFull() const {
    // A negative maxParticles counts as 0, so nothing is emitted.
    return static_cast<int64_t>(live.size()) >= std::max<int64_t>(0, main.maxParticles);
}

void ParticleSystem::Spawn(float age) {
    if (isFull() || age >= main.startLifetime) {
        return;
    }
    Particle p;
    p.velocity = emitDirection * main.startSpeed;
    // Places the particle where its age has already taken it: at speed 5 and age 0.2 it starts 1 m
    // ahead of the origin.
    p.position = emitOrigin + p.velocity * age;
    p.age = age;
    // Lifetime, size and colour are copied at birth, so later changes to main affect only new
    // particles.
    p.startLifetime = main.startLifetime;
    p.size = main.startSize;
    p.color = main.startColor;
    live.push_back(p);
}

} // namespace engine
