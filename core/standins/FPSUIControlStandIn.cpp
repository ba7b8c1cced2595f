/*
 * Decides whether an advertisement pop-up is shown, takes it from the pool and starts it, and
 * keeps a journal of the screens opened. Both advertisement calls go through SpawnPopup and then
 * OpenScreen, which adds the entry, logs it and tells the observer before the pop-up is started.
 * When there is no pop-up to start, the caller's callback is answered on the spot. The journal,
 * the observer and the two counters are function-local statics that last for the run and are
 * emptied by Reset.
 */
#include "core/standins/FPSUIControlStandIn.h"

#include "core/flow/boot/GameData.h"
#include "core/flow/boot/Global.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "services/AdDebugSetting.h"
#include "services/popups/AdInterstitialPopupUI.h"
#include "services/popups/AdRewardPopupUI.h"

#include <utility>

namespace game {

namespace {

std::vector<std::string>& opened() {
    static std::vector<std::string> screens;
    return screens;
}

std::function<void(const std::string&)>& observer() {
    static std::function<void(const std::string&)> watching;
    return watching;
}

int32_t& interstitials() {
    static int32_t count = 0;
    return count;
}

int32_t& interstitialAsks() {
    static int32_t count = 0;
    return count;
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
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    engine::Ref<T> popup = copy->GetComponent<T>();
    if (!popup) {
        engine::Log::Game(engine::LogLevel::Error,
                          std::string(caller) + ": template \"" + path +
                              "\" has no pop-up component; no advertisement is shown");
        // The caller gets only the null component and could not return the copy itself, so it goes
        // back to the pool here.
        PoolManager::ReleaseObject(copy);
    }
    return popup;
}

} // namespace

void FPSUIControlStandIn::TryShowInterstitialAd(LogAdType type, std::function<void()> callback,
                                                bool isPause) {
    // Counted before the conditions, so refused and failed requests are included.
    ++interstitialAsks();
    // The null test comes first because the level is read through the same pointer. The level must
    // be strictly above the threshold: with a threshold of 3, level 3 is refused and level 4 is
    // allowed.
    const bool allowed = Global::localData != nullptr &&
                         Global::localData->currLevel > GameData::ShowInterstitialAdLevel &&
                         !engine::Application::isEditor();
    // A refusal and a failed spawn both give null, so they share the path that calls back at once.
    engine::Ref<AdInterstitialPopupUI> popup =
        allowed ? SpawnPopup<AdInterstitialPopupUI>("TryShowInterstitialAd") : nullptr;
    if (!popup) {
        if (callback) {
            callback();
        }
        return;
    }
    ++interstitials();
    // Recorded before PlayAd, so this entry comes ahead of any screen opened while the
    // advertisement starts or from its callback.
    OpenScreen("AdInterstitialPopupUI " + EnumName(type));
    // The pop-up answers `callback` once, when its run ends.
    popup->PlayAd(type, std::move(callback), isPause);
}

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
            // False tells the caller that no reward was earned.
            callback(false);
        }
        return;
    }
    OpenScreen("AdRewardPopupUI " + EnumName(type));
    // Set before the start, so that a result reported during LoadAndPlayAd already finds its
    // receiver.
    popup->onPlayAdResult = std::move(callback);
    popup->LoadAndPlayAd(type, showLoading, isPause);
}

void FPSUIControlStandIn::OpenScreen(const std::string& name) {
    // Stored before the observer runs, so an observer that reads Opened finds the new entry at the
    // end.
    opened().push_back(name);
    GameLog::Step("screen opened: " + name);
    if (observer()) {
        observer()(name);
    }
}

void FPSUIControlStandIn::ShowTipsUI(const std::string& msg) {
    OpenScreen("GlobalTipsUI " + msg);
}

const std::vector<std::string>& FPSUIControlStandIn::Opened() {
    return opened();
}

int32_t FPSUIControlStandIn::InterstitialCount() {
    return interstitials();
}

int32_t FPSUIControlStandIn::InterstitialAskCount() {
    return interstitialAsks();
}

void FPSUIControlStandIn::SetOpenObserver(std::function<void(const std::string&)> watching) {
    // Replaces the previous observer; one is held at a time.
    observer() = std::move(watching);
}

void FPSUIControlStandIn::Reset() {
    // The observer goes too, so it has to be set again after a reset.
    observer() = nullptr;
    opened().clear();
    interstitials() = 0;
    interstitialAsks() = 0;
}

} // namespace game
