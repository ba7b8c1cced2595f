#pragma once

#include <cstdint>

#include "platform/engine/core/FieldList.h"

namespace game {

// The shot intervals of a rifle with a switchable three-round burst. Both intervals follow the
// same speed-up (upgrades and buffs): the burst interval is derived from the definition's with
// the divisor that scaled the normal one, whenever either the divisor or the mode changes.
class BurstFireTimes {
public:
    BurstFireTimes(float normalFireTime, float burstFireTime);

    // The fire-time divisor: attack-speed percent + shot-speed scale + 1.
    void SetSpeedDivisor(float divisor);
    void SetBurst(bool on) { burst = on; }
    bool IsBurst() const { return burst; }
    // The interval in force: from one burst to the next in burst mode, else between shots.
    float FireTime() const { return (burst ? burstFireTime : normalFireTime) / divisor; }
    float ScaledNormalFireTime() const { return normalFireTime / divisor; }

private:
    float normalFireTime;
    float burstFireTime;
    float divisor = 1.0f;
    bool burst = false;
};

// The rounds of one burst: round 1 with the trigger, rounds 2 and 3 each `roundInterval`
// later, counted in frame time.
class BurstSequence {
public:
    explicit BurstSequence(float roundInterval) : roundInterval(roundInterval) {}

    // Round 1 leaves now.
    void Start();
    // One frame: answers whether a further round leaves in it.
    bool Step(float frameTime);
    bool IsRunning() const { return shooted; }
    // The burst's last fired round, 1 to 3.
    int32_t Round() const { return threeAmmoIndex; }

private:
    float roundInterval;
    float currentTime = 0.0f;
    int32_t threeAmmoIndex = 0;
    bool shooted = false;
};

// The carried and fixed gatlings' spin: it winds up while Fire is held and down when released,
// eased quadratically, and allows fire only at `fireSpeed` or more.
class GatlingSpin {
public:
    float inSpeed = 1.5f;
    float outSpeed = 2.0f;
    float maxSpeed = 3.0f;
    float fireSpeed = 2.0f;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&GatlingSpin::inSpeed>("inSpeed"), Field<&GatlingSpin::outSpeed>("outSpeed"),
                          Field<&GatlingSpin::maxSpeed>("maxSpeed"),
                          Field<&GatlingSpin::fireSpeed>("fireSpeed")};
    }

    void Reset() { speedDt = speed = 0.0f; }
    void Step(float frameTime, bool pressed);
    float Speed() const { return speed; }
    float Progress() const { return speedDt; }
    bool CanShoot() const { return speed >= fireSpeed; }

private:
    float speedDt = 0.0f;
    float speed = 0.0f;
};

} // namespace game
