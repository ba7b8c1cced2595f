#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace game {

// The spectator camera: orbits a ragdoll or a team-mate after the player's death, turned and
// zoomed by the spectator drag pad through the two static axes, and kept in front of walls.
// Taken from the pool when the player starts watching and given back, target cleared, after.
class CameraFollowWithCollision : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "CameraFollowWithCollision";

    // drag input of the spectator pad (x and -y of the drag)
    static inline float HorizontalAxis = 0.0f;
    static inline float VerticalAxis = 0.0f;

    float mouseRotationSensibility = 1.0f;
    float mouseScrollSensibility = 1.0f;
    engine::Vector3 cameraOffset; // from the target to the point looked at
    float minDistanceFromPlayer = 1.0f;
    float maxDistanceFromPlayer = 2.0f;
    float CameraHeightByPlayer = 4.5f; // orbit centre above the target, m
    float resumeCameraRotationSmoothing = 2.0f;
    bool LockCameraOrbiting = false;
    int32_t CamOcclusion = 1; // layers that block the camera
    float DistanceFromPlayerDelta = 0.0f;
    float cameraRoationDelta = 70.0f; // orbit yaw, degrees
    float cameraHeight = 55.0f;       // orbit pitch, degrees
    float cameraPan = 0.0f;           // orbit roll, degrees
    float camRotateSpeed = 180.0f;    // degrees per s at full axis
    engine::Vector3 camPosition;
    engine::Vector3 virtualCamMask;
    engine::Ref<engine::Transform> target;

    // The authored settings (the working values and the wall hit are not).
    static constexpr auto Fields() {
        using engine::Field;
        using C = CameraFollowWithCollision;
        return std::tuple{Field<&C::mouseRotationSensibility>("mouseRotationSensibility"),
                          Field<&C::mouseScrollSensibility>("mouseScrollSensibility"),
                          Field<&C::cameraOffset>("cameraOffset"),
                          Field<&C::minDistanceFromPlayer>("minDistanceFromPlayer"),
                          Field<&C::maxDistanceFromPlayer>("maxDistanceFromPlayer"),
                          Field<&C::CameraHeightByPlayer>("CameraHeightByPlayer"),
                          Field<&C::resumeCameraRotationSmoothing>("resumeCameraRotationSmoothing"),
                          Field<&C::LockCameraOrbiting>("LockCameraOrbiting"),
                          Field<&C::CamOcclusion>("CamOcclusion"),
                          Field<&C::cameraRoationDelta>("cameraRoationDelta"),
                          Field<&C::cameraHeight>("cameraHeight"),
                          Field<&C::cameraPan>("cameraPan"),
                          Field<&C::camRotateSpeed>("camRotateSpeed"),
                          Field<&C::target>("target")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

    // Follows `followTarget` (none stops the orbit): yaw 45 degrees left of its facing, widest zoom.
    void SetTarget(engine::Ref<engine::Transform> followTarget);
    bool updateActive() const { return active; }
    // One orbit step (LateUpdate runs it with the frame's time).
    void Orbit(float deltaTime);

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 OccludeRay(const engine::Vector3& centre, const engine::Vector3& wanted);

    engine::Ref<engine::Transform> cacheTrans;
    bool active = false;
    engine::RaycastHit wallHit;
    engine::Vector3 wallPos;
};

} // namespace game
