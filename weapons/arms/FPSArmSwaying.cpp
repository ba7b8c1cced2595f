/*
 * Sways the arm carrier with two springs. Each frame LateUpdate collects look drag and body motion
 * for Sway, which turns them into forces on the springs and then steps both once. m_LookInput and
 * m_SwayVel carry values between those steps, so the order matters. SetActive takes the carrier's
 * current pose as the point the springs return to.
 */
#include "weapons/arms/FPSArmSwaying.h"

#include <cmath>

#include "battle/player/FPSController.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

// Limits each axis by itself, so the direction can change: with a limit of 25, (30, 0, 10) becomes
// (25, 0, 10).
Vector3 ClampAxes(const Vector3& v, float limit) {
    return {Mathf::Clamp(v.x, -limit, limit), Mathf::Clamp(v.y, -limit, limit),
            Mathf::Clamp(v.z, -limit, limit)};
}

} // namespace

// Gives 1 for a frame of 1/30 s and 0.5 for one of 1/60 s.
float FPSArmSwaying::Delta() {
    return engine::Time::deltaTime() * 30.0f;
}

void FPSArmSwaying::LateUpdate() {
    if (!updateAble) {
        return;
    }
    // A missing reference counts as no drag, no velocity and not grounded; the shake still runs.
    Sway(fpsController ? fpsController->mouseLook.LookAxis : engine::Vector2{},
         Controller ? Controller->velocity() : Vector3::zero(), Controller && Controller->isGrounded());
}

void FPSArmSwaying::Sway(const engine::Vector2& lookAxis, const Vector3& bodyVelocity, bool grounded) {
    UpdateInput(lookAxis);
    // Checked after UpdateInput, which clears the look input on a paused frame, and before any
    // force is added, so nothing piles up in the springs during a pause.
    if (Delta() <= 0.0f) {
        return;
    }
    UpdateSwaying(bodyVelocity, grounded);
    UpdateShakes(engine::Time::time());
    UpdateSprings();
}

void FPSArmSwaying::UpdateInput(const engine::Vector2& lookAxis) {
    const float delta = Delta();
    if (delta <= 0.0f) {
        m_LookInput = {}; // a paused frame: no drag rate to read
        return;
    }
    const float timeScale = engine::Time::timeScale();
    // Dividing by the frame length makes a rate: at time scale 1 a drag of 2 in 1/60 s gives 4,
    // the same as a drag of 4 in 1/30 s.
    const engine::Vector2 rate = lookAxis * (timeScale * timeScale * RotationInputVelocityScale / delta);
    m_LookInput = {Mathf::Clamp(rate.x, -RotationMaxInputVelocity, RotationMaxInputVelocity),
                   Mathf::Clamp(rate.y, -RotationMaxInputVelocity, RotationMaxInputVelocity)};
}

void FPSArmSwaying::UpdateSwaying(const Vector3& bodyVelocity, bool grounded) {
    m_SwayVel = ClampAxes(bodyVelocity * PositionInputVelocityScale, PositionMaxInputVelocity) *
                engine::Time::timeScale();
    // In the carrier's own axes x is strafing and z is forward motion. A sideways velocity of 6
    // gives local.x 0.2, and with the default strafe sway a roll force of 0.2 * 1.5 * 0.16 =
    // 0.048.
    const Vector3 local = transform()->InverseTransformDirection(m_SwayVel / 30.0f);
    const engine::Vector2& look = m_LookInput;

    // Vertical drag drives pitch, horizontal drag yaw and roll.
    m_RotationSpring.AddForce({look.y * RotationLookSway.x * 0.025f, -look.x * RotationLookSway.y * 0.025f,
                               -look.x * RotationLookSway.z * 0.025f});
    // With the defaults, a vertical velocity of -10 gives (-0.05, 0.025, 0.15), and half of that
    // when grounded.
    m_FallSway = RotationFallSway * (m_SwayVel.y * 0.005f);
    if (grounded) {
        m_FallSway *= RotationSlopeSway;
    }
    // With the default negative z factor, this leaves roll for downward motion only.
    m_FallSway.z = std::max(0.0f, m_FallSway.z);
    m_RotationSpring.AddForce(m_FallSway);
    // The absolute value pulls the arms back whether the body rises or falls.
    m_PositionSpring.AddForce(Vector3::forward() * -std::fabs(m_SwayVel.y * PositionFallRetract * 0.000025f));
    m_PositionSpring.AddForce({local.x * PositionWalkSlide.x * 0.0016f,
                               -std::fabs(local.x * PositionWalkSlide.y * 0.0016f),
                               -local.z * PositionWalkSlide.z * 0.0016f});
    m_RotationSpring.AddForce({-std::fabs(local.x * RotationStrafeSway.x * 0.16f),
                               -local.x * RotationStrafeSway.y * 0.16f,
                               local.x * RotationStrafeSway.z * 0.16f});
}

void FPSArmSwaying::UpdateShakes(float time) {
    if (ShakeSpeed == 0.0f) {
        return;
    }
    m_Shake = Vector3::Scale(SmoothNoise(time * ShakeSpeed), ShakeAmplitude);
    // A force held each step holds the spring at force / stiffness: scaled by the stiffness, the
    // tilt follows the noise in degrees instead of a hundred times over.
    m_RotationSpring.AddForce(Vector3::Scale(m_Shake, m_RotationSpring.stiffness) *
                              engine::Time::timeScale());
}

// Has to come after all forces of the frame have been added.
void FPSArmSwaying::UpdateSprings() {
    m_PositionSpring.Step(*transform());
    m_RotationSpring.Step(*transform());
}

// The rest pose is read from the transform, so the caller must place the carrier first. Switching
// on also snaps and stops the springs, so no motion carries over from the previous weapon.
void FPSArmSwaying::SetActive(bool able) {
    updateAble = able;
    PositionOffset = transform()->localPosition();
    RotationOffset = transform()->localEulerAngles();
    m_PositionSpring.restState = PositionOffset;
    m_RotationSpring.restState = RotationOffset;
    if (able) {
        SnapSprings();
        Refresh();
    }
}

void FPSArmSwaying::SnapSprings() {
    m_PositionSpring.state = m_PositionSpring.restState = PositionOffset;
    m_RotationSpring.state = m_RotationSpring.restState = RotationOffset;
    StopSprings();
}

void FPSArmSwaying::StopSprings() {
    m_PositionSpring.Stop();
    m_RotationSpring.Stop();
}

// Changed stiffness or damping fields reach the springs only through here. Damping is stored as
// the share that remains: 0.25 becomes 0.75.
void FPSArmSwaying::Refresh() {
    const auto same = [](float v) { return Vector3{v, v, v}; };
    m_PositionSpring.stiffness = same(PositionSpringStiffness);
    m_PositionSpring.damping = same(1.0f - PositionSpringDamping);
    m_PositionSpring.restState = PositionOffset;
    m_RotationSpring.stiffness = same(RotationSpringStiffness);
    m_RotationSpring.damping = same(1.0f - RotationSpringDamping);
    m_RotationSpring.restState = RotationOffset;
}

void FPSArmSwaying::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
