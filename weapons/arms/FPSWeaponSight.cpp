/*
 * Drives the crosshair from currentProgress, the opening from 0 to 1. LateUpdate packs input and
 * player state into a SightInput, and Step turns it into a new opening, an accuracy, bar
 * positions, a colour and the head-shot marker. The head-shot event only raises a flag, which the
 * next Step acts on, so a hidden sight shows no marker until it is active again.
 */
#include "weapons/arms/FPSWeaponSight.h"

#include "battle/BattleData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/input/FPSInputData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace game {

using engine::Mathf;

void FPSWeaponSight::Awake() {
    ResetData(0.15f, 0.6f, 30.0f, 2.0f);
    vp_GlobalEvent<bool>::Register(HeadShotEvent, {this, &FPSWeaponSight::SetHeadShotState});
}

void FPSWeaponSight::OnDestroy() {
    // The registration holds this object's pointer, so it must be gone before the object is.
    if (vp_GlobalEvent<bool>::HasEvent(HeadShotEvent)) {
        vp_GlobalEvent<bool>::Unregister(HeadShotEvent, {this, &FPSWeaponSight::SetHeadShotState});
    }
}

// Also stops LateUpdate, so opening and accuracy keep their last values while hidden.
void FPSWeaponSight::SetActive(bool able) {
    isActive = able;
    if (root) {
        root->SetActive(able);
    }
}

void FPSWeaponSight::ResetData(float min, float max, float speed, float restore) {
    UpdateParam(min, max, speed, restore);
    currentProgress = 0.0f;
    currentAccuracy = 0.0f;
    UpdateSprite(0.0f);
    UpdateAimAccuracy(0.0f);
    sightIsAim = true; // forces the green sprites below
    UpdateRender(false);
    ShowHeadShot(false);
    isHeadShot = false;
}

// Left and bottom mirror right and top: a min of 0.15 rests the left bar at -0.15 and the right at
// 0.15. The bars themselves move at the next UpdateSprite.
void FPSWeaponSight::UpdateParam(float min, float max, float speed, float restore) {
    distanceMin = min;
    distanceMax = max;
    weaponShakeSpeed = speed;
    restoreSpeed = restore;
    leftMin = -min;
    rightMin = min;
    topMin = min;
    bottomMin = -min;
    leftMax = -max;
    rightMax = max;
    topMax = max;
    bottomMax = -max;
}

void FPSWeaponSight::UpdateSprite(float progress) {
    auto place = [progress](const engine::Ref<engine::Transform>& bar, float rest, float open,
                            bool vertical) {
        if (!bar) {
            return;
        }
        // Nothing limits progress here, so callers keep it within 0 to 1. With 0.15 and 0.6, a
        // progress of 0.5 puts the right bar at 0.375.
        const float at = Mathf::LerpUnclamped(rest, open, progress);
        engine::Vector3 local = bar->localPosition();
        (vertical ? local.y : local.x) = at;
        bar->SetLocalPosition(local);
    };
    place(left, leftMin, leftMax, false);
    place(right, rightMin, rightMax, false);
    place(top, topMin, topMax, true);
    place(bottom, bottomMin, bottomMax, true);
}

void FPSWeaponSight::UpdateRender(bool isAim) {
    // Sprites are assigned only when the colour changes.
    if (isAim == sightIsAim) {
        return;
    }
    sightIsAim = isAim;
    const engine::Ref<engine::Sprite>& icon = isAim ? redIcon : greenIcon;
    for (const engine::Ref<engine::Image>& bar : {leftRender, rightRender, topRender, bottomRender}) {
        if (bar) {
            bar->sprite = icon;
        }
    }
}

// Changes currentProgress and returns the spread, which differs from it only when standing still.
float FPSWeaponSight::UpdateOpening(const SightInput& input, float deltaTime) {
    float spread = 0.0f;
    if (input.moving || !input.onGround || input.shooting) {
        if (input.moving) {
            currentProgress += deltaTime * (input.crouching ? -restoreSpeed : moveShakeSpeed);
            // The walking cap comes before the jump and shot steps so that they can exceed it.
            // Walking from an opening of 0.9 drops to 0.5 at once; a shot in a 0.016 s frame then
            // lifts it to 0.98.
            currentProgress = Mathf::Clamp(currentProgress, 0.0f, moveShakeFac);
        }
        if (!input.onGround) {
            currentProgress += deltaTime * jumpShakeSpeed;
        }
        if (input.shooting) {
            currentProgress += deltaTime * weaponShakeSpeed;
        }
        currentProgress = Mathf::Clamp01(currentProgress);
        spread = currentProgress;
    } else {
        // At rest the bars close at restoreSpeed, fully when crouching but only down to
        // crouchShakeFac when standing. Standing up from a closed crouch therefore opens them to
        // 0.2 again.
        currentProgress -= deltaTime * restoreSpeed;
        if (input.crouching) {
            currentProgress = Mathf::Clamp01(currentProgress);
            spread = currentProgress;
        } else {
            currentProgress = Mathf::Clamp(currentProgress, crouchShakeFac, 1.0f);
            // Rescales the standing range so its smallest opening counts as no spread: with 0.2 as
            // the floor, 0.2 gives 0 and 0.6 gives 0.5. crouchShakeFac must stay below 1, or this
            // divides by zero.
            spread = (currentProgress - crouchShakeFac) / (1.0f - crouchShakeFac);
        }
    }
    return spread;
}

void FPSWeaponSight::UpdateHeadShot(float deltaTime) {
    // The active state of centerPoint records whether the marker is up. A further head shot during
    // the flash does not restart the timer, and the flag is cleared when the flash ends.
    if (isHeadShot && !HeadShotShown()) {
        ShowHeadShot(true);
    }
    if (!HeadShotShown()) {
        return;
    }
    currentHeadShotTime += deltaTime;
    if (currentHeadShotTime >= headShotAimTime) {
        ShowHeadShot(false);
        isHeadShot = false;
        currentHeadShotTime = 0.0f;
    }
}

void FPSWeaponSight::Step(const SightInput& input, bool isAimTarget, float deltaTime) {
    const float spread = UpdateOpening(input, deltaTime);
    currentAccuracy = spread;
    // Accuracy follows the spread but the bars follow currentProgress, so a player standing still
    // reaches accuracy 1 with the bars still 0.2 open.
    UpdateAimAccuracy(1.0f - spread);
    UpdateSprite(currentProgress);
    UpdateRender(isAimTarget);
    UpdateHeadShot(deltaTime);
}

void FPSWeaponSight::LateUpdate() {
    if (!isActive) {
        return;
    }
    const PlayerData& player = BattleData::Player;
    SightInput input;
    input.moving = FPSInputData::MovementX != 0.0f || FPSInputData::MovementY != 0.0f;
    input.crouching = FPSInputData::ButtonCrouchDown;
    input.onGround = player.IsOnGround;
    input.shooting = player.IsShooting;
    Step(input, player.IsAimTarget, engine::Time::deltaTime());
}

void FPSWeaponSight::ShowHeadShot(bool show) {
    for (const engine::Ref<engine::GameObject>& part :
         {leftTop, rightTop, leftDown, rightDown, centerPoint}) {
        if (part) {
            part->SetActive(show);
        }
    }
}

void FPSWeaponSight::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
