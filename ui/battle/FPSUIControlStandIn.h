#pragma once

#include "services/analytics/LogAdType.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class LocalData;

// Told what the screen opener does, so tests and tools can follow the flow.
class ScreenOpenObserver {
public:
    virtual ~ScreenOpenObserver() = default;
    // Each screen as it opens: "AdInterstitialPopupUI <type>" for an interstitial,
    // "AdRewardPopupUI <type>" for a rewarded advertisement, "GlobalTipsUI <msg>" for a tip.
    virtual void ScreenOpened(const std::string& entry) = 0;
    // Each interstitial asked for, shown or not.
    virtual void InterstitialAsked() = 0;
};

// Stand-in for the screen opener until the battle screens land. It applies the opener's rules:
// - `TryShowInterstitialAd` shows one only when the handed saved game's current level is above
//   the handed interstitial level and not in the editor: it spawns the interstitial pop-up from
//   the pool of its template and starts it with the reason, the callback (called once when the
//   run ends) and the pause flag; the opening is logged. Otherwise, or when the template is
//   missing (logged), it calls the callback at once when one is given.
// - `TryShowRewardAd` spawns the rewarded pop-up, gives it the result callback and the tip line
//   and starts it (a missing template is logged and answers false at once). In the editor with
//   the advertising debug setting on, it grants at once without one.
// - `OpenScreen` opens a screen by its template name (logged).
// - `ShowTipsUI` shows the global tip with a message.
// - `ShowBattleInputUI` spawns the touch overlay (one at a time) from the pool, links it to the
//   player's controller and weapon manager, hands it the saved look settings and resets it;
//   `SetBattleInputUIActive` switches its input (resetting the input record); `HideBattleInputUI`
//   switches it off and gives it back to the pool.
// - `ShowBattleFollowUI` spawns the spectator's drag pad (one at a time) from the pool;
//   `HideBattleFollowUI` gives it back.
class FPSUIControlStandIn {
public:
    static void TryShowInterstitialAd(LogAdType type, std::function<void()> callback, bool isPause);
    static void TryShowRewardAd(LogAdType type, std::function<void(bool)> callback, bool showLoading,
                                bool isPause);
    static void OpenScreen(const std::string& name);
    static void ShowTipsUI(const std::string& msg);
    static void ShowBattleInputUI();
    static void SetBattleInputUIActive(bool able);
    static void HideBattleInputUI();
    static void ShowBattleFollowUI();
    static void HideBattleFollowUI();

    // The saved game whose current level gates interstitials, and the level above which they
    // show (no saved game: never); the boot hands them over.
    static void UseSavedGame(const LocalData* saved, int32_t showInterstitialLevel);
    // Told of every opening from now on (null: none); the observer outlives its installation.
    static void SetObserver(ScreenOpenObserver* observer);
};

} // namespace game
