#pragma once

#include "services/analytics/LogAdType.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Stand-in for the screen opener until the battle screens land. It keeps what was opened, in
// order, so the game's log and tests can follow the flow, and applies the opener's rules:
// - `TryShowInterstitialAd` shows one only when the saved current level is above
//   `GameData::ShowInterstitialAdLevel` and not in the editor: it spawns the interstitial
//   pop-up from the pool of its template and starts it with the reason, the callback (called
//   once when the run ends) and the pause flag; the opening is counted and logged. Otherwise,
//   or when the template is missing (logged), it calls the callback at once when one is given.
// - `TryShowRewardAd` spawns the rewarded pop-up, gives it the result callback and starts it
//   (a missing template is logged and answers false at once). In the editor with the
//   advertising debug setting on, it grants at once without one.
// - `OpenScreen` opens a screen by its template name (logged).
// - `ShowTipsUI` shows the global tip with a message.
class FPSUIControlStandIn {
public:
    static void TryShowInterstitialAd(LogAdType type, std::function<void()> callback, bool isPause);
    static void TryShowRewardAd(LogAdType type, std::function<void(bool)> callback, bool showLoading,
                                bool isPause);
    static void OpenScreen(const std::string& name);
    static void ShowTipsUI(const std::string& msg);

    // Every screen opened, in order ("AdInterstitialPopupUI <type>" for an interstitial,
    // "AdRewardPopupUI <type>" for a rewarded advertisement, "GlobalTipsUI <msg>" for a tip).
    static const std::vector<std::string>& Opened();
    static int32_t InterstitialCount();
    // Every interstitial asked for, shown or not.
    static int32_t InterstitialAskCount();
    // Called with each screen's entry as it opens (null: none).
    static void SetOpenObserver(std::function<void(const std::string&)> observer);
    static void Reset();
};

} // namespace game
