/*
 * Carries a target through waiting, standing and dead with two flags: updateAble gates the turning
 * in Update, and dead lets one death through per round. ResetTarget comes before ActiveTarget,
 * because it stores the camera that LookAt and the aim assistance use. Damage arrives through the
 * listener added in Awake, and OnTargetDead sorts each event into a hit or the death.
 * DisposeTarget drops both callbacks, so they have to be set again for the next use.
 */
#include "actors/guide/GuideTargetBase.h"

#include <cmath>

#include "actors/BattleForAI.h"
#include "core/framework/pool/PoolManager.h"
#include "data/enums/CountryType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "weapons/AutoLockTarget.h"

namespace game {

void GuideTargetBase::Awake() {
    dead = false;
    updateAble = false;
    autoLockTarget = GetComponent<AutoLockTarget>();
    if (healthCtrl) {
        healthCtrl->onReceiveDamage.AddListener(this, &GuideTargetBase::OnTargetDead);
    }
}

// The callbacks may hold this target and its range: they go with it.
void GuideTargetBase::OnDestroy() {
    if (healthCtrl) {
        healthCtrl->onReceiveDamage.RemoveListener(this, &GuideTargetBase::OnTargetDead);
    }
    onDeadEvt = nullptr;
    onDamageEvt = nullptr;
}

void GuideTargetBase::ResetTarget(int32_t targetRound) {
    updateDt = 0.0f;
    dead = false;
    cameraTrans = BattleForAI::Get().PlayerCameraTrans();
    // Needs cameraTrans from the line above; the target already faces the player before it is
    // shown.
    LookAt();
    round = targetRound;
    if (healthCtrl) {
        healthCtrl->ResetHealth();
    }
    if (healthUI) {
        healthUI->ResetData("Wood", FactionType::Neutral, static_cast<int32_t>(CountryType::UN));
    }
    ShowHealth(false);
}

void GuideTargetBase::ActiveTarget() {
    updateAble = true;
    ShowHealth(true);
    SetAimAssist(true, true);
}

void GuideTargetBase::Update() {
    if (!updateAble) {
        return;
    }
    // Counts frames, not seconds: with updateFrame at 5, the sixth update passes the limit (6 > 5)
    // and turns the target.
    updateDt += 1.0f;
    if (updateDt > updateFrame) {
        updateDt = 0.0f;
        LookAt();
    }
}

void GuideTargetBase::LookAt() {
    if (!cameraTrans) {
        return;
    }
    const engine::Vector3 to = cameraTrans->position() - transform()->position();
    // With the camera straight above or below there is no heading, so the last yaw stays.
    if (to.x == 0.0f && to.z == 0.0f) {
        return;
    }
    // Yaw is measured from +z, hence x first: an offset of (1, 0, 0) gives atan2(1, 0), 90
    // degrees.
    const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    transform()->SetEulerAngles({0.0f, yaw, 0.0f});
}

void GuideTargetBase::OnTargetDead(const kit::DamageInfo& damage) {
    if (dead || !healthCtrl) {
        return;
    }
    if (!healthCtrl->isDead()) {
        if (onDamageEvt) {
            onDamageEvt(damage);
        }
        return;
    }
    // Set before the report, so damage arriving from inside the callback returns at the top.
    dead = true;
    updateAble = false;
    ShowHealth(false);
    ReportDeath(damage);
}

void GuideTargetBase::ReportDeath(const kit::DamageInfo& damage) {
    if (onDeadEvt) {
        onDeadEvt(damage, gameObject(), round);
    }
}

void GuideTargetBase::DisposeTarget() {
    dead = false;
    updateAble = false;
    onDeadEvt = nullptr;
    onDamageEvt = nullptr;
    PoolManager::ReleaseObject(gameObject());
}

void GuideTargetBase::ShowHealth(bool show) {
    if (healthCtrl) {
        healthCtrl->gameObject()->SetActive(show);
    }
}

void GuideTargetBase::SetAimAssist(bool active, bool reset) {
    if (!autoLockTarget) {
        return;
    }
    if (reset) {
        autoLockTarget->ResetData(cameraTrans);
    }
    autoLockTarget->isActive = active;
}

void GuideTargetBase::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
