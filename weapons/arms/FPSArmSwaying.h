#pragma once

#include <string_view>

#include "battle/player/FPSController.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/CharacterController.h"
#include "weapons/arms/DampedSpring.h"

namespace game {

// The sway of the first-person arms' carrier (its own transform): two damped springs, one on its
// local position and one on its local rotation, pushed each frame by the look drag, the body's
// velocity, falls and landings, strafing and a slow noise. Runs while switched on by the arm
// controller (a weapon aligned) and stays still and finite while the game is paused.
class FPSArmSwaying : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSArmSwaying";

    engine::Ref<FPSController> fpsController;            // its look's drag of the frame
    engine::Ref<engine::CharacterController> Controller; // body velocity and grounded

    engine::Vector3 PositionWalkSlide{0.5f, 0.75f, 0.5f};
    float PositionInputVelocityScale = 1.0f;
    float PositionMaxInputVelocity = 25.0f;
    float PositionSpringStiffness = 0.01f;
    float PositionSpringDamping = 0.25f;
    float PositionFallRetract = 1.0f;
    engine::Vector3 RotationLookSway{1.0f, 0.7f, 0.0f};
    engine::Vector3 RotationStrafeSway{0.3f, 1.0f, 1.5f};
    engine::Vector3 RotationFallSway{1.0f, -0.5f, -3.0f};
    float RotationInputVelocityScale = 1.0f;
    float RotationMaxInputVelocity = 15.0f;
    float RotationSlopeSway = 0.5f;
    float RotationSpringStiffness = 0.01f;
    float RotationSpringDamping = 0.25f;
    float ShakeSpeed = 0.05f;                          // 0 switches the shake off
    engine::Vector3 ShakeAmplitude{0.25f, 0.0f, 2.0f}; // degrees

    // working values of the last frame
    engine::Vector3 m_Shake;
    engine::Vector2 m_LookInput;
    engine::Vector3 m_FallSway;
    engine::Vector3 m_SwayVel;
    DampedSpring m_PositionSpring{DampedSpring::Drives::LocalPosition};
    DampedSpring m_RotationSpring{DampedSpring::Drives::LocalRotation};
    engine::Vector3 PositionOffset; // rest pose, taken when switched
    engine::Vector3 RotationOffset;
    bool updateAble = false;

    // Frame time × 30.
    static float Delta();

    void LateUpdate() override;
    void SetActive(bool able);
    // One frame of sway from the look drag and the body's motion. A paused frame (frame time 0)
    // leaves the carrier where it is.
    void Sway(const engine::Vector2& lookAxis, const engine::Vector3& bodyVelocity, bool grounded);

    // The frame's steps, in order (each also callable alone)
    virtual void UpdateInput(const engine::Vector2& lookAxis);
    virtual void UpdateSwaying(const engine::Vector3& bodyVelocity, bool grounded);
    virtual void UpdateShakes(float time);
    virtual void UpdateSprings();
    virtual void SnapSprings();
    virtual void StopSprings();
    virtual void Refresh();

    static constexpr auto Fields() {
        using engine::Field;
        using S = FPSArmSwaying;
        return std::tuple{Field<&S::fpsController>("fpsController"),
                          Field<&S::Controller>("Controller"),
                          Field<&S::PositionWalkSlide>("PositionWalkSlide"),
                          Field<&S::PositionInputVelocityScale>("PositionInputVelocityScale"),
                          Field<&S::PositionMaxInputVelocity>("PositionMaxInputVelocity"),
                          Field<&S::PositionSpringStiffness>("PositionSpringStiffness"),
                          Field<&S::PositionSpringDamping>("PositionSpringDamping"),
                          Field<&S::PositionFallRetract>("PositionFallRetract"),
                          Field<&S::RotationLookSway>("RotationLookSway"),
                          Field<&S::RotationStrafeSway>("RotationStrafeSway"),
                          Field<&S::RotationFallSway>("RotationFallSway"),
                          Field<&S::RotationInputVelocityScale>("RotationInputVelocityScale"),
                          Field<&S::RotationMaxInputVelocity>("RotationMaxInputVelocity"),
                          Field<&S::RotationSlopeSway>("RotationSlopeSway"),
                          Field<&S::RotationSpringStiffness>("RotationSpringStiffness"),
                          Field<&S::RotationSpringDamping>("RotationSpringDamping"),
                          Field<&S::ShakeSpeed>("ShakeSpeed"),
                          Field<&S::ShakeAmplitude>("ShakeAmplitude")};
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace game
