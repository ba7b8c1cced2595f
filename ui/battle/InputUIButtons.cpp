/*
 * Wires the overlay's buttons and carries out their taps, including the stock check on props and
 * the timed zombie skill. WireButtons binds each button to a handler, which forwards to the weapon
 * manager, the player's controller or the screen control and in many cases ends with CancelBomb,
 * so that acting gives up a plant or defuse. Grenade, rocket and tonic taps first pass through
 * PropReady, which either lets them go on or makes an advertisement offer and stops them. The
 * skill runs as a coroutine guarded by zombieSkillAble, and a bomb tap only raises the flag that
 * the per-frame step then works from.
 */
#include "ui/battle/InputUI.h"

#include "battle/BattleData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/utils/EnumNames.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PropInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "ui/battle/FPSUIControl.h"

namespace game {

namespace {

constexpr int32_t BannedTip = 1265; // "{0} is banned on this floor"
constexpr int32_t NoTip = -1;

// True as well when no save data is loaded, so a caller that minds locks then sees the prop as
// locked.
bool SavedIsLocked(FPSPropType prop) {
    if (const LocalData* data = GlobalData::localData) {
        if (auto found = data->propState.find(prop); found != data->propState.end()) {
            return found->second.isLock;
        }
    }
    return true; // a prop without a record is a new locked one
}

// The configured name, or the enum's own name when the prop asset or the prop's entry is missing,
// so a tip always has something to insert.
std::string PropName(FPSPropType prop) {
    if (GlobalData::assets && GlobalData::assets->propData) {
        if (const PropItemData* item = GlobalData::GetPropCfg(prop)) {
            return item->propName;
        }
    }
    return std::string(EnumName(prop));
}

// How many of `prop` the advertisement offer grants (its Props row), or none.
std::optional<int32_t> AdRewardCount(FPSPropType prop) {
    if (GlobalData::tableData) {
        for (const PropsDefine& row : GlobalData::tableData->Props) {
            // The first row of the type decides; later rows of the same type are not looked at.
            if (row.Type == prop) {
                return row.AdRewardCount;
            }
        }
    }
    return std::nullopt;
}

} // namespace

// Must run once per instance: a second run would add every listener again, and one tap would then
// act twice.
void InputUI::WireButtons() {
    struct Tap {
        engine::Ref<engine::Button> button;
        void (InputUI::*call)();
    };
    // Both bomb buttons share one handler, because UpdateBombProgress picks planting or defusing
    // from the player's side and not from the button tapped.
    const Tap taps[] = {
        {btnJump, &InputUI::OnJump},
        {btnPause, &InputUI::OnPause},
        {btnPVPBattleInfo, &InputUI::OnBattleInfo},
        {btnReload, &InputUI::OnReload},
        {btnSpecial, &InputUI::OnSpecial},
        {btnCancel, &InputUI::OnCancel},
        {btnGrenade, &InputUI::OnGrenade},
        {btnRPG, &InputUI::OnRocket},
        {btnHealth, &InputUI::OnHealth},
        {btnPickUpWeapon, &InputUI::OnPickUp},
        {btnCancelGatling, &InputUI::OnCancelGatling},
        {skillBtn, &InputUI::OnZombieSkill},
        {btnC4Install, &InputUI::OnBombButton},
        {btnC4Cancel, &InputUI::OnBombButton},
    };
    for (const Tap& tap : taps) {
        if (tap.button) {
            tap.button->onClick.AddListener(this, tap.call);
        }
    }
    if (btnCrouch) {
        btnCrouch->onValueChanged.AddListener(this, &InputUI::OnCrouch);
    }
    const std::pair<engine::Ref<engine::Button>, FPSWeaponEquipState> slots[] = {
        {slotMain, FPSWeaponEquipState::Equip2MainSlot},
        {slotSniper, FPSWeaponEquipState::Equip2SniperSlot},
        {slotHandgun, FPSWeaponEquipState::Equip2ShotgunSlot},
        {slotMelee, FPSWeaponEquipState::Equip2MeleeSlot},
    };
    for (const auto& [button, slot] : slots) {
        if (button) {
            // The lambda keeps its own copy of the slot, since the array it comes from is local
            // and gone by the time of a tap.
            FPSWeaponEquipState chosen = slot;
            button->onClick.AddListener([this, chosen] { OnSlotSwitch(chosen); });
        }
    }
}

void InputUI::OnJump() {
    if (playerMgr) {
        playerMgr->TriggerJump();
    }
    CancelBomb();
}

void InputUI::OnPause() {
    if (inputAble) {
        FPSUIControl::Instance()->ShowSettingUI();
    }
}

void InputUI::OnBattleInfo() {
    if (BattleData::Mode.IsPVPMode) {
        FPSUIControl::Instance()->ShowPVPBattleInfoUI();
    }
}

void InputUI::OnCrouch(bool isOn) {
    // Only the input record changes, so crouching does not interrupt a plant or defuse.
    FPSInputData::SetButtonState(ButtonInputType::Crouch, isOn);
}

void InputUI::OnReload() {
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponReload();
    }
    CancelBomb();
}

void InputUI::OnSpecial() {
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponAction();
    }
    CancelBomb();
}

void InputUI::OnCancel() {
    if (playerWeaponMgr) {
        playerWeaponMgr->CancelAtttack();
    }
    SetShown(btnCancel, false);
    CancelBomb();
}

void InputUI::OnSlotSwitch(FPSWeaponEquipState slot) {
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponSwitch(slot);
    }
    OnUpdateSlotSelect(slot);
    CancelBomb();
}

// Returns true only when the tap may go on. With a grant of -1 the prop is ready whatever is saved
// or locked; with 2 granted and 0 saved it is ready too. With 0 granted and 3 saved it is ready
// unless lockCounts is set and the prop is locked, in which case the offer is made despite the 3.
// With 0 and 0 the offer is made.
bool InputUI::PropReady(FPSPropType prop, bool lockCounts, int32_t tip, std::function<void(bool)> onGranted) {
    if (BattleData::Player.IsBanProp(prop)) {
        FPSUIControl::Instance()->ShowTipsUI(MultiLanguage::Instance().GetWord(BannedTip, PropName(prop)));
        return false;
    }
    // What the button shows: the battle's grant (negative: unlimited) plus the saved count.
    const int32_t granted = BattleData::Player.GetBuffPropState(prop);
    const bool inStock = granted < 0 || granted + SavedPropCount(prop) > 0;
    if (inStock && !(lockCounts && SavedIsLocked(prop) && granted == 0)) {
        return true;
    }
    const std::optional<int32_t> count = AdRewardCount(prop);
    auto& offer = FPSPlayerControl::Instance()->showAmmoOffer;
    // Without a table row or a screen for the offer, the failure is logged and onGranted is never
    // run; the tip still shows and the tap is still refused.
    if (!count) {
        GameLog::Failure("prop offer: no \"Props\" row of type \"" + std::string(EnumName(prop)) + "\"");
    } else if (!offer) {
        GameLog::Failure("prop offer: no screen to offer it on");
    } else {
        offer(prop, *count, LogAdType::PropRewardAd, true, std::move(onGranted));
    }
    if (tip != NoTip) {
        FPSUIControl::Instance()->ShowTipsUI(MultiLanguage::Instance().GetWord(tip));
    }
    return false;
}

// A prop granted for an advertisement is saved at once: the advertisement cannot be watched
// again if the battle is lost before the return to the menu.
void InputUI::OnGrenade() {
    if (BattleData::Settlement.PlayerIsZombie) {
        return; // a zombie has no grenades, and a plant goes on
    }
    // Captures nothing, so it can run later without the overlay. It saves the reward but does not
    // equip the grenade; that takes another tap.
    auto granted = [](bool success) {
        if (success) {
            IAPHandle::GetProp(FPSPropType::Grenade, AdRewardCount(FPSPropType::Grenade).value_or(0), true);
            vp_GlobalEvent<>::Send(EventData::MAIN_UpdatePropUI);
        }
    };
    if (!PropReady(FPSPropType::Grenade, true, MultiLanguage::Config().Grenadenotenough, granted)) {
        return;
    }
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponSwitch(FPSWeaponEquipState::Equip2ThrowSlot);
    }
    OnUpdateSlotSelect(FPSWeaponEquipState::Equip2ThrowSlot);
    CancelBomb();
}

void InputUI::OnRocket() {
    auto granted = [](bool success) {
        if (success) {
            IAPHandle::GetProp(FPSPropType::RPGBullet, AdRewardCount(FPSPropType::RPGBullet).value_or(0),
                               true);
            vp_GlobalEvent<>::Send(EventData::MAIN_UpdatePropUI);
        }
    };
    // The rocket passes no tip of its own, so a shortage shows only the offer.
    if (!PropReady(FPSPropType::RPGBullet, true, NoTip, granted)) {
        return;
    }
    OnSlotSwitch(FPSWeaponEquipState::Equip2RPGSlot);
}

void InputUI::OnHealth() {
    // The granted tonics less the one drunk at once.
    auto granted = [](bool success) {
        if (success) {
            // One tonic is used on the spot: a reward of 3 saves 2 and heals once. Without a table
            // row the fallback of 1 gives 0 to save.
            IAPHandle::GetProp(FPSPropType::BloodTonic,
                               AdRewardCount(FPSPropType::BloodTonic).value_or(1) - 1, true);
            vp_GlobalEvent<>::Send(EventData::MAIN_UpdatePropUI);
            FPSPlayerControl::Instance()->AddHealth(BattleData::Player.BloodTonicAddHealthRate);
        }
    };
    // The lock is ignored for tonics, so a locked one that is in stock can still be drunk.
    if (!PropReady(FPSPropType::BloodTonic, false, MultiLanguage::Config().BloodTonicNotEnough, granted)) {
        return;
    }
    IAPHandle::CostProp(FPSPropType::BloodTonic, 1, false);
    // Comes after the cost is taken, so the count shown already leaves out the tonic just used.
    UpdatePropCounts();
    FPSPlayerControl::Instance()->AddHealth(BattleData::Player.BloodTonicAddHealthRate);
    CancelBomb();
}

void InputUI::OnPickUp() {
    if (!triggerAble) {
        return;
    }
    // The offer is used up before the weapon manager is called, so a second tap does nothing until
    // the offer is made again.
    triggerAble = false;
    if (triggerWeaponData && playerWeaponMgr) {
        if (triggerWeaponData->shotWeapon == FPSShooterWeaponType::Changeless_Gatling) {
            playerWeaponMgr->EquipChangelessGatling(*triggerWeaponData);
            SetShown(btnCancelGatling, true);
            SetShown(btnPickUpWeapon, false);
        } else {
            playerWeaponMgr->WeaponPickUp(*triggerWeaponData);
        }
    }
    CancelBomb();
}

void InputUI::OnCancelGatling() {
    // The visible cancel button stands for a gatling in hand. Without this test a stray call would
    // bring back a pick-up offer that had already ended.
    if (!btnCancelGatling || !btnCancelGatling->gameObject()->activeSelf()) {
        return;
    }
    if (playerWeaponMgr) {
        playerWeaponMgr->ExitChangelessGatling();
    }
    // triggerWeaponData is not cleared here, so the next pick-up tap can act on the same weapon
    // again.
    triggerAble = true;
    SetShown(btnCancelGatling, false);
    SetShown(btnPickUpWeapon, true);
}

void InputUI::OnZombieSkill() {
    // Set during both the effect and the cooldown, so taps are dropped for the whole 20 s.
    if (zombieSkillAble) {
        return;
    }
    StopZombieSkill();
    delaySkillCor = StartCoroutine(DelaySkill());
}

// 5 s of effect, then 15 s of cooldown, the mask filling down over all 20.
engine::Routine InputUI::DelaySkill() {
    delaySeconds = SkillSeconds;
    zombieSkillAble = true;
    if (zombieSkillMask) {
        zombieSkillMask->gameObject()->SetActive(true);
    }
    if (skillBtn) {
        skillBtn->interactable = false;
    }
    FPSPlayerControl::Instance()->Skill(true);
    vp_GlobalEvent<>::Send(EventData::BATTLE_ZombieSkill2DEffect);
    // The time left falls from 20 to 15 here, taking the mask from 1.0 to 0.75; the second loop
    // takes it from there towards 0. Each loop draws first and subtracts after the wait, so the
    // first frame shows a full mask.
    while (delaySeconds >= SkillOffSeconds) {
        if (zombieSkillMask) {
            zombieSkillMask->SetFillAmount(delaySeconds / SkillSeconds);
        }
        co_await engine::NextFrame();
        delaySeconds -= engine::Time::deltaTime();
    }
    FPSPlayerControl::Instance()->Skill(false);
    while (delaySeconds > 0.0f) {
        if (zombieSkillMask) {
            zombieSkillMask->SetFillAmount(delaySeconds / SkillSeconds);
        }
        co_await engine::NextFrame();
        delaySeconds -= engine::Time::deltaTime();
    }
    // The handle is emptied first because StopZombieSkill stops whatever it holds, and that would
    // be this routine, still running.
    delaySkillCor = engine::Coroutine();
    StopZombieSkill();
}

// The button free again and the mask gone; a skill still on stays on (its routine alone ends it).
void InputUI::StopZombieSkill() {
    // Also reached when no skill is running, from a reset, input going off or the overlay being
    // disabled; the handle is then empty.
    StopCoroutine(delaySkillCor);
    delaySkillCor = engine::Coroutine();
    zombieSkillAble = false;
    if (zombieSkillMask) {
        zombieSkillMask->gameObject()->SetActive(false);
    }
    if (skillBtn) {
        skillBtn->interactable = true;
    }
}

// Starts the action only: the bar moves in the Update calls that follow. Where the player stands
// is not tested here, since OnEnterInstallBombArea decides when the two buttons are shown.
void InputUI::OnBombButton() {
    clickedC4Btn = true;
    if (playerWeaponMgr) {
        playerWeaponMgr->WeaponSwitch(FPSWeaponEquipState::Equip2C4Slot);
    }
    vp_GlobalEvent<>::Send(EventData::INPUT_InstallC4);
}

} // namespace game
