#pragma once

#include "data/enums/FPSPropType.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "services/analytics/LogAdType.h"
#include "ui/battle/FPSPropUIData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The pooled confirmation that offers a reward for a rewarded advertisement (gold, props, or
// continuing a lost battle) or a prop for gold. It grants nothing: it tells `onClose` once
// whether the offer was taken (true: the advertisement paid out, or the gold was spent), and the
// receiver grants. Obtained from `FPSUIControl::ShowConfirmUI`; the opener sets `onClose`, then
// calls exactly one entry operation, which resets everything the pop-up shows.
//
// An offer made with pauseGame sets the time scale to 0 from set-up to close, runs its clips and
// its countdown in real time, and sets the time scale back to 1 on every way out (the buttons,
// the countdown running out, the pop-up taken away). The banner is hidden and stays hidden.
// On close it calls `onClose` first, then gives itself back to the pool.
class RewardAdConfirmUI : public engine::Behaviour {
public:
    enum class ConfirmType : int32_t { AdReward = 0, CostGold = 1 };

    static constexpr const char* FramePopupClip = "CommonFramePopupAni";
    static constexpr const char* CircleBackClip = "RewardAdCircleBackAni";
    static constexpr const char* CountDownClip = "RewardCountDownInfoAni";
    static constexpr const char* LoadingClip = "LoadingCircleAni";
    static constexpr int32_t CountDownFrom = 9; // the revive offer's seconds

    // the offer
    ConfirmType confirmType = ConfirmType::AdReward;
    int32_t costValue = 0; // the gold price
    LogAdType adType = LogAdType::None;
    bool isPauseGame = false;
    // Set by the opener before the entry operation; called once, then dropped.
    std::function<void(bool isSucc)> onClose;

    // authored
    std::vector<FPSPropUIData> uiIcons;
    engine::Ref<engine::Sprite> goldIcon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> iconRoot;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::GameObject> countDownRoot;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Transform> circle;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::GameObject> adBtnRoot;
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<engine::GameObject> loadIcon;
    engine::Ref<engine::Animation> loadAni;
    engine::Ref<engine::GameObject> costGoldBtnRoot;
    engine::Ref<engine::Text> costTxt;
    engine::Ref<engine::Animation> uiRootAni;
    engine::Ref<engine::Animation> iconAni;
    engine::Ref<engine::Animation> countDownAni;
    engine::Ref<engine::Button> playAdBtn;
    engine::Ref<engine::Text> playLabel; // the play button's word (advertisement offers)
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> backBtn;

    static constexpr auto Fields() {
        using T = RewardAdConfirmUI;
        return std::tuple{engine::Field<&T::uiIcons>("uiIcons"),
                          engine::Field<&T::goldIcon>("goldIcon"),
                          engine::Field<&T::title>("title"),
                          engine::Field<&T::iconRoot>("iconRoot"),
                          engine::Field<&T::icon>("icon"),
                          engine::Field<&T::count>("count"),
                          engine::Field<&T::countDownRoot>("countDownRoot"),
                          engine::Field<&T::countdown>("countdown"),
                          engine::Field<&T::circle>("circle"),
                          engine::Field<&T::backImg>("backImg"),
                          engine::Field<&T::adBtnRoot>("adBtnRoot"),
                          engine::Field<&T::adIcon>("adIcon"),
                          engine::Field<&T::loadIcon>("loadIcon"),
                          engine::Field<&T::loadAni>("loadAni"),
                          engine::Field<&T::costGoldBtnRoot>("costGoldBtnRoot"),
                          engine::Field<&T::costTxt>("costTxt"),
                          engine::Field<&T::uiRootAni>("uiRootAni"),
                          engine::Field<&T::iconAni>("iconAni"),
                          engine::Field<&T::countDownAni>("countDownAni"),
                          engine::Field<&T::playAdBtn>("playAdBtn"),
                          engine::Field<&T::playLabel>("playLabel"),
                          engine::Field<&T::closeBtn>("closeBtn"),
                          engine::Field<&T::backBtn>("backBtn")};
    }

    // entry operations
    // `goldValue` gold for an advertisement.
    void GetGold(int32_t goldValue, bool pauseGame);
    // `value` of a prop for an advertisement reported as `ad`.
    void GetProps(FPSPropType type, int32_t value, LogAdType ad, bool pauseGame);
    // One prop for `goldCost` gold (spent and saved at once when the player has it).
    void UseGoldBuyProp(int32_t goldCost, FPSPropType type, bool pauseGame);
    // The revive offer: counts 9 down to 0 (a second each) and closes refused at 0.
    void ContinueGame(bool pauseGame);

    // buttons
    void OnPlayClick();
    // Closes with `isSucc` (the close and back buttons: false).
    void CommonClose(bool isSucc);

    // state, for the battle and the tests
    bool isOpen() const { return open; }
    bool isWaitingForAd() const { return waitingAd; }
    // The number the countdown shows.
    int32_t countDownShown() const { return countShown; }

    void OnEnable() override;
    // Taken away while open (its pool disposed, the scene gone): the time scale is restored and the
    // callback dropped unanswered, since what waited for it is going too.
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetUp(ConfirmType type, int32_t titleWord, bool pauseGame, bool showIcon);
    void ShowPropIcon(FPSPropType type, int32_t value);
    void ShowCount(int32_t value);
    void ShowCountDown(int32_t value);
    void PlayAni(const engine::Ref<engine::Animation>& ani, const std::string& clipName);
    void StopAni(const engine::Ref<engine::Animation>& ani);
    void StopCountDown();
    void Finish(bool isSucc, bool release);
    void OnCloseClick();
    engine::Routine CountDown(int64_t run);

    std::vector<engine::Coroutine> aniCor; // real-time clips started while paused
    engine::Coroutine countDownAniCor;
    int64_t runId = 0; // an advertisement answering an earlier opening finds another id
    int32_t countShown = 0;
    bool open = false;
    bool waitingAd = false;
};

} // namespace game
