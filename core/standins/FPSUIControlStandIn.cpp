#include "core/standins/FPSUIControlStandIn.h"

#include "core/boot/GameData.h"
#include "core/boot/Global.h"
#include "core/flow/GameLog.h"
#include "core/pool/PoolManager.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "services/popups/AdInterstitialPopupUI.h"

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

} // namespace

void FPSUIControlStandIn::TryShowInterstitialAd(LogAdType type, std::function<void()> callback,
                                                bool isPause) {
    ++interstitialAsks();
    const bool allowed = Global::localData != nullptr &&
                         Global::localData->currLevel > GameData::ShowInterstitialAdLevel &&
                         !engine::Application::isEditor();
    engine::Ref<AdInterstitialPopupUI> popup = allowed ? SpawnInterstitialPopup() : nullptr;
    if (!popup) {
        if (callback) {
            callback();
        }
        return;
    }
    ++interstitials();
    OpenScreen("AdInterstitialPopupUI " + EnumName(type));
    // The pop-up answers `callback` once, when its run ends.
    popup->PlayAd(type, std::move(callback), isPause);
}

engine::Ref<AdInterstitialPopupUI> FPSUIControlStandIn::SpawnInterstitialPopup() {
    engine::Ref<engine::GameObject> prefab =
        engine::Resources::Load<engine::GameObject>(AdInterstitialPopupUI::TemplatePath);
    if (!prefab) {
        engine::Log::Game(engine::LogLevel::Error, std::string("TryShowInterstitialAd: no template \"") +
                                                       AdInterstitialPopupUI::TemplatePath +
                                                       "\"; no advertisement is shown");
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    engine::Ref<AdInterstitialPopupUI> popup = copy->GetComponent<AdInterstitialPopupUI>();
    if (!popup) {
        engine::Log::Game(engine::LogLevel::Error,
                          std::string("TryShowInterstitialAd: template \"") +
                              AdInterstitialPopupUI::TemplatePath +
                              "\" has no AdInterstitialPopupUI; no advertisement is shown");
        PoolManager::ReleaseObject(copy);
    }
    return popup;
}

void FPSUIControlStandIn::OpenScreen(const std::string& name) {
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
    observer() = std::move(watching);
}

void FPSUIControlStandIn::Reset() {
    observer() = nullptr;
    opened().clear();
    interstitials() = 0;
    interstitialAsks() = 0;
}

} // namespace game
