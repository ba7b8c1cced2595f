/*
 * Puts advertisement pop-ups and two battle overlays on screen as pooled copies of templates, and
 * reports openings through OpenScreen. All methods are static; what lasts between calls sits in
 * function-local statics: the level gate, the observer and one reference per overlay. An
 * advertisement request either hands its callback to the pop-up or answers it on the spot. The
 * overlays stay referenced from their show call until their hide call. UseSavedGame has to run
 * before the interstitial and touch overlay calls that should take the saved game into account, as
 * both read it from the gate.
 */
#include "ui/battle/FPSUIControlStandIn.h"

#include "battle/player/FPSPlayerControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "services/AdDebugSetting.h"
#include "services/ads/AdLevelGate.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "services/popups/AdRewardPopupUI.h"

#include "ui/battle/InputUI.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"

#include <utility>

namespace game {

namespace {

// Returned by reference, so UseSavedGame can replace the contents that later calls read. It is
// built on first use, which avoids depending on the start-up order of other statics.
AdLevelGate& InterstitialGate() {
    static AdLevelGate gate;
    return gate;
}

// A reference to the pointer, so SetObserver can assign through it. The pointer starts as null and
// is not owned here, hence the null test before each use.
ScreenOpenObserver*& Observer() {
    static ScreenOpenObserver* observer = nullptr;
    return observer;
}

// A pop-up of type T from the pool of its template, or null (logged) when it cannot be had.
template <class T> engine::Ref<T> SpawnPopup(const char* caller) {
    const std::string path = T::TemplatePath;
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error,
                          std::string(caller) + ": no template \"" + path + "\"; no advertisement is shown");
        return nullptr;
    }
    // The component is looked up on the copy, not on the template, so the caller works with the
    // object that came out of the pool.
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    engine::Ref<T> popup = copy->GetComponent<T>();
    if (!popup) {
        engine::Log::Game(engine::LogLevel::Error,
                          std::string(caller) + ": template \"" + path +
                              "\" has no pop-up component; no advertisement is shown");
        // Nobody else holds this copy, so without the release it would stay out of the pool. The
        // null popup is then returned as the failure.
        PoolManager::ReleaseObject(copy);
    }
    return popup;
}

// Null means that no touch overlay is out. The show, switch and hide calls all decide by this one
// reference.
engine::Ref<InputUI>& BattleInputUI() {
    static engine::Ref<InputUI> shown;
    return shown;
}

engine::Ref<CameraFollowTouchPad>& BattleFollowUI() {
    static engine::Ref<CameraFollowTouchPad> shown;
    return shown;
}

constexpr std::string_view FollowUITemplatePath = "UI/CameraFollowUIPrefab"; // the catalogue entry

} // namespace

// A refusal by the gate, a run in the editor and a failed spawn all leave popup null, so one
// branch answers the callback for all three and the caller's flow goes on.
void FPSUIControlStandIn::TryShowInterstitialAd(LogAdType type, std::function<void()> callback,
                                                bool isPause) {
    // Told before the gate is asked, so that refused requests are counted too.
    if (Observer() != nullptr) {
        Observer()->InterstitialAsked();
    }
    const bool allowed = InterstitialGate().Passed() && !engine::Application::isEditor();
    engine::Ref<AdInterstitialPopupUI> popup =
        allowed ? SpawnPopup<AdInterstitialPopupUI>("TryShowInterstitialAd") : nullptr;
    if (!popup) {
        if (callback) {
            callback();
        }
        return;
    }
    // Reported before PlayAd, so the opening comes ahead of anything the run itself reports.
    OpenScreen("AdInterstitialPopupUI " + EnumName(type));
    // The pop-up answers `callback` once, when its run ends.
    popup->PlayAd(type, std::move(callback), isPause);
}

// The callback's flag says whether to grant the reward: true from the debug path, false when there
// is no pop-up, otherwise whatever the pop-up answers. The level gate has no say here, and in the
// editor with the debug setting off the pop-up is still spawned.
void FPSUIControlStandIn::TryShowRewardAd(LogAdType type, std::function<void(bool)> callback,
                                          bool showLoading, bool isPause) {
    // A debug aid: in the editor, with the advertising debug setting on, grant without showing.
    if (engine::Application::isEditor() && AdDebugSetting::IsEnabled()) {
        if (callback) {
            callback(true);
        }
        return;
    }
    engine::Ref<AdRewardPopupUI> popup = SpawnPopup<AdRewardPopupUI>("TryShowRewardAd");
    if (!popup) {
        if (callback) {
            callback(false);
        }
        return;
    }
    OpenScreen("AdRewardPopupUI " + EnumName(type));
    // The result callback and the tip line must be in place before LoadAndPlayAd starts the run
    // that uses them.
    popup->onPlayAdResult = std::move(callback);
    popup->showTips = [](const std::string& msg) { ShowTipsUI(msg); };
    popup->LoadAndPlayAd(type, showLoading, isPause);
}

// Only logs and tells the observer; it spawns nothing. Methods that show a pop-up or the touch
// overlay spawn it themselves and call this for the record.
void FPSUIControlStandIn::OpenScreen(const std::string& name) {
    GameLog::Step("screen opened: " + name);
    if (Observer() != nullptr) {
        Observer()->ScreenOpened(name);
    }
}

void FPSUIControlStandIn::ShowTipsUI(const std::string& msg) {
    OpenScreen("GlobalTipsUI " + msg);
}

// Replaces both gate values at once. The gate keeps the pointer, so the saved game must stay alive
// as long as the gate refers to it.
void FPSUIControlStandIn::UseSavedGame(const LocalData* saved, int32_t showInterstitialLevel) {
    InterstitialGate() = {saved, showInterstitialLevel};
}

void FPSUIControlStandIn::SetObserver(ScreenOpenObserver* observer) {
    Observer() = observer;
}

// A second call while the overlay is out changes nothing; HideBattleInputUI has to come first to
// get a freshly linked one.
void FPSUIControlStandIn::ShowBattleInputUI() {
    engine::Ref<InputUI>& shown = BattleInputUI();
    if (shown) {
        return;
    }
    const std::string path(InputUI::TemplatePath);
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, "ShowBattleInputUI: no template \"" + path + "\"");
        return;
    }
    shown = PoolManager::SpawnObject(prefab)->GetComponent<InputUI>();
    // The player control must exist by now, since the overlay takes both of its managers from it.
    auto player = FPSPlayerControl::Instance();
    shown->playerMgr = player->playerMgr;
    shown->playerWeaponMgr = player->playerWeaponMgr;
    // Without a saved game the overlay's savedSettings are left untouched.
    if (const LocalData* saved = InterstitialGate().saved) {
        shown->savedSettings = FPSInputSettings::From(*saved);
    }
    // Comes after the links and settings, so the reset runs with them in place.
    shown->ResetData();
    OpenScreen("InputUI");
}

void FPSUIControlStandIn::SetBattleInputUIActive(bool able) {
    if (engine::Ref<InputUI>& shown = BattleInputUI()) {
        shown->SetActive(able, true);
    }
}

// Input is switched off while the overlay is still held, then the object goes back to the pool.
// Clearing the reference lets the next show call spawn again and makes a repeated hide harmless.
void FPSUIControlStandIn::HideBattleInputUI() {
    engine::Ref<InputUI>& shown = BattleInputUI();
    if (shown) {
        shown->SetActive(false, true);
        PoolManager::ReleaseObject(shown->gameObject());
    }
    shown = nullptr;
}

// Hides first, so a repeated call swaps the pad for a new copy, where ShowBattleInputUI keeps the
// one it has. If the template is missing, no pad remains.
void FPSUIControlStandIn::ShowBattleFollowUI() {
    HideBattleFollowUI();
    const std::string path(FollowUITemplatePath);
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, "ShowBattleFollowUI: no template \"" + path + "\"");
        return;
    }
    BattleFollowUI() = PoolManager::SpawnObject(prefab)->GetComponent<CameraFollowTouchPad>();
}

void FPSUIControlStandIn::HideBattleFollowUI() {
    engine::Ref<CameraFollowTouchPad>& shown = BattleFollowUI();
    if (shown) {
        PoolManager::ReleaseObject(shown->gameObject());
    }
    shown = nullptr;
}

} // namespace game
