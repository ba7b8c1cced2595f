#pragma once

#include "battle/GameOverState.h"
#include "battle/MatchData.h"
#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSPropType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FactionType.h"
#include "data/enums/FunctionType.h"
#include "data/enums/GoodsType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "services/analytics/LogAdType.h"
#include "ui/battle/FunGuideOpenState.h"
#include "ui/battle/SettingCloseType.h"
#include "ui/menu/PlayerInfoTabEnum.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class BattlePauseUI;
class BattleUI;
class CameraFollowTouchPad;
class InputUI;
class LocalData;
class MatchSelectWeaponUI;
class RewardAdConfirmUI;

// Told what the screen opener does, so tests and tools can follow the flow.
class ScreenOpenObserver {
public:
    virtual ~ScreenOpenObserver() = default;
    // Each screen as it opens: its component name, with the reason or message where the log line
    // has one ("AdRewardPopupUI <type>", "AdInterstitialPopupUI <type>", "GlobalTipsUI <msg>").
    virtual void ScreenOpened(const std::string& entry) = 0;
    // Each screen as it closes (the same entry as its opening).
    virtual void ScreenClosed(const std::string& entry) = 0;
    // Each interstitial asked for, shown or not.
    virtual void InterstitialAsked() = 0;
};

// The one way every screen, pop-up, battle overlay and floating widget of the game scenes is
// opened. Callers never create a screen: they call an operation of `FPSUIControl::Instance()`,
// which takes the screen's template from the user-interface group of the template catalogue
// (`AssetsData::Prefabs->uiAssets`), spawns an instance from the object pool, hands it the
// arguments and the caller's callback and, for the five held overlays, keeps the instance so
// that it can be hidden, shown again or replaced. Screens give themselves back to the pool when
// they close. Every opening logs "screen opened: <component>" and every closing (the instance
// deactivated or given back) "screen closed: <component>", held or pooled.
//
// Operations never fail: a missing template or component is logged and the caller's callback is
// answered as a refusal would be (false, or at once). A missing callback is simply not called.
//
// Persistent singleton: made on first use, survives scene loads, main thread only.
class FPSUIControl : public PersistentSingleton<FPSUIControl> {
public:
    static constexpr std::string_view typeName = "FPSUIControl";

    using Callback = std::function<void()>;
    using BoolCallback = std::function<void(bool)>;
    using StateCallback = std::function<void(GameOverState)>;

    // held overlays: at most one instance each; a show hides the held one first
    // the weapon pick shown before each life in the arena modes
    engine::Ref<MatchSelectWeaponUI> selectWeaponUI;
    // the battle display
    engine::Ref<BattleUI> battleStateUI;
    // the touch overlay
    engine::Ref<InputUI> battleInputUI;
    // the spectator's drag pad
    engine::Ref<CameraFollowTouchPad> battleFollowUI;
    // the in-battle pause panel
    engine::Ref<BattlePauseUI> tempSettingObj;

    // battle display (held)
    void ShowBattleStateUI();
    void HideBattleStateUI();
    void SetBattleStateUIActive(bool able);
    // touch overlay (held), linked to the player's controller and weapon manager
    void ShowBattleInputUI();
    void HideBattleInputUI();
    void SetBattleInputUIActive(bool able);
    // spectator drag pad (held)
    void ShowBattleFollowUI();
    void HideBattleFollowUI();
    // arena weapon pick (held); Hide closes it unconfirmed and leaves a pick that closed itself alone
    void ShowPVPSelectWeaponUI();
    void HidePVPSelectWeaponUI();
    // pause panel (held): the panel pauses the game and restores the time scale on close
    void ShowSettingUI();
    void HideSettingUI(SettingCloseType type);

    // battle entry and results (pooled)
    // `callback` (saved current level, chosen side) once the match starts; not on backing out
    void ShowMatchUI(PVPMatchMode mode, SceneType map, LevelType modeType,
                     std::function<void(int32_t, FactionType)> callback);
    // Each result screen settles the battle and answers the state of the pressed button.
    void ShowKillBattleResUI(GameOverState state, StateCallback callback);
    void ShowPVPBattleResUI(GameOverState state, StateCallback callback);
    void ShowSkyscraperResUI(GameOverState state, StateCallback callback);
    void ShowBattleBuffUI(Callback closeCallback);
    void ShowGetPropUI(FPSPropType type, Callback closeCallBack, int32_t count);

    // reward pop-ups (pooled)
    // The confirmation pop-up; the caller sets its `onClose` and calls one entry operation
    // (GetGold, GetProps, UseGoldBuyProp, ContinueGame). Null (logged) when it cannot be had.
    engine::Ref<RewardAdConfirmUI> ShowConfirmUI();
    // The advertisement offer of `count` of a prop on the confirmation pop-up; `onClose` (true)
    // when it paid out (the caller grants). The touch overlay's and the player's offers.
    static void ShowPropOffer(FPSPropType prop, int32_t count, LogAdType adType, bool pause,
                              BoolCallback onClose);
    // `closeCallBack` (true) after the advertisement button, false after back or close
    void ShowADConfirmUI(int32_t type, FPSShooterWeaponType fPSShooterWeaponType,
                         FPSMeleeWeaponType fPSMeleeWeaponType, BoolCallback closeCallBack);
    // `onClose` (whether the gun became unlocked) on close
    void OpenWeaponRewardUI(BoolCallback onClose, FPSShooterWeaponType type);
    // The items-received pop-up; `tryEnd` when it closes. A whole gun is value -1. After
    // `delay` seconds of game time when above 0.
    void ShowUnlockUI(FPSShooterWeaponType weaponType, Callback tryEnd, int32_t value, float delay);
    void ShowUnlockUI(FPSMeleeWeaponType type, Callback tryEnd, int32_t value, float delay);
    void ShowUnlockUI(FPSPropType propType, Callback tryEnd, int32_t value, float delay);
    // Pairs goodsTypes[i] with values[i] in list order; a repeated goods type adds up, a goods
    // type without a value is dropped (logged).
    void ShowUnlockUI(const std::vector<GoodsType>& goodsTypes, Callback tryEnd,
                      const std::vector<int32_t>& values, float delay);
    // Gold; `isLittle` does not change the pop-up.
    void ShowUnlockUI(int32_t value, bool isLittle, Callback tryEnd, float delay);
    // The list form's pairing: goodsTypes[i] with values[i] in order, repeated types added up,
    // a type without a value dropped (logged).
    static std::vector<std::pair<GoodsType, int32_t>> GoodsCounts(const std::vector<GoodsType>& goodsTypes,
                                                                  const std::vector<int32_t>& values);

    // tips, guide and function openings (pooled)
    // A toast that goes away by itself; each call its own, with the button sound.
    void ShowTipsUI(const std::string& msg);
    // Points at `target`, lifted above the guide; `endFun` (true) when the player taps it,
    // false on back.
    void ShowGuideHand(FunGuideOpenState type, engine::Ref<engine::GameObject> target, BoolCallback endFun);
    // Marks the function's opening shown (saved at once), then plays its fly-in; `callback`
    // when the fly-in ends.
    void ShowUnlockFunctionAni(FunctionType type, engine::Ref<engine::Transform> targetTransform,
                               Callback callback);

    // progression screens (pooled)
    void ShowSignIn(Callback onClose);
    void OpenStarReward(Callback onClose, bool isUnlockNewItem);
    void OpenTaskUI(Callback onClose, int32_t taskTime, GoodsType goodsType);
    void ShowTowerRewardUI();
    void ShowMilitaryRankRewardUI();
    // On close the rank screen opens the weapon upgrade progress with the same callback.
    void ShowMilitaryRankProgressUI(Callback closeEvent);

    // weapon and character screens (pooled)
    void ShowWeaponUpgradeProgressUI(bool isOpen, Callback closeEvent);
    void ShowPlayerCharacterUI(int32_t pageIndex, Callback closeEvent);
    void ShowCharacterWeaponUI();
    void ShowCharacterUnlcokUI(int32_t cost);

    // menu hub screens (pooled)
    void OpenGradeAppUI(Callback onClose);
    void ShowPlayerInfoUI(PlayerInfoTabEnum playerInfoTabEnum, Callback closeEvent, bool onlyShowSetting);
    void ShowStoreUI(Callback onClose, int32_t type);

    // battle display widgets (pooled)
    void ShowPVPBattleInfoUI();
    // Floating widgets placed under `parent` (world position not kept, scale 1); they release
    // themselves after their animation.
    void ShowDamageValueUI(engine::Ref<engine::Transform> parent, int32_t damage, bool headshot);
    void ShowExpValueUI(engine::Ref<engine::Transform> parent, int32_t exp);
    void ShowCostPropUI(engine::Ref<engine::Transform> parent, int32_t value, bool isAdd, int32_t typeID);

    // fly-icon bursts (pooled)
    // Coins fly to the gold counter; `endRlease`: the burst gives itself back when done.
    void PlayGoldAni(bool endRlease);
    // Stars fly to `trans`; only while the star function is open, else nothing is spawned and
    // `onClose` runs at once.
    void PlayStarAni(int32_t starCount, engine::Ref<engine::Transform> trans, Callback onClose,
                     bool endRlease);

    // advertisements
    // The single entry for every rewarded advertisement; `tryEnd` once, with whether it was
    // watched to its reward. Only the publisher kit stand-in's explicit debug setting (in the
    // editor) grants without one.
    void TryShowRewardAd(LogAdType type, BoolCallback tryEnd, bool showLoading, bool isPause);
    // Shown only when the saved current level is above the interstitial level and not in the
    // editor; otherwise `tryEnd` at once.
    void TryShowInterstitialAd(LogAdType type, Callback tryEnd, bool isPause);

    // set-up (static: it outlives the instance)
    // The saved game whose current level gates interstitials and whose settings the overlay
    // reads, and the level above which interstitials show (no saved game: never); the boot
    // hands them over.
    static void UseSavedGame(const LocalData* saved, int32_t showInterstitialLevel);
    static const LocalData* SavedGame();
    // Told of every opening and closing from now on (null: none); it outlives its installation.
    static void SetObserver(ScreenOpenObserver* observer);

    // logging, for the screens and the pending screens: "screen opened: <entry>" and
    // "screen closed: <entry>", told to the observer
    static void LogOpened(const std::string& entry);
    static void LogClosed(const std::string& entry);

    // The catalogue's template of a user-interface entry, or null (logged with the entry's name
    // and the caller) when the catalogue is not loaded or the template is missing.
    static engine::Ref<engine::GameObject> UITemplate(PreCreatedObject PreCreatedUIAssets::*entry,
                                                      std::string_view entryName, std::string_view caller);

    // Spawns the screen `T` from the catalogue entry, marked so that its closing is logged as
    // `entry`; null (logged) when the template or its component is missing.
    template <class T>
    engine::Ref<T> SpawnScreen(PreCreatedObject PreCreatedUIAssets::*templateEntry,
                               std::string_view entryName, const std::string& entry);

private:
    void OpenItemGetUI(std::vector<std::pair<GoodsType, int32_t>> goods, Callback tryEnd, float delay);
    engine::Ref<engine::GameObject> SpawnMarked(PreCreatedObject PreCreatedUIAssets::*templateEntry,
                                                std::string_view entryName, const std::string& entry);
    static void ReleaseUnfit(const engine::Ref<engine::GameObject>& copy, std::string_view entryName,
                             std::string_view component);
};

template <class T>
engine::Ref<T> FPSUIControl::SpawnScreen(PreCreatedObject PreCreatedUIAssets::*templateEntry,
                                         std::string_view entryName, const std::string& entry) {
    engine::Ref<engine::GameObject> copy = SpawnMarked(templateEntry, entryName, entry);
    if (!copy) {
        return nullptr;
    }
    engine::Ref<T> screen = copy->GetComponent<T>();
    if (!screen) {
        ReleaseUnfit(copy, entryName, entry);
    }
    return screen;
}

} // namespace game
