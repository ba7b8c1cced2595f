#pragma once

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Routine.h"
#include "services/analytics/LogAdType.h"
#include "services/popups/AdPopupBanner.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The pooled pop-up that shows one interstitial advertisement when the kit has one loaded, then
// calls the caller's end callback once and goes back to its pool. The opener spawns it from the
// pool of `TemplatePath` and calls PlayAd. A run that pauses the game shows `uiRoot` with its
// loading animation on real time and sets the time scale to 0 until the end, then to 1. The
// analytics event carries whether the kit reported the advertisement shown; a run with nothing
// loaded sends none. The banner is hidden while the run is open and put back after.
class AdInterstitialPopupUI : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "UI/GlobalInterAdPrefab";
    static constexpr const char* LoadingClip = "LoadingCircleAni";

    // widgets, wired by the template
    engine::Ref<engine::GameObject> uiRoot; // the visible part, shown only for a paused run
    engine::Ref<engine::Animation> loadAni;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AdInterstitialPopupUI::uiRoot>("uiRoot"),
                          engine::Field<&AdInterstitialPopupUI::loadAni>("loadAni")};
    }

    // the run
    engine::Coroutine loadAniCor; // the real-time animation routine of a paused run
    bool isPause = false;
    LogAdType logType = LogAdType::None;
    std::function<void()> onTryShowAdEnd; // called once at the end, then cleared

    // Starts a run (its steps begin in the next frame).
    void PlayAd(LogAdType type, std::function<void()> tryEnd, bool pauseGame);
    // The close callback handed to the advertising manager: `shown` as the kit reported it.
    void ShowInterstitialEnd(bool shown);
    // Between PlayAd and the end.
    bool isRunning() const { return running; }

    // A run still open when the pop-up goes away (its pool disposed) ends, so the caller is
    // answered and the game is not left paused.
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine Play(int64_t run, bool pauseGame);
    void End(bool release);
    void PlayAni(const engine::Ref<engine::Animation>& ani, const std::string& clipName);
    void StopAni();

    AdPopupBanner banner;
    int64_t runId = 0; // callbacks of an earlier run find another id and are ignored
    bool running = false;
};

} // namespace game
