/*
 * Opens screens from the template catalogue and hands each its arguments and callback. A show
 * operation calls SpawnScreen, which finds the template, takes a copy from the pool, marks and
 * logs it, and returns the wanted component or null. On null the operation answers the callback as
 * a refusal, so callers are not left waiting. Held overlays also keep their reference and hide the
 * earlier instance before showing a new one. The saved game, the interstitial level and the
 * observer live in function statics, apart from the singleton, so the static operations work
 * without an instance.
 */
#include "ui/battle/FPSUIControl.h"

#include "battle/FPSBattleAudioControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "services/AdDebugSetting.h"
#include "services/ads/AdLevelGate.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "services/popups/AdRewardPopupUI.h"
#include "ui/battle/InputUI.h"
#include "ui/battle/opener/OpenedScreenMark.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"
#include "ui/battle/popups/ADConfirmUI.h"
#include "ui/battle/popups/GlobalHandUI.h"
#include "ui/battle/popups/GlobalTipsUI.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"
#include "ui/battle/popups/WeaponRewardUI.h"

#include <utility>

namespace game {

namespace {

// One gate for the whole program, made on first use; it also holds the saved game that SavedGame
// hands out.
AdLevelGate& InterstitialGate() {
    static AdLevelGate gate;
    return gate;
}

// Returns a reference to the pointer, so SetObserver can assign through it.
ScreenOpenObserver*& Observer() {
    static ScreenOpenObserver* observer = nullptr;
    return observer;
}

} // namespace

// set-up and logging

void FPSUIControl::UseSavedGame(const LocalData* saved, int32_t showInterstitialLevel) {
    // Saved game and level are replaced together. Only the pointer is kept, so the saved game must
    // stay alive until another one, or null, is handed in.
    InterstitialGate() = {saved, showInterstitialLevel};
}

const LocalData* FPSUIControl::SavedGame() {
    return InterstitialGate().saved;
}

void FPSUIControl::SetObserver(ScreenOpenObserver* observer) {
    // The observer is not owned: set null here before destroying it, or the next opening would
    // call a dead object.
    Observer() = observer;
}

void FPSUIControl::LogOpened(const std::string& entry) {
    // The log line comes first and does not depend on an observer being set.
    GameLog::Step("screen opened: " + entry);
    if (Observer() != nullptr) {
        Observer()->ScreenOpened(entry);
    }
}

void FPSUIControl::LogClosed(const std::string& entry) {
    GameLog::Step("screen closed: " + entry);
    if (Observer() != nullptr) {
        Observer()->ScreenClosed(entry);
    }
}

// spawning

engine::Ref<engine::GameObject> FPSUIControl::UITemplate(PreCreatedObject PreCreatedUIAssets::*entry,
                                                         std::string_view entryName,
                                                         std::string_view caller) {
    // Checked first because the catalogue is dereferenced just below.
    if (!AssetsData::Prefabs) {
        engine::Log::Game(engine::LogLevel::Error, std::string(caller) + ": no template catalogue for \"" +
                                                       std::string(entryName) + "\"; nothing is shown");
        return nullptr;
    }
    // `entry` is a pointer to member: &PreCreatedUIAssets::matchUI reads uiAssets.matchUI.prefab.
    // Such a pointer carries no name, which is why `entryName` is passed along for the log.
    const TemplateRef& path = (AssetsData::Prefabs->uiAssets.*entry).prefab;
    engine::Ref<engine::GameObject> prefab = AssetsData::LoadTemplate(path);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, std::string(caller) + ": no template \"" + path.path +
                                                       "\" (uiAssets." + std::string(entryName) +
                                                       "); nothing is shown");
    }
    return prefab;
}

engine::Ref<engine::GameObject> FPSUIControl::SpawnMarked(PreCreatedObject PreCreatedUIAssets::*templateEntry,
                                                          std::string_view entryName,
                                                          const std::string& entry) {
    engine::Ref<engine::GameObject> prefab = UITemplate(templateEntry, entryName, entry);
    if (!prefab) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    // A pooled copy may still carry the mark from an earlier opening. It is reused, since adding
    // one each time would pile up marks on the same object.
    engine::Ref<OpenedScreenMark> mark = copy->GetComponent<OpenedScreenMark>();
    if (!mark) {
        mark = copy->AddComponent<OpenedScreenMark>();
    }
    // Armed on every spawn because the entry can differ between uses of one copy: a toast's entry
    // contains its message.
    mark->Arm(entry);
    // Logged before SpawnScreen has checked for the component, so a copy that turns out unfit is
    // still logged as opened.
    LogOpened(entry);
    return copy;
}

void FPSUIControl::ReleaseUnfit(const engine::Ref<engine::GameObject>& copy, std::string_view entryName,
                                std::string_view component) {
    engine::Log::Game(engine::LogLevel::Error, "uiAssets." + std::string(entryName) +
                                                   ": the template has no " + std::string(component) +
                                                   " component; nothing is shown");
    // Given back at once, so a copy that no caller holds does not stay on screen.
    PoolManager::ReleaseObject(copy);
}

// The reward offer of `count` of a prop (the overlay's grenade, blood tonic and rocket buttons,
// the player's ammunition): the confirmation pop-up's advertisement offer.
void FPSUIControl::ShowPropOffer(FPSPropType prop, int32_t count, LogAdType adType, bool pause,
                                 BoolCallback onClose) {
    engine::Ref<RewardAdConfirmUI> offer = Instance()->ShowConfirmUI();
    if (!offer) {
        if (onClose) {
            onClose(false);
        }
        return;
    }
    // Set before GetProps starts the offer, so the pop-up already knows whom to answer.
    offer->onClose = std::move(onClose);
    offer->GetProps(prop, count, adType, pause);
}

// touch overlay

void FPSUIControl::ShowBattleInputUI() {
    // Also clears the reference, so a failed spawn below leaves no overlay held rather than the
    // old one.
    HideBattleInputUI();
    battleInputUI =
        SpawnScreen<InputUI>(&PreCreatedUIAssets::killInputUIPrefab, "killInputUIPrefab", "InputUI");
    if (!battleInputUI) {
        return;
    }
    // Without a player the overlay is still shown, only without links to a controller and weapon
    // manager.
    if (engine::Ref<FPSPlayerControl> player = FPSPlayerControl::Instance()) {
        battleInputUI->playerMgr = player->playerMgr;
        battleInputUI->playerWeaponMgr = player->playerWeaponMgr;
        // A static function, so the player can keep it after this overlay is gone.
        player->showAmmoOffer = ShowPropOffer;
    }
    if (const LocalData* saved = SavedGame()) {
        battleInputUI->savedSettings = FPSInputSettings::From(*saved);
    }
    // Last, so the reset runs with the player links and saved settings already in place.
    battleInputUI->ResetData();
}

void FPSUIControl::HideBattleInputUI() {
    if (battleInputUI) {
        // Switched off before it goes back to the pool, while this is still the held overlay.
        battleInputUI->SetActive(false, true);
        PoolManager::ReleaseObject(battleInputUI->gameObject());
    }
    battleInputUI = nullptr;
}

void FPSUIControl::SetBattleInputUIActive(bool able) {
    // Without an overlay the call does nothing and is not remembered: the next show does not apply
    // it.
    if (battleInputUI) {
        battleInputUI->SetActive(able, true);
    }
}

// spectator drag pad

void FPSUIControl::ShowBattleFollowUI() {
    HideBattleFollowUI();
    battleFollowUI = SpawnScreen<CameraFollowTouchPad>(&PreCreatedUIAssets::cameraFollowUIPrefab,
                                                       "cameraFollowUIPrefab", "CameraFollowTouchPad");
}

void FPSUIControl::HideBattleFollowUI() {
    if (battleFollowUI) {
        PoolManager::ReleaseObject(battleFollowUI->gameObject());
    }
    battleFollowUI = nullptr;
}

// reward pop-ups

engine::Ref<RewardAdConfirmUI> FPSUIControl::ShowConfirmUI() {
    return SpawnScreen<RewardAdConfirmUI>(&PreCreatedUIAssets::confirmUIPrefab, "confirmUIPrefab",
                                          "RewardAdConfirmUI");
}

// The question before an advertisement trial; the pop-up answers after giving itself back.
void FPSUIControl::ShowADConfirmUI(int32_t type, FPSShooterWeaponType fPSShooterWeaponType,
                                   FPSMeleeWeaponType fPSMeleeWeaponType, BoolCallback closeCallBack) {
    engine::Ref<ADConfirmUI> popup =
        SpawnScreen<ADConfirmUI>(&PreCreatedUIAssets::adConfirmUI, "adConfirmUI", "ADConfirmUI");
    // False stands for a refusal, the same answer as after back or close, so the caller needs no
    // separate failure case.
    if (!popup) {
        if (closeCallBack) {
            closeCallBack(false);
        }
        return;
    }
    popup->InitUI(type, fPSShooterWeaponType, fPSMeleeWeaponType, std::move(closeCallBack));
}

// The weapon-energy pop-up; it answers after giving itself back (true: the gun was unlocked).
void FPSUIControl::OpenWeaponRewardUI(BoolCallback onClose, FPSShooterWeaponType type) {
    engine::Ref<WeaponRewardUI> popup =
        SpawnScreen<WeaponRewardUI>(&PreCreatedUIAssets::weaponRewardUI, "weaponRewardUI", "WeaponRewardUI");
    if (!popup) {
        if (onClose) {
            onClose(false);
        }
        return;
    }
    popup->InitUI(type, std::move(onClose));
}

// A toast per call, each with the button sound; the opening is logged with its message.
void FPSUIControl::ShowTipsUI(const std::string& msg) {
    // Played before the spawn, so the sound is heard even if the toast's template is missing.
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    if (engine::Ref<GlobalTipsUI> tip = SpawnScreen<GlobalTipsUI>(
            &PreCreatedUIAssets::globalTipsPrefab, "globalTipsPrefab", "GlobalTipsUI " + msg)) {
        tip->ResetData(msg);
    }
}

void FPSUIControl::ShowGuideHand(FunGuideOpenState type, engine::Ref<engine::GameObject> target,
                                 BoolCallback endFun) {
    engine::Ref<GlobalHandUI> hand =
        SpawnScreen<GlobalHandUI>(&PreCreatedUIAssets::globalHandPrefab, "globalHandPrefab", "GlobalHandUI");
    if (!hand) {
        if (endFun) {
            endFun(false);
        }
        return;
    }
    // Set before InitUI, so the guide has its callback from the moment it starts.
    hand->onGuideEnd = std::move(endFun);
    hand->InitUI(type, std::move(target));
}

// advertisements

void FPSUIControl::TryShowRewardAd(LogAdType type, BoolCallback tryEnd, bool showLoading, bool isPause) {
    // A debug aid of the publisher kit stand-in, off unless set: grant without showing one.
    if (engine::Application::isEditor() && AdDebugSetting::IsEnabled()) {
        // Answers true, so the caller pays out as after a watched advertisement. Reached only in
        // the editor with the debug setting on.
        if (tryEnd) {
            tryEnd(true);
        }
        return;
    }
    engine::Ref<AdRewardPopupUI> popup =
        SpawnScreen<AdRewardPopupUI>(&PreCreatedUIAssets::globalAdRewardPrefab, "globalAdRewardPrefab",
                                     "AdRewardPopupUI " + EnumName(type));
    if (!popup) {
        if (tryEnd) {
            tryEnd(false);
        }
        return;
    }
    // Both callbacks are in place before loading starts, so an early failure can still be reported
    // and answered.
    popup->onPlayAdResult = std::move(tryEnd);
    // Captures nothing and asks for the instance when a tip is needed, so the pop-up holds no
    // pointer to this object.
    popup->showTips = [](const std::string& msg) { FPSUIControl::Instance()->ShowTipsUI(msg); };
    popup->LoadAndPlayAd(type, showLoading, isPause);
}

void FPSUIControl::TryShowInterstitialAd(LogAdType type, Callback tryEnd, bool isPause) {
    // Told before the gate is checked, so requests that show nothing are counted too.
    if (Observer() != nullptr) {
        Observer()->InterstitialAsked();
    }
    // The level must be above the limit: with a limit of 3, level 3 shows nothing and level 4 may
    // show one.
    const bool allowed = InterstitialGate().Passed() && !engine::Application::isEditor();
    // When not allowed nothing is spawned, so no opening is logged; the null then takes the same
    // path as a missing template.
    engine::Ref<AdInterstitialPopupUI> popup =
        allowed ? SpawnScreen<AdInterstitialPopupUI>(&PreCreatedUIAssets::globalInterAdPrefab,
                                                     "globalInterAdPrefab",
                                                     "AdInterstitialPopupUI " + EnumName(type))
                : nullptr;
    if (!popup) {
        // Called at once and without a result: the caller learns that it may go on, not whether an
        // advertisement was shown.
        if (tryEnd) {
            tryEnd();
        }
        return;
    }
    // The pop-up answers `tryEnd` once, when its run ends.
    popup->PlayAd(type, std::move(tryEnd), isPause);
}

} // namespace game
