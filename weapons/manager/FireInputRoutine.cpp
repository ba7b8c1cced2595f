/*
 * Turns the Fire button into attack calls on the port, one mode per Step. The port holds the
 * button and attack state; the only state kept here is the ray countdown, which moves only in
 * steps that reach RayDue.
 */
#include "weapons/manager/FireInputRoutine.h"

namespace game {

void FireInputRoutine::Step(FPSFireInputMode mode, FireInputPort& port) {
    switch (mode) {
    case FPSFireInputMode::Touch:
        Touch(port);
        break;
    case FPSFireInputMode::TouchUp:
        TouchUp(port);
        break;
    case FPSFireInputMode::TouchAndAim:
        TouchAndAim(port, false);
        break;
    case FPSFireInputMode::TouchAndAimCloseScope:
        TouchAndAim(port, true);
        break;
    }
}

bool FireInputRoutine::RayDue() {
    // With a duration of 1 restarted at 1, the calls count 0 (not due), then -1 (due, back to 1),
    // so every second call is due.
    checkAutoFireDt -= 1;
    if (checkAutoFireDt >= 0) {
        return false;
    }
    checkAutoFireDt = checkFrameDuration;
    return true;
}

void FireInputRoutine::Touch(FireInputPort& port) {
    if (port.CanAutoAttack() && port.AutoFireSwitch()) {
        if (RayDue()) {
            port.SetFireDown(port.CastAutoFireRay());
        }
    } else {
        // The answer is dropped on purpose: the cast still refreshes the aim-target flag.
        port.CastAutoFireRay();
    }
    if (port.FireDown() && port.CanAttack()) {
        port.Attack();
    } else {
        port.StopAttack();
    }
}

void FireInputRoutine::TouchUp(FireInputPort& port) {
    if (port.FireDown()) {
        if (port.CanAttack()) {
            port.AttackBegin();
        } else {
            port.StopAttack();
        }
        return;
    }
    // AttackEnd comes last, because this test still needs the begun state left by the held frames.
    if (port.IsAttackBegin() && !port.IsCancelAttack() && port.CanAttack()) {
        port.Attack();
    } else {
        port.StopAttack();
    }
    port.AttackEnd();
}

void FireInputRoutine::TouchAndAim(FireInputPort& port, bool closeScope) {
    if (!port.FireDown()) {
        port.AttackEnd();
        port.StopAttack();
        return;
    }
    // Counted before the CanAttack test, so the countdown keeps running while the weapon is not
    // ready.
    bool rayDue = RayDue();
    if (!port.CanAttack()) {
        port.StopAttack();
        return;
    }
    port.AttackBegin();
    if (rayDue && port.CastAutoFireRay()) {
        port.Attack();
        if (closeScope) {
            port.AttackEnd();
        }
    }
}

} // namespace game
