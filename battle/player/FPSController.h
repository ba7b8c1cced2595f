#pragma once

#include "core/framework/utils/ExecutionOrder.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/routine/Routine.h"
#include "weapons/MouseLook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The player rig's movement: once a frame, after the frame's updates and while the battle runs,
// it walks, crouches, jumps and falls the body on the engine's character controller from the
// input record, plays the footsteps, hands the look drag to MouseLook, eases the eye height,
// heals a standing zombie and tells the bomb mode whether the player may plant. Lives on the rig.
class FPSController : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSController";
    static constexpr int32_t executionOrder = ExecutionOrder::Player;

    // authored (seconds, metres, m/s)
    float crouchSpeed = 3.0f;
    float crouchAnimSpeed = 10.0f; // eye-height easing rate, per s
    float walkSpeed = 6.0f;
    float jumpSpeed = 8.0f;
    float gravity = 20.0f; // m/s²
    float walkClipDuration = 0.4f;
    float zombieAddHealthTime = 5.0f;
    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::Camera> weaponCamera;
    engine::Ref<engine::Transform> cameraPivot;
    float cameraHeight = 1.0f; // target eye height
    MouseLook mouseLook;
    engine::Ref<engine::Transform> shootPoint;
    std::vector<engine::Ref<engine::AudioClip>> stepClips;
    engine::Ref<engine::AudioClip> jumpClip;
    float antiBumpFactor = 0.75f;   // downward push while grounded, keeps the body on slopes
    int32_t antiBunnyHopFactor = 0; // grounded frames required between two jumps

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using C = FPSController;
        using engine::Field;
        return std::tuple{Field<&C::crouchSpeed>("crouchSpeed"),
                          Field<&C::crouchAnimSpeed>("crouchAnimSpeed"),
                          Field<&C::walkSpeed>("walkSpeed"),
                          Field<&C::jumpSpeed>("jumpSpeed"),
                          Field<&C::gravity>("gravity"),
                          Field<&C::walkClipDuration>("walkClipDuration"),
                          Field<&C::zombieAddHealthTime>("zombieAddHealthTime"),
                          Field<&C::worldCamera>("worldCamera"),
                          Field<&C::weaponCamera>("weaponCamera"),
                          Field<&C::cameraPivot>("cameraPivot"),
                          Field<&C::shootPoint>("shootPoint"),
                          Field<&C::stepClips>("stepClips"),
                          Field<&C::jumpClip>("jumpClip"),
                          Field<&C::antiBumpFactor>("antiBumpFactor"),
                          Field<&C::antiBunnyHopFactor>("antiBunnyHopFactor")};
    }

    // state
    engine::Vector3 moveDirection; // velocity, m/s
    bool grounded = false;
    float speed = 0.0f;
    bool crouch = false;
    int32_t jumpTimer = 0;
    bool canJump = false;
    float zombieTime = 0.0f;
    float inputX = 0.0f;
    float inputY = 0.0f;
    float inputModifyFactor = 1.0f;
    float cameraHeightDt = 0.0f;
    engine::Vector3 lastPosition;
    bool gameActive = false;
    int32_t stepClipIndex = 0;
    float stepClipDt = 0.0f;
    float currentRotateY = 0.0f;
    engine::Vector3 gunOffset; // x pitch, y yaw (degrees), for the next look step only

    // Heals the player by a share of the maximum health (the idle healing of a zombie).
    std::function<void(float)> addHealth;

    // switch and spawn
    void SetActive(bool able);
    void ResetData(bool resetData);
    void UpdateLayerAndTag(const std::string& tag, int32_t layer);

    // speeds
    // Walk speed from a weapon's move speed (250 gives the base speed) and its kind.
    void UpdateSpeed(float weaponSpeed, KillWeaponType type);
    void UpdateStepRate(float rate);
    void TriggerJump() { canJump = true; }

    // view
    void PlayDeathAnim();
    void SetRotateClamp(float vMinX, float vMaxX, float vMinY, float vMaxY, bool clampVR, bool clampHR);
    void ResetRotateClamp() { mouseLook.ResetClamp(); }
    void SetTransform(const engine::Vector3& pos, const engine::Vector3& rot);
    void RotateCharacterAni(float x, float y);

    // the frame's steps, in order (LateUpdate runs them while gameActive)
    void MoveController(float deltaTime);
    void RotationControl(float deltaTime);
    void CameraEffect(float deltaTime);
    void ZombieAddHealth(float deltaTime);

    engine::Ref<engine::CharacterController> characterController() const { return controller; }
    engine::Ref<engine::CapsuleCollider> hitCapsule() const { return charaCollider; }

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void LateUpdate() override;

private:
    void SetBodyShape(bool crouching);
    void Jump();
    void Footsteps(float deltaTime);
    void CheckInInstallBombArea();
    void PlayClip(const engine::Ref<engine::AudioClip>& clip);
    void RememberRotations();
    engine::Routine DeathAnim();

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::CapsuleCollider> charaCollider;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> cameraTrans;
    engine::Quaternion lastCharacRotate;
    engine::Quaternion lastCameraLocalRotate;
    engine::Coroutine deathAnim;
    bool inDeathView = false; // from a death to the next spawn the look leaves the camera alone
};

} // namespace game
