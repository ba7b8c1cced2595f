#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"

#include <string_view>
#include <tuple>

namespace game {

// A simple follow camera: keeps its height over a target (by default the object tagged "Player")
// and turns about the vertical with the pointer's horizontal axis while the secondary pointer
// button is held; it can ease back to where it started facing once the button is let go.
class CameraFollow : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "CameraFollow";

    engine::Ref<engine::Transform> target;
    bool followPlayerDefault = true;
    float turnSpeed = 1.5f;        // degrees per pixel of pointer movement
    float followSpeed = 1.0f;      // percent of the way to the target each physics step
    float rotationSmooting = 0.0f; // 0 turns at once
    bool cursorLocked = false;     // the pointer is locked and hidden while it follows
    bool forceStartRotation = false;
    float forceStartRotationSpeed = 0.0f;

    static constexpr auto Fields() {
        using engine::Field;
        using C = CameraFollow;
        return std::tuple{Field<&C::target>("target"),
                          Field<&C::followPlayerDefault>("followPlayerDefault"),
                          Field<&C::turnSpeed>("turnSpeed"),
                          Field<&C::followSpeed>("followSpeed"),
                          Field<&C::rotationSmooting>("rotationSmooting"),
                          Field<&C::cursorLocked>("cursorLocked"),
                          Field<&C::forceStartRotation>("forceStartRotation"),
                          Field<&C::forceStartRotationSpeed>("forceStartRotationSpeed")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

    float yOffset() const { return heightOffset; }
    float lookAngle() const { return yaw; }
    const engine::Quaternion& targetRot() const { return wanted; }
    const engine::Quaternion& startRotation() const { return start; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void rotate();

    float heightOffset = 0.0f;
    float yaw = 0.0f;
    engine::Quaternion wanted;
    engine::Quaternion start;
};

} // namespace game
