/*
 * Checks when the splash hands over to the main scene: once the boot is complete, the logo is over
 * and the wait for remote settings has ended, whichever comes last. The test plays the boot's part
 * by setting Global's statics and calling its events, while the driver runs the splash frame by
 * frame. Those statics, the registered scene and the asset data outlive a test, so they are reset
 * on both sides of it.
 */
#include "flow/screens/MainUI.h"

#include "data/preload/AssetsData.h"
#include "flow/boot/Global.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <utility>

namespace game {
namespace {

// The splash on its own, beside a boot component that is never awake: the test says when the
// boot completes, as the boot's last step does.
class MainUITest : public ::testing::Test {
protected:
    MainUITest() { Reset(); }
    ~MainUITest() override { Reset(); }
    // Also called between the rows of one test, where a leftover InitComplete would count the next
    // boot as done from the first frame.
    static void Reset() {
        engine::Runtime::Reset();
        Global::ResetStatics();
        AssetsData::Reset();
        engine::SceneManager::UnregisterScene(MainSceneName);
    }
    // The main scene the hand-over loads: known by its scene entry, with nothing in it.
    static constexpr const char* MainSceneName = "MainUITest.GameMain";
    static void BindMainScene() {
        auto scenes = engine::MakeRef<SceneInfo>();
        SceneItemData entry;
        entry.type = SceneType::GameMain;
        entry.sceneName = MainSceneName;
        scenes->scenes.push_back(entry);
        AssetsData::BindSources(scenes, nullptr);
        // The same name goes into the scene entry and the manager, so the scene found by its type
        // can also be loaded.
        engine::SceneManager::RegisterScene(MainSceneName, [] {});
    }

    // The game time of the frame in which the hand-over started, or -1 within 10 s.
    double HandOverTime(bool waitRemoteConfig, double bootSeconds) {
        BindMainScene();
        engine::Ref<engine::GameObject> boot = engine::GameObject::Create("Global");
        // Switched off before the component is added; on an active object it would wake and start
        // the real boot.
        boot->SetActive(false);
        Global::instance = boot->AddComponent<Global>();
        Global::instance->ReleaseIsWaitRemoteConfig = waitRemoteConfig;
        splash = engine::GameObject::Create("Splash")->AddComponent<MainUI>();
        for (int frame = 0; frame < 600; ++frame) {
            driver.RunFrames(1);
            // Summed frame times can land a hair under bootSeconds; without the 1e-6 the boot
            // would then end a frame late.
            if (!Global::InitComplete && engine::Time::timeAsDouble() >= bootSeconds - 1e-6) {
                Global::InitComplete = true;
                // The flag is set first, so the callback sees a complete boot. The exchange
                // empties the event before the call, so it fires once, and null means nobody is
                // waiting.
                if (auto callback = std::exchange(Global::OnInitEndEvent, nullptr)) {
                    callback();
                }
            }
            // Looked at after the callback, so a hand-over started inside it counts for this same
            // frame.
            if (splash->isEnterGame()) {
                return engine::Time::timeAsDouble();
            }
        }
        return -1.0;
    }

    engine::HeadlessDriver driver;
    engine::Ref<MainUI> splash;
};

TEST_F(MainUITest, TheHandOverWaitsForTheLastOfBootLogoAndSettingsWait) {
    struct Row {
        const char* name;
        bool waitRemoteConfig;
        double bootSeconds;
        double earliest; // the hand-over is the first frame past this
    };
    // A wait ends in the first frame past its length, but the boot's end reaches the splash within
    // the frame that hits 6 s. Its bound therefore lies one frame lower, at about 5.983.
    const Row rows[] = {
        {"boot done at 0.5 s: the 4 s settings wait decides", true, 0.5, 4.0},
        {"boot done at 6 s: the end of boot decides", true, 6.0, 6.0 - 1.0 / 60},
        {"no settings wait, boot done at 0.5 s: the 1.5 s logo decides", false, 0.5, 1.5},
    };
    for (const Row& row : rows) {
        Reset();
        const double at = HandOverTime(row.waitRemoteConfig, row.bootSeconds);
        EXPECT_GT(at, row.earliest - 1e-4) << row.name;
        EXPECT_LE(at, row.earliest + driver.realStep() + 1e-4) << row.name;
        EXPECT_EQ(AssetsData::CurrentScene, SceneType::GameMain) << row.name;
    }
}

TEST_F(MainUITest, TheRemoteSettingsSignalEndsTheWaitEarly) {
    BindMainScene();
    engine::Ref<engine::GameObject> boot = engine::GameObject::Create("Global");
    boot->SetActive(false);
    Global::instance = boot->AddComponent<Global>();
    splash = engine::GameObject::Create("Splash")->AddComponent<MainUI>();
    Global::InitComplete = true;
    // 2 s is past the 1.5 s logo but inside the 4 s wait, so only the settings hold the splash
    // back.
    driver.RunSeconds(2.0);
    EXPECT_FALSE(splash->isEnterGame()) << "still in the settings wait";
    Global::OnRemoteConfigEvent();
    // No frame runs after the signal, so the hand-over has to start inside the call.
    EXPECT_TRUE(splash->isEnterGame());
    EXPECT_TRUE(splash->isWaitRemoteComplete());
}

TEST_F(MainUITest, WithoutACompleteBootTheSplashStays) {
    // 1e9 s is out of reach in 600 frames, so the helper returns -1. Those 10 s outlast both the
    // logo and the settings wait, leaving the boot as the only thing missing.
    EXPECT_LT(HandOverTime(true, 1e9), 0.0);
    EXPECT_TRUE(splash->isLogoComplete());
    EXPECT_TRUE(splash->isWaitRemoteComplete());
    EXPECT_EQ(AssetsData::CurrentScene, SceneType::Splash);
}

} // namespace
} // namespace game
