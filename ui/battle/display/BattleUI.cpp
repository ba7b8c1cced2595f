/*
 * Shows the player's battle state on screen and passes the rest on to its child panels. Bus events
 * arrive through the handlers wired in OnEnable and write straight to the widgets or to the kill
 * feed, mode panel and buff strip. LateUpdate does the per-frame work: the map, the damage flash
 * and the mode panel's effects. ResetData clears what a former use left behind, while SetActive
 * opens or shuts the gate, isActive, that the per-frame work and several of the handlers check.
 * Child panels are optional and are tested before use.
 */
#include "ui/battle/display/BattleUI.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/utils/Utils.h"
#include "core/language/MultiLanguage.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Waits.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "services/ads/AdManager.h"
#include "ui/battle/EventWiring.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/battle/display/BattleBuffStateUI.h"
#include "ui/battle/display/BattleMiniMap.h"
#include "ui/battle/display/KillInfoUI.h"
#include "ui/battle/display/LevelInfoUI.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

using widgets::Show;

// The two type ids go to ShowCostPropUI as its last argument and tell gold changes from ammo
// changes, which share one root.
constexpr int32_t GoldType = 1;
constexpr int32_t AmmoType = 0;
constexpr int32_t HeadshotKillClip = 1; // the head-shot kill sound

} // namespace

void BattleUI::Awake() {
    widgets::SetText(reviveProgressText,
                     MultiLanguage::Instance().GetWord(MultiLanguage::Config().Invincible));
}

void BattleUI::OnEnable() {
    WireEvents(true);
}

void BattleUI::OnDisable() {
    WireEvents(false);
}

// One list serves both subscribing and unsubscribing, so a handler added here is also removed on
// disable. Events sent while the display is disabled are missed, and ResetData has to bring the
// widgets up to date.
void BattleUI::WireEvents(bool on) {
    WireEvent(on, EventData::BATTLE_UpdatePlayerHealth, this, &BattleUI::UpdateHealth);
    WireEvent(on, EventData::BATTLE_GetDamage2DEffect, this, &BattleUI::OnGetDamage2DEffect);
    WireEvent(on, EventData::BATTLE_UpdateDamageDir, this, &BattleUI::OnUpdateDamageDir);
    WireEvent(on, EventData::BATTLE_UpdateReviveCountDown, this, &BattleUI::OnUpdateReviveCountDown);
    WireEvent(on, EventData::BATTLE_UpdateInvincibleCountDown, this, &BattleUI::OnUpdateInvincibleCountDown);
    WireEvent(on, EventData::BATTLE_UpdateZombieCountDown, this, &BattleUI::OnUpdateZombieCountDown);
    WireEvent(on, EventData::BATTLE_UpdateLevelModeUI, this, &BattleUI::OnUpdateLevelModeUI);
    WireEvent(on, EventData::BATTLE_AddKillInfo, this, &BattleUI::OnAddKillInfo);
    WireEvent(on, EventData::BATTLE_AddCostGoldInfo, this, &BattleUI::OnAddCostGoldInfo);
    WireEvent(on, EventData::BATTLE_CostClip2DEffect, this, &BattleUI::OnCostClip2DEffect);
    WireEvent(on, EventData::BATTLE_AddRadioInfo, this, &BattleUI::OnAddRadioInfo);
    WireEvent(on, EventData::BATTLE_HitDamageValueEffect, this, &BattleUI::OnHitDamage2DEffect);
    WireEvent(on, EventData::BATTLE_ZombieSkill2DEffect, this, &BattleUI::OnZombieSkill2DEffect);
    WireEvent(on, EventData::MODE_UpdateBuff, this, &BattleUI::OnUpdateBuff);
    WireEvent(on, EventData::MODE_PlayerGetBomb, this, &BattleUI::OnPlayerGetBomb);
    WireEvent(on, EventData::MODE_BombCountDown, this, &BattleUI::OnBombCountDown);
}

// lifecycle

void BattleUI::ResetData() {
    StopArrow();
    Show(damageImage, false);
    Show(countdownTxt, false);
    // The flag must fall together with the image, or StepFlash would go on stepping a hidden
    // flash.
    isInDamageEff = false;
    damageDt = 0.0f;
    Show(reviveProgressUI, false);
    if (miniMap) {
        miniMap->ResetData();
    }
    if (levelInfo) {
        // Reads the mode from BattleData, so the mode has to be set before the display is reset.
        levelInfo->ResetData(BattleData::Mode.playMode);
        levelInfo->SetBlastIcon(false);
        levelInfo->UpdateZombieCountDown(0);
    }
    // Pulls the current health directly, because no event need have come since the display was
    // enabled.
    UpdateHealth();
}

void BattleUI::SetActive(bool able) {
    // Set before the children are switched. Turning on only shows the banner after that; turning
    // off goes on to clear the buff strip, the arrow and the flash image.
    isActive = able;
    if (levelInfo) {
        levelInfo->SetActive(able);
    }
    if (miniMap) {
        miniMap->SetActive(able);
    }
    if (killInfo) {
        killInfo->SetActive(able);
    }
    if (able) {
        AdManager::SetBannerAdVisibled(true);
        return;
    }
    if (buffState) {
        buffState->OnDisposeBuff();
    }
    StopArrow();
    Show(damageImage, false);
}

void BattleUI::LateUpdate() {
    if (!isActive) {
        return;
    }
    if (miniMap) {
        // The map counts these calls to decide when to refresh its markers, so it should be called
        // once per frame.
        miniMap->UpdateMiniMap(BattleData::Player.GlobalRotate);
    }
    StepFlash();
    if (levelInfo) {
        levelInfo->ShowlightningEff();
        levelInfo->ShowBombCountDownState();
    }
}

// health, flash and arrow

void BattleUI::UpdateHealth() {
    // Without a health manager the widgets keep what they last showed.
    const auto& health = FPSPlayerControl::Instance()->playerHealthMgr;
    if (!health) {
        return;
    }
    // Overkill can't show a negative number, and a maximum of zero gives an empty bar instead of a
    // division by zero.
    const float current = std::max(0.0f, health->currentHealth);
    const float ratio = health->maxHealth > 0.0f ? current / health->maxHealth : 0.0f;
    // The limit itself still counts as healthy: 30 of 100 gives 0.3 and healthColor, 29 of 100
    // gives 0.29 and deadColor.
    const engine::Color& colour = ratio < LowHealthRatio ? deadColor : healthColor;
    if (lifeTxt) {
        // The fraction is cut off, not rounded, so 45.8 reads 45 and a living player with 0.6 left
        // reads 0.
        lifeTxt->SetText(std::to_string(static_cast<int32_t>(current)));
        lifeTxt->color = colour;
    }
    if (lifeValueIcon) {
        lifeValueIcon->color = colour;
    }
    if (lifeImage) {
        lifeImage->SetValueWithoutNotify(ratio);
    }
}

void BattleUI::OnGetDamage2DEffect() {
    if (!damageImage) {
        return;
    }
    // A hit during a running flash starts it again from startColor, because the progress goes back
    // to zero below.
    damageImage->gameObject()->SetActive(true);
    damageImage->color = startColor;
    damageDt = 0.0f;
    isInDamageEff = true;
}

void BattleUI::StepFlash() {
    if (!isInDamageEff || !damageImage) {
        return;
    }
    // Progress runs from 0 to 1, so the default speed of 2 ends the flash after about half a
    // second. The last step may overshoot, for example 0.95 plus 0.1, hence the clamp on the blend
    // while the raw value decides the end.
    damageDt += flashSpeed * engine::Time::deltaTime();
    damageImage->color = engine::Color::Lerp(startColor, flashColour, std::min(damageDt, 1.0f));
    if (damageDt > 1.0f) {
        isInDamageEff = false;
        damageImage->gameObject()->SetActive(false);
    }
}

void BattleUI::OnUpdateDamageDir(engine::Vector3 senderPos) {
    const auto& player = FPSPlayerControl::Instance()->playerTrans;
    if (!isActive || !player || !damageDirRoot) {
        return;
    }
    // Signed angle about the up axis from the player's view to the sender. The root turns by its
    // negative around z, so an angle of 90 becomes a rotation of -90.
    const float angle =
        Utils::AngleSigned(player->forward(), senderPos - player->position(), engine::Vector3::up());
    damageDirRoot->SetLocalEulerAngles({0.0f, 0.0f, -angle});
    // Only the newest handle is kept, so StopArrow cancels that routine alone; older ones run out
    // and hide the arrow again. Hits at 0 s and 0.4 s hide it at 1 s and at 1.4 s.
    damageDirCor = StartCoroutine(ShowArrowFor(ArrowSeconds));
}

// Each hit shows the arrow for its own second: an earlier hit's routine still hides it at its time.
engine::Routine BattleUI::ShowArrowFor(float seconds) {
    Show(damageDirImg, true);
    co_await engine::WaitForSeconds(seconds);
    Show(damageDirImg, false);
}

void BattleUI::StopArrow() {
    StopCoroutine(damageDirCor);
    damageDirCor = {};
    Show(damageDirImg, false);
}

// countdowns and the mode panel

void BattleUI::OnUpdateReviveCountDown(int32_t num) {
    // Zero or less only hides the text, which also keeps the sound index below from going
    // negative: 3 plays index 2, and 1 plays index 0.
    if (num <= 0) {
        Show(countdownTxt, false);
        return;
    }
    FPSBattleAudioControl::Instance()->PlayCounter(num - 1);
    Show(countdownTxt, true);
    widgets::SetText(countdownTxt, std::to_string(num));
}

void BattleUI::OnUpdateInvincibleCountDown(float progress) {
    if (progress <= 0.0f) {
        Show(reviveProgressUI, false);
        return;
    }
    // Progress may arrive many times in a row, so the bar is switched on only when it is still
    // hidden.
    if (reviveProgressUI && !reviveProgressUI->activeSelf()) {
        reviveProgressUI->SetActive(true);
    }
    if (reviveProgressSlider) {
        reviveProgressSlider->SetValueWithoutNotify(progress);
    }
}

void BattleUI::OnUpdateZombieCountDown(int32_t num) {
    // This handler and the other mode and buff handlers below don't check isActive, so their
    // panels are told of changes even while the display is switched off.
    if (levelInfo) {
        levelInfo->UpdateZombieCountDown(num);
    }
}

void BattleUI::OnUpdateLevelModeUI(LevelType mode) {
    if (levelInfo) {
        levelInfo->UpdateLevelModeUI(mode);
    }
}

void BattleUI::OnZombieSkill2DEffect() {
    if (levelInfo) {
        levelInfo->ZombieSkill2DEffect();
    }
}

void BattleUI::OnUpdateBuff() {
    if (buffState) {
        buffState->OnInitBuff();
    }
}

void BattleUI::OnPlayerGetBomb(bool holds) {
    if (levelInfo) {
        levelInfo->SetBlastIcon(holds);
    }
}

void BattleUI::OnBombCountDown(int32_t num) {
    if (levelInfo) {
        levelInfo->UpdateBombCountDown(num);
    }
}

// kills, radio and floating numbers

// A kill is the player's by who dealt it, whatever names the two carry.
void BattleUI::OnAddKillInfo(FactionType faction, std::string killedName, kit::DamageInfo damage) {
    if (!isActive) {
        return;
    }
    // Kills by others still reach the feed, but the head-shot sound and the floating experience
    // number are for the player's own kills.
    const bool byPlayer = damage.attacker.kind == kit::Attacker::Kind::Player;
    const bool headShot = damage.isHeadshot();
    if (byPlayer && headShot) {
        FPSBattleAudioControl::Instance()->PlayKillClip(HeadshotKillClip);
    }
    if (killInfo) {
        killInfo->ShowKillInfo(faction, damage.damageType, killedName, headShot,
                               static_cast<KillWeaponType>(damage.killWeapon));
    }
    if (byPlayer) {
        FPSUIControl::Instance()->ShowExpValueUI(expValueRoot, 1);
    }
}

void BattleUI::OnAddRadioInfo(std::string_view name, std::string_view message) {
    if (isActive && killInfo) {
        killInfo->ShowMessage(name, message);
    }
}

void BattleUI::OnHitDamage2DEffect(const kit::DamageInfo& damage, bool hasArmor) {
    if (!isActive) {
        return;
    }
    float value = static_cast<float>(damage.value);
    // The number shown is the damage after armour, cut to a whole number: 33 with a coefficient of
    // 0.5 gives 16.5 and shows 16.
    if (hasArmor) {
        value = damage.armorCoefficient * value;
    }
    FPSUIControl::Instance()->ShowDamageValueUI(damageValueRoot, static_cast<int32_t>(value),
                                                damage.isHeadshot());
}

void BattleUI::OnAddCostGoldInfo(int32_t gold, bool add) {
    if (isActive) {
        FPSUIControl::Instance()->ShowCostPropUI(costRoot, gold, add, GoldType);
    }
}

void BattleUI::OnCostClip2DEffect(int32_t value, bool isAdd) {
    if (isActive) {
        FPSUIControl::Instance()->ShowCostPropUI(costRoot, value, isAdd, AmmoType);
    }
}

void BattleUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
