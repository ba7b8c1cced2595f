/*
 * Moves the player's body and view once a frame from the input record. LateUpdate runs four steps
 * whose order matters: MoveController sets the pose, the velocity and the grounded flag,
 * RotationControl turns the view, CameraEffect eases the eye height towards the pose just set, and
 * ZombieAddHealth compares the position after the move. Jump requests and gun offsets come in from
 * outside as fields and are used up by the next step that can take them. A death hands the camera
 * to the DeathAnim routine through inDeathView until ResetData takes it back.
 */
#include "battle/player/FPSController.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/audio/AudioManager.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/input/FPSInputData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/routine/Waits.h"

#include <cmath>

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// About 1/√2: full input on both axes has length 1.414, and this factor brings it back to 1, so
// diagonal walking is no faster than straight.
constexpr float DiagonalFactor = 0.7071f;
constexpr float StandingEyeHeight = 1.5f;
constexpr float CrouchingEyeHeight = 0.95f;
constexpr float DeathPitchLimit = 35.0f; // degrees down the death view and RotateCharacterAni stop at
constexpr float BombSiteRadius = 3.0f;

// Brings an angle into -180 to 180 so that it can be clamped around 0: 350 becomes -10 and -190
// becomes 170. std::fmod keeps the sign, hence the two branches.
float NormalizedAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

} // namespace

void FPSController::Awake() {
    myTransform = transform();
    controller = gameObject()->GetComponent<engine::CharacterController>();
    charaCollider = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (worldCamera) {
        cameraTrans = worldCamera->transform();
    }
    speed = walkSpeed;
    // Starting at the required count lets the first jump through without a wait.
    jumpTimer = antiBunnyHopFactor;
    stepClipDt = walkClipDuration;
    stepClipIndex = 0;
    cameraHeightDt = 0.0f;
    lastPosition = myTransform->position();
    RememberRotations();
}

void FPSController::RememberRotations() {
    lastCharacRotate = myTransform->rotation();
    if (cameraTrans) {
        lastCameraLocalRotate = cameraTrans->localRotation();
    }
}

void FPSController::SetActive(bool able) {
    gameActive = able;
    if (able && cameraTrans) {
        // The look is set up anew from the present body and camera rotations, so that it goes on
        // from where they stand.
        mouseLook.Init(*myTransform, *cameraTrans);
    } else {
        mouseLook.LookAxis = engine::Vector2();
    }
}

void FPSController::ResetData(bool resetData) {
    if (resetData) {
        // Without a full reset the tag and layer stay, which keeps the zombie ones that
        // FPSPlayerControl::BecomeZombie sets before it restarts the battle.
        UpdateLayerAndTag("Player", 8);
    }
    // Stopped before the camera is levelled below, or the routine would go on tilting it.
    StopCoroutine(deathAnim);
    deathAnim = engine::Coroutine();
    inDeathView = false;
    PlayerData& player = BattleData::Player;
    player.IsMoveing = false;
    player.IsRotateing = false;
    if (cameraTrans) {
        cameraTrans->SetLocalEulerAngles(Vector3::zero());
    }
    if (weaponCamera) {
        weaponCamera->SetEnabled(true);
        weaponCamera->gameObject()->SetActive(true);
    }
    RememberRotations();
}

void FPSController::UpdateLayerAndTag(const std::string& tag, int32_t layer) {
    gameObject()->SetTag(tag);
    gameObject()->SetLayer(layer);
}

void FPSController::UpdateSpeed(float weaponSpeed, KillWeaponType type) {
    // A weapon speed of 225 gives 225 / 250 = 0.9 of the kind's base speed.
    walkSpeed = weaponSpeed / 250.0f * BattleData::GetMoveSpeed(type);
    jumpSpeed = BattleData::Player.DefaultJumpSpeed;
    walkClipDuration = walkSpeed * 0.4f / 5.0f;
    stepClipDt = walkClipDuration;
}

void FPSController::UpdateStepRate(float rate) {
    walkClipDuration = rate;
    stepClipDt = rate;
}

void FPSController::LateUpdate() {
    if (!gameActive) {
        return;
    }
    float deltaTime = engine::Time::deltaTime();
    MoveController(deltaTime);
    RotationControl(deltaTime);
    CameraEffect(deltaTime);
    ZombieAddHealth(deltaTime);
}

void FPSController::MoveController(float deltaTime) {
    inputX = FPSInputData::MovementX;
    inputY = FPSInputData::MovementY;
    // The product reaches 1 with both axes full; at 1 and 0.5 it is 0.5, and the input is used as
    // it is.
    inputModifyFactor = std::fabs(inputX * inputY) >= 1.0f ? DiagonalFactor : 1.0f;
    PlayerData& player = BattleData::Player;
    player.IsMoveing = inputX != 0.0f || inputY != 0.0f;

    crouch = FPSInputData::ButtonCrouchDown;
    SetBodyShape(crouch);
    cameraHeightDt = 0.0f;

    if (grounded) {
        // Crouching slows the body on the ground; in the air it keeps the speed it had.
        if (crouch) {
            speed = crouchSpeed;
        }
        // The downward push is scaled by the speed too: 0.75 at 6 m/s presses the body down with
        // 4.5 m/s. Without it the body would lift off on a downward slope and lose its grounded
        // state.
        moveDirection = myTransform->TransformDirection(Vector3(inputX * inputModifyFactor, -antiBumpFactor,
                                                                inputY * inputModifyFactor)) *
                        speed;
        Jump();
    } else {
        // In the air the input still steers, while the vertical speed carries over from the last
        // frame so that jump and fall follow gravity.
        moveDirection = myTransform->TransformDirection(
            Vector3(inputX * speed * inputModifyFactor, moveDirection.y, inputY * speed * inputModifyFactor));
    }

    // Gravity changes the velocity here and the move below multiplies by the time again: a jump at
    // 8 m/s in a 0.02 s frame leaves with 8 - 20 * 0.02 = 7.6 m/s.
    moveDirection.y -= gravity * deltaTime;
    if (controller) {
        engine::CollisionFlags flags = controller->Move(moveDirection * deltaTime);
        // Known after the move, so the choice between ground and air above rests on the previous
        // frame's contact.
        grounded = engine::HasFlag(flags, engine::CollisionFlags::Below);
    }
    player.IsOnGround = grounded;

    Footsteps(deltaTime);
    CheckInInstallBombArea();
}

void FPSController::SetBodyShape(bool crouching) {
    // Controller and hit capsule stand on the rig's feet; the eye target follows the pose.
    float controllerHeight = crouching ? 1.0f : 1.7f;
    float capsuleHeight = crouching ? 1.0f : 1.9f;
    if (controller) {
        // The centre at half the height keeps the lower end at 0 in both poses: 1.7 gives 0.85,
        // and 1.0 gives 0.5.
        controller->SetHeight(controllerHeight);
        controller->SetCenter(Vector3(0.0f, controllerHeight / 2.0f, 0.0f));
    }
    if (charaCollider) {
        charaCollider->SetHeight(capsuleHeight);
        charaCollider->SetCenter(Vector3(0.0f, capsuleHeight / 2.0f, 0.0f));
    }
    cameraHeight = crouching ? CrouchingEyeHeight : StandingEyeHeight;
    if (!crouching) {
        speed = walkSpeed;
    }
}

void FPSController::Jump() {
    // An early request waits while the grounded frames keep counting, so a jump stays possible.
    if (canJump && jumpTimer >= antiBunnyHopFactor) {
        canJump = false;
        jumpTimer = 0;
        // Replaces the downward push set just before, so Jump has to run after moveDirection is
        // built.
        moveDirection.y = jumpSpeed;
        PlayClip(jumpClip);
    } else {
        ++jumpTimer;
    }
}

void FPSController::Footsteps(float deltaTime) {
    // Leaving early holds the step timer where it is, and the test for an empty list also guards
    // the modulo below against zero.
    if (crouch || (std::fabs(inputX) <= 0.5f && std::fabs(inputY) <= 0.5f) || stepClips.empty()) {
        return;
    }
    stepClipDt -= deltaTime;
    if (stepClipDt < 0.0f) {
        stepClipDt = walkClipDuration;
        // Steps on before playing, so with three clips the order from the start is 1, 2, 0.
        stepClipIndex = (stepClipIndex + 1) % static_cast<int32_t>(stepClips.size());
        PlayClip(stepClips[static_cast<size_t>(stepClipIndex)]);
    }
}

void FPSController::PlayClip(const engine::Ref<engine::AudioClip>& clip) {
    if (clip) {
        AudioManager::Instance()->PlayClip(clip, AudioManager::AUDIO_FX_MUSK, false, 1.0f);
    }
}

void FPSController::CheckInInstallBombArea() {
    if (!BattleData::Mode.IsPVPBlastingMode) {
        return;
    }
    const engine::Ref<FPSTimeBombControl> bomb = FPSTimeBombControl::Instance();
    bool inArea = false;
    // Planting needs a player who stands still and either carries the bomb or belongs to VB.
    if (!BattleData::Player.IsMoveing &&
        (bomb->holdBombObj == 1 || MatchData::currentFactionType == FactionType::VB)) {
        Vector3 position = myTransform->position();
        inArea =
            FPSTimeBombControl::IsInCirclePosition(position, bomb->blastingInstallAreaOne, BombSiteRadius) ||
            FPSTimeBombControl::IsInCirclePosition(position, bomb->blastingInstallAreaTwo, BombSiteRadius);
    }
    // Sent on false as well, so that listeners hear when the player leaves the area or starts to
    // move.
    vp_GlobalEvent<bool>::Send("MODE_EnterInstallBombArea", inArea);
}

void FPSController::RotationControl(float deltaTime) {
    if (!cameraTrans || inDeathView) {
        return; // the death view owns the camera until the next spawn
    }
    PlayerData& player = BattleData::Player;
    mouseLook.LookAxis = FPSInputData::RotationXY;
    mouseLook.gunOffset = engine::Vector2(gunOffset.x, gunOffset.y);
    player.IsRotateing = mouseLook.LookAxis.x != 0.0f || mouseLook.LookAxis.y != 0.0f;
    mouseLook.LookRotation(*myTransform, *cameraTrans, player, deltaTime);
    // Cleared once used; left in place, it would turn the view again in the next frame.
    gunOffset = Vector3::zero();
    player.GlobalRotate = myTransform->eulerAngles().y;
    player.GlobalCameraRotate = cameraTrans->eulerAngles().x;
}

void FPSController::CameraEffect(float deltaTime) {
    // The eye height waits in the air and while a jump request is pending.
    if (!grounded || canJump || !cameraPivot) {
        return;
    }
    // MoveController sets this back to 0 each frame, so the blend is one frame's share of the
    // remaining way: 0.02 s * 10 = 0.2 takes the eye from 1.5 to 1.39 on its way to 0.95. The
    // clamp keeps frames over 0.1 s from overshooting.
    cameraHeightDt += deltaTime * crouchAnimSpeed;
    Vector3 local = cameraPivot->localPosition();
    Vector3 target(local.x, cameraHeight, local.z);
    cameraPivot->SetLocalPosition(Vector3::Lerp(local, target, Mathf::Clamp01(cameraHeightDt)));
}

void FPSController::ZombieAddHealth(float deltaTime) {
    if (!BattleData::Settlement.PlayerIsZombie) {
        return;
    }
    Vector3 position = myTransform->position();
    // An exact comparison: the smallest shift starts the wait again, and a zombie that stays put
    // is healed once per zombieAddHealthTime.
    if (position == lastPosition) {
        zombieTime += deltaTime;
        if (zombieTime >= zombieAddHealthTime) {
            zombieTime = 0.0f;
            // Calling an empty std::function would throw, so an unset hook is skipped.
            if (addHealth) {
                addHealth(BattleData::Player.PlayerIdleAddHealthRate);
            }
        }
    } else {
        zombieTime = 0.0f;
    }
    lastPosition = position;
}

void FPSController::PlayDeathAnim() {
    if (weaponCamera) {
        weaponCamera->SetEnabled(false);
        weaponCamera->gameObject()->SetActive(false);
    }
    StopCoroutine(deathAnim);
    // Makes RotationControl leave the camera alone; otherwise both would write its angles in the
    // same frame.
    inDeathView = true;
    deathAnim = StartCoroutine(DeathAnim());
}

engine::Routine FPSController::DeathAnim() {
    // Ends after 90 frames, or with the rig (a new spawn stops it first).
    for (int32_t frame = 0; frame < 90; ++frame) {
        // One degree down per frame: from a level view the limit of 35 is reached after 35 frames,
        // and the remaining ones hold it.
        RotateCharacterAni(0.0f, -1.0f);
        co_await engine::NextFrame();
    }
}

void FPSController::RotateCharacterAni(float x, float y) {
    myTransform->Rotate(Vector3(0.0f, x, 0.0f), engine::Space::World);
    if (!cameraTrans) {
        return;
    }
    Vector3 angles = cameraTrans->localEulerAngles();
    // Local angles can read 350 for a view 10 degrees up, which a bare clamp would throw to the
    // lower limit, so the angle is normalized first. A negative y tilts the view down.
    angles.x = Mathf::Clamp(NormalizedAngle(angles.x - y), mouseLook.verticalMinimumX, DeathPitchLimit);
    cameraTrans->SetLocalEulerAngles(angles);
}

void FPSController::SetRotateClamp(float vMinX, float vMaxX, float vMinY, float vMaxY, bool clampVR,
                                   bool clampHR) {
    // The yaw limits count from the facing stored by SetTransform, which therefore has to come
    // first: facing 90 with -45 and 45 gives 45 to 135.
    mouseLook.SetRotateClamp(vMinX, vMaxX, currentRotateY + vMinY, currentRotateY + vMaxY, clampVR, clampHR);
}

void FPSController::SetTransform(const Vector3& pos, const Vector3& rot) {
    myTransform->SetPosition(pos);
    mouseLook.SetHandleLook(Quaternion::Euler(rot) * Vector3::forward());
    currentRotateY = rot.y;
}

void FPSController::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
