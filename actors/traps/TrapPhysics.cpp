/*
 * Times a physics fall with the body's kinematic flag as its state: while the body is kinematic,
 * the next Process call starts a new run.
 */
#include "actors/traps/TrapPhysics.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"

namespace game {

void TrapPhysics::OnEnable() {
    body = GetComponent<engine::Rigidbody>();
    if (body) {
        body->SetIsKinematic(true);
    }
    originalPos = transform()->position();
    originalRot = transform()->rotation();
}

bool TrapPhysics::Process() {
    if (!body) {
        return false;
    }
    // The starting call also counts down: with duration 0.5 and frames of 0.2 s, finishTime goes
    // 0.3, 0.1, -0.1 and the third call returns true.
    if (body->isKinematic()) {
        body->SetIsKinematic(false);
        finishTime = duration;
    }
    if (duration == 0.0f) {
        return true;
    }
    finishTime -= engine::Time::deltaTime();
    if (finishTime > 0.0f) {
        return false;
    }
    if (playMode == TrapPlayMode::Loop) {
        ResetMechanism();
    }
    return true;
}

void TrapPhysics::ResetMechanism() {
    if (body) {
        body->SetIsKinematic(true);
    }
    transform()->SetPositionAndRotation(originalPos, originalRot);
}

} // namespace game
