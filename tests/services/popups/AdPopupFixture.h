#pragma once

#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/save/LocalData.h"
#include "flow/boot/GameComponents.h"
#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Application.h"
#include "platform/publisher/AndroidBuild.h"
#include "progression/SavedGameRulesStandIn.h"
#include "services/abtest/ABTesting.h"
#include "services/ads/AdManager.h"
#include "services/ads/QuorAdsProvider.h"
#include "services/device/Blacklist.h"
#include "services/popups/AdRewardPopupUI.h"
#include "services/quorrel/Daemon.h"
#include "services/quorrel/EventAgent.h"
#include "services/quorrel/Invoker.h"
#include "services/quorrel/QuorrelProxy.h"
#include "tests/services/RecordingInvokerKt.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScreenJournal.h"
#include "tests/support/ShippedCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game::testing_fixture {

// The advertisement pop-ups on the real advertising manager and provider, with a recording kit
// behind the bridge: kit callbacks are raised through the bridge's queue (one per frame, as on a
// device), the kit's answers are set in `kit->answers`. The saved game stands at level 3 and the
// kit has reported its networks, so banner requests act.
class AdPopupTest : public ::testing::Test {
protected:
    static constexpr const char* RewardSuccessText = "Reward received";
    static constexpr const char* FailedADText = "Advertisement failed";
    static constexpr const char* ADLoadingText = "Advertisement loading";

    AdPopupTest() {
        engine::Runtime::Reset();
        engine::Application::SetIsEditor(false);
        publisher::AndroidBuild::SetDEVICE("standin");
        Blacklist::ResetDevice();
        QuorAdsProvider::ResetProcessState();
        Daemon::ClearQueue();
        Daemon::Init();
        QuorrelProxy::SetInvoker(std::make_shared<Invoker>(kit));
        AdManager::Init();
        QuorAdsProvider::isInited = true;
        localData.currLevel = 3;
        Global::UseSavedGame(&localData);
        ABTesting::SetStore(&store);
        UseTexts();
        screens.Clear();
        GameComponents::Register(); // the pop-ups of every subsystem, as the game has them
        GameLauncher::RegisterSprites(std::filesystem::path(FPS_SOURCE_DIR) / "content");
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
        testing_support::UseShippedCatalogue();
        kit->calls.clear();
    }
    // In TearDown, not the destructor: a run still open answers here, and its callback may
    // reach members of the derived fixture, which are gone by the time this destructor runs.
    void TearDown() override {
        engine::Runtime::Reset();
        AssetsData::Reset();
        Global::UseSavedGame(nullptr);
        ABTesting::SetStore(nullptr);
        MultiLanguage::UseTables(nullptr);
        engine::Time::SetTimeScale(1.0f);
        Daemon::ClearQueue();
        QuorrelProxy::SetInvoker(nullptr);
        QuorAdsProvider::ResetProcessState();
        screens.Clear();
    }

    static void UseTexts() {
        auto tables = std::make_shared<Config>();
        const MultiLanguageID& ids = MultiLanguage::Config();
        for (auto [id, text] :
             {std::pair{ids.RewardSuccess, RewardSuccessText}, std::pair{ids.FailedAD, FailedADText},
              std::pair{ids.ADLoading, ADLoadingText}}) {
            LanguageDefine& row = tables->Language.emplace_back();
            row.ID = id;
            row.English = text;
        }
        tables->BuildIndex();
        MultiLanguage::UseTables(tables);
    }

    template <class Popup> engine::Ref<Popup> Spawn() {
        engine::Ref<engine::GameObject> prefab =
            engine::Resources::Load<engine::GameObject>(Popup::TemplatePath);
        engine::Ref<Popup> popup = PoolManager::SpawnObject(prefab)->template GetComponent<Popup>();
        if constexpr (std::is_same_v<Popup, AdRewardPopupUI>) {
            // as the screen opener hands it
            popup->showTips = [](const std::string& msg) { FPSUIControl::Instance()->ShowTipsUI(msg); };
        }
        return popup;
    }
    static bool IsOut(const engine::Component& popup) { return PoolManager::IsSpawned(popup.gameObject()); }

    // The tips shown, by their text.
    std::vector<std::string> Tips() const {
        std::vector<std::string> tips;
        for (const std::string& screen : screens.opened) {
            if (screen.rfind("GlobalTipsUI ", 0) == 0) {
                tips.push_back(screen.substr(13));
            }
        }
        return tips;
    }
    // The advertisement count events sent, as "<event> <type> <result>".
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> events;
        for (const std::string& call : kit->CallsOf("logEvent")) {
            for (const char* name : {"REWARD_AD_COUNT", "INTERSTITIAL_AD_COUNT"}) {
                if (call.find(std::string("logEvent(") + name + "|") == 0) {
                    const size_t type = call.find("type=") + 5;
                    const size_t result = call.find("result=") + 7;
                    events.push_back(std::string(name) + " " +
                                     call.substr(type, call.find(',', type) - type) + " " +
                                     call.substr(result, call.find(',', result) - result));
                }
            }
        }
        return events;
    }
    size_t CallCount(const std::string& method) const { return kit->CallsOf(method).size(); }
    // Real seconds from now until `done`, or -1 when it does not happen within 10 s.
    double SecondsUntil(const std::function<bool()>& done) {
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        driver.RunUntil(done, 600);
        return done() ? engine::Time::realtimeSinceStartupAsDouble() - start : -1.0;
    }

    std::shared_ptr<testing_support::RecordingInvokerKt> kit =
        std::make_shared<testing_support::RecordingInvokerKt>();
    testing_support::ScratchFolder folder;
    engine::SaveStore store{folder.File("save.db")};
    Config config;
    LocalDataContent content;
    WeaponInfo weapons;
    SavedGameRulesStandIn rules{config, weapons};
    LocalData localData{store, config, content, rules};
    engine::HeadlessDriver driver;
    testing_support::ScreenJournal screens;
};

} // namespace game::testing_fixture
