/*
 * Drives the bar over a character: the health slider, the headshot mark and the ring that counts
 * down a fire delay. Each part has a flag that its Set...Active method changes together with the
 * visible object, and Update does nothing while all three flags are down. Awake subscribes to the
 * health controller, whose damage events refresh or hide the bar, and ResetData dresses it for a
 * character. Update turns the bar to the player's camera, scales the parts by distance and
 * switches the mark and the ring off when their time is up.
 */
#include "ui/battle/HealthBar.h"

#include <cstdio>

#include "battle/BattleData.h"
#include "battle/player/FPSPlayerControl.h"
#include "data/assets/DataAssetLoading.h"
#include "data/global/GlobalData.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game {

namespace {

constexpr float NoCameraDistance = 3.0f; // metres assumed without a player camera
constexpr float RingTextInterval = 0.1f; // seconds between two changes of the ring's text

// Seconds with one decimal ("#0.0").
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Parts are optional: a bar without this one is simply left alone, so callers need no null test.
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

void Rescale(const engine::Ref<engine::Transform>& part, float scale) {
    if (part) {
        part->SetLocalScale({scale, scale, scale});
    }
}

} // namespace

void HealthBar::RemapReferences(const engine::CloneMap& map) {
    RemapLinks(*this, map);
}

// The listener handle is kept because OnDestroy needs it to unsubscribe. A controller already
// linked is used as it is; the parents are searched only when there is none.
void HealthBar::Awake() {
    cacheTrans = transform();
    if (!healthCtrl) { // a bar put under its character at run time
        healthCtrl = GetComponentInParent<kit::HealthControllerBase>();
    }
    if (healthCtrl) {
        damageListener = healthCtrl->onReceiveDamage.AddListener(this, &HealthBar::OnReceiveDamage);
    }
}

// The controller may outlive the bar, and a listener left behind would then be called on a
// destroyed object.
void HealthBar::OnDestroy() {
    if (healthCtrl) {
        healthCtrl->onReceiveDamage.RemoveListener(damageListener);
    }
}

// May be null, and both users allow for it: DistanceScale falls back to NoCameraDistance and
// Update leaves the bar's rotation as it is.
engine::Ref<engine::Transform> HealthBar::CameraTrans() {
    engine::Ref<FPSPlayerControl> player = FPSPlayerControl::Instance();
    return player ? player->playerCameraTrans : nullptr;
}

// The order of the tests matters. Neutral wins in every mode, and in personal PVP everyone else
// gets targetColor, even with the same faction as the player; only then do sides count.
engine::Color HealthBar::SideColor(FactionType faction) const {
    if (faction == FactionType::Neutral) {
        return neutralColor;
    }
    if (BattleData::Mode.IsPVPPersonalMode) {
        return targetColor;
    }
    return faction == BattleData::Mode.playFaction ? teamColor : targetColor;
}

void HealthBar::ResetData(const std::string& displayName, FactionType faction, int32_t country) {
    RefreshSlider();
    if (countryImage && GlobalData::assets && GlobalData::assets->playerData) {
        const SpriteRef& flag = GlobalData::assets->playerData->GetCountry(static_cast<CountryType>(country));
        // A country without a flag clears the sprite, so the previous character's flag does not
        // stay on the bar.
        countryImage->sprite = flag.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(flag.path);
    }
    const engine::Color color = SideColor(faction);
    if (healthImg) {
        healthImg->color = color;
    }
    if (nameText) {
        nameText->SetText(displayName);
        nameText->color = color;
    }
    // These three calls set the starting state: health shown, and any mark or ring left from
    // earlier use switched off.
    SetHealthActive(true);
    SetHeadshotActive(false);
    SetFireProgressActive(false);
}

// A health of 30 out of 120 sets the slider to 0.25. The test for a positive maximum keeps the
// division valid, and the slider's change listeners are not called.
void HealthBar::RefreshSlider() {
    if (healthSlider && healthCtrl && healthCtrl->maxHealth > 0.0f) {
        healthSlider->SetValueWithoutNotify(healthCtrl->currentHealth / healthCtrl->maxHealth);
    }
}

// The slider is refreshed before the root is shown, so an old value does not appear. The info part
// follows the health part only in PVP.
void HealthBar::SetHealthActive(bool active) {
    healthAble = active;
    if (active) {
        RefreshSlider();
    }
    Show(healthRoot, active);
    Show(infoRoot, active && BattleData::Mode.IsPVPMode);
}

void HealthBar::SetHeadshotActive(bool active) {
    headshotAble = active;
    if (active) {
        // Scaled here as well as in Update, so the mark has the right size from the moment it
        // appears.
        Rescale(headshotTrans, DistanceScale(lerpScaleRange));
        if (headshotAni) {
            headshotAni->Play(HeadshotClip);
        }
    } else if (headshotAni) {
        headshotAni->Stop(HeadshotClip);
    }
    // Reset in both directions, so a new headshot during the display starts the full time again.
    headshotDt = 0.0f;
    Show(headshotRoot, active);
}

void HealthBar::SetFireProgressActive(bool active) {
    fireProgressAble = active;
    Show(progressRoot, active);
}

// A delay of zero or less is refused, which also keeps fireProgressDuration, the divisor in
// UpdateFireProgress, above zero. Dead characters and PVP show no ring.
void HealthBar::EnabledFireProgress(float fireDelayTime) {
    if (fireDelayTime <= 0.0f || (healthCtrl && healthCtrl->isDead()) || BattleData::Mode.IsPVPMode) {
        return;
    }
    Rescale(progressTrans, DistanceScale(lerpScaleProgressRange));
    fireProgressDt = 0.0f;
    fireProgressDtOld = 0.0f;
    fireProgressDuration = fireDelayTime;
    if (progressFill) {
        progressFill->SetFillAmount(1.0f);
    }
    if (progressTxt) {
        progressTxt->SetText(Seconds(fireDelayTime));
    }
    SetFireProgressActive(true);
}

// A hit that leaves the character alive shows the bar again and refreshes its slider. On death the
// health part and the ring go, while a headshot mark runs out its own time.
void HealthBar::OnReceiveDamage(const kit::DamageInfo& damage) {
    (void)damage;
    if (healthCtrl && healthCtrl->isDead()) {
        SetHealthActive(false);
        SetFireProgressActive(false);
        return;
    }
    SetHealthActive(true);
}

// The clamped distance is taken as a share of the far limit, not of the span between the limits.
// With distances 5 to 20 and scales 1 to 2, a camera at 2 counts as 5, giving 0.25 and a scale of
// 1.25; at 40 it counts as 20 and gives 2.
float HealthBar::DistanceScale(const engine::Vector2& scales) const {
    const engine::Ref<engine::Transform> camera = CameraTrans();
    float distance =
        camera ? engine::Vector3::Distance(transform()->position(), camera->position()) : NoCameraDistance;
    distance = engine::Mathf::Clamp(distance, lerpDistanceRange.x, lerpDistanceRange.y);
    // A far limit of zero or less gives the full scale instead of a division by zero.
    const float fraction =
        lerpDistanceRange.y > 0.0f ? engine::Mathf::Clamp01(distance / lerpDistanceRange.y) : 1.0f;
    return scales.x + (scales.y - scales.x) * fraction;
}

void HealthBar::Update() {
    if (!healthAble && !headshotAble && !fireProgressAble) {
        return;
    }
    if (const engine::Ref<engine::Transform> camera = CameraTrans()) {
        cacheTrans->LookAt(camera->position(), engine::Vector3::up());
    }
    const float dt = engine::Time::deltaTime();
    if (healthAble) {
        Rescale(healthTrans, DistanceScale(lerpScaleRange));
    }
    if (headshotAble) {
        Rescale(headshotTrans, DistanceScale(lerpScaleRange));
        headshotDt += dt;
        if (headshotDt > headshotFxTime) {
            SetHeadshotActive(false);
        }
    }
    if (fireProgressAble) {
        UpdateFireProgress(dt);
    }
}

// The fill runs from 1 down to 0: after 0.5 of 2 seconds it is 0.75.
void HealthBar::UpdateFireProgress(float dt) {
    fireProgressDt += dt;
    if (progressFill) {
        progressFill->SetFillAmount(1.0f - fireProgressDt / fireProgressDuration);
    }
    // The fill moves every frame, but the text waits for more than 0.1 seconds since its last
    // change, which spares building a string per frame. With frames of 0.04 seconds it changes on
    // every third one, at 0.12.
    if (fireProgressDt - fireProgressDtOld > RingTextInterval) {
        fireProgressDtOld = fireProgressDt;
        if (progressTxt) {
            progressTxt->SetText(Seconds(fireProgressDuration - fireProgressDt));
        }
    }
    if (fireProgressDt >= fireProgressDuration) {
        SetFireProgressActive(false);
    }
}

} // namespace game
