#pragma once

#include "core/framework/singletons/WaitForSecondsRealtime.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "services/analytics/LogAdType.h"
#include "services/popups/AdPopupBanner.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// The pooled pop-up that runs one rewarded advertisement and reports to the screen that asked
// whether it paid out (the caller gives the reward). The opener spawns it from the pool of
// `TemplatePath`, sets `onPlayAdResult` and `showTips` and calls LoadAndPlayAd; the run ends with the report,
// which calls the result once and gives the pop-up back to its pool. A run that pauses the game
// sets the time scale to 0 and runs its loading animation and waits on real time; the time scale
// is 1 again when the run ends. The banner is hidden while the run is open and put back after.
class AdRewardPopupUI : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "UI/GlobalAdRewardPrefab";
    static constexpr const char* LoadingClip = "LoadingCircleAni";
    // How long the kit may take to have an advertisement ready (real time).
    static constexpr float LoadTimeoutSeconds = 3.0f;
    // A reward the kit reports up to this long after the close still counts.
    static constexpr float ResultDelaySeconds = 1.0f;
    // What the screen says while a run is open.
    static constexpr int32_t TitleWord = 1103;
    static constexpr int32_t NoteWord = 1104;

    // widgets, wired by the template
    engine::Ref<engine::Button> rootBtn; // covers the pop-up
    engine::Ref<engine::Animation> loadingAni;
    engine::Ref<engine::Image> loadingImg;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> noteTxt;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AdRewardPopupUI::rootBtn>("rootBtn"),
                          engine::Field<&AdRewardPopupUI::loadingAni>("loadingAni"),
                          engine::Field<&AdRewardPopupUI::loadingImg>("loadingImg"),
                          engine::Field<&AdRewardPopupUI::titleTxt>("titleTxt"),
                          engine::Field<&AdRewardPopupUI::noteTxt>("noteTxt")};
    }

    // The caller's result: true when the advertisement paid out. Set before LoadAndPlayAd;
    // called once per run and then cleared.
    std::function<void(bool)> onPlayAdResult;
    // Shows a tip line (the result, or the loading note on a tap); set by the opener, none: no tip.
    std::function<void(const std::string&)> showTips;

    // the run
    bool isPause = false;   // this run paused the game
    bool rewardRes = false; // the kit reported the reward during this run
    LogAdType logAdType = LogAdType::None;
    std::vector<engine::Coroutine> aniCor; // real-time animation routines started while paused

    // Starts a run (its steps begin in the next frame).
    void LoadAndPlayAd(LogAdType adType, bool showLoading, bool pauseGame);
    // The reward callback handed to the advertising manager.
    void OnRewarded(const std::string& type, int32_t count);
    // The close callback handed to the advertising manager: starts the result step.
    void OnRewardClose();
    // Between LoadAndPlayAd and the report.
    bool isRunning() const { return running; }

    void OnEnable() override;
    // A run still open when the pop-up goes away (its pool disposed) reports false, so the caller
    // is answered and the game is not left paused.
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine LoadAndPlay(int64_t run, bool showLoading);
    engine::Routine ReportAfterDelay(int64_t run);
    void RequestAd(int64_t run);
    void Report(bool succ, bool release);
    void PlayAni(const engine::Ref<engine::Animation>& ani, const std::string& clipName);
    void StopAni();
    void OnRootClick();
    void ShowTip(const std::string& text) const;
    void ShowWords() const;

    engine::WaitForSeconds wait{ResultDelaySeconds};
    WaitForSecondsRealtime waitRealtime{ResultDelaySeconds};
    AdPopupBanner banner;
    int64_t runId = 0; // callbacks of an earlier run find another id and are ignored
    bool running = false;
    bool pauseAsked = false; // LoadAndPlayAd's pauseGame, applied in the run's first step
    bool closed = false;     // the close callback came this run
};

} // namespace game
