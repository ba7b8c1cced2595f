#pragma once

#include <cstdint>

#include "data/enums/FPSFireInputMode.h"

namespace game {

// What the per-frame fire input reads and drives: the Fire button of the input record, the
// current weapon's attack properties and relay, and the auto-fire ray.
class FireInputPort {
public:
    virtual ~FireInputPort() = default;

    virtual bool FireDown() const = 0;
    virtual void SetFireDown(bool down) = 0;
    virtual bool AutoFireSwitch() const = 0; // the player's automatic-fire setting
    virtual bool CanAutoAttack() const = 0;  // the weapon allows automatic fire
    // Casts the auto-fire ray: answers whether it rests on a target (and records that answer
    // as the battle's aim-target flag).
    virtual bool CastAutoFireRay() = 0;

    virtual bool CanAttack() const = 0;
    virtual bool IsAttackBegin() const = 0;
    virtual bool IsCancelAttack() const = 0;
    virtual void Attack() = 0;
    virtual void StopAttack() = 0;
    virtual void AttackBegin() = 0;
    virtual void AttackEnd() = 0;
};

// The weapon manager's once-a-frame reading of the Fire button by the weapon's fire-input
// mode: touch (fires while held), release (fires when the finger lifts, unless cancelled) and
// aim (fires at a target under the crosshair while held). The auto-fire ray runs once every
// `checkFrameDuration` + 1 frames.
class FireInputRoutine {
public:
    explicit FireInputRoutine(int32_t checkFrameDuration = 1) : checkFrameDuration(checkFrameDuration) {}

    // Restarts the ray countdown (the manager's activation).
    void Restart() { checkAutoFireDt = checkFrameDuration; }
    void Step(FPSFireInputMode mode, FireInputPort& port);

private:
    void Touch(FireInputPort& port);
    void TouchUp(FireInputPort& port);
    void TouchAndAim(FireInputPort& port, bool closeScope);
    // Counts one frame down; answers whether the ray is due (and restarts the countdown).
    bool RayDue();

    int32_t checkFrameDuration;
    int32_t checkAutoFireDt = 0;
};

} // namespace game
