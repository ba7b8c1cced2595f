/*
 * Tests the boot component in two ways. GlobalBootTest starts the whole game headless and runs
 * frames until InitComplete, then looks at the tables, the saved game, the cameras, the volume and
 * the pause hook. GlobalStepsTest puts Global on an inactive object and calls single steps, such
 * as the handling of loaded tables or the overlay camera stack. Both share static state in Global
 * and the engine, so the fixtures reset it before and after each test.
 */
#include "flow/boot/Global.h"

#include "battle/BattleData.h"
#include "battle/BattleScreens.h"
#include "core/framework/audio/AudioManager.h"
#include "data/assets/DataAssetLoading.h"
#include "data/config/Config.h"
#include "data/enums/ModeFunctionType.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "flow/boot/AutoSetCamera.h"
#include "flow/boot/GameScenes.h"
#include "flow/screens/MainUI.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Log.h"
#include "tests/flow/boot/BootFixture.h"
#include "ui/battle/opener/FPSUIBattleScreens.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// In the editor: these cases need no publisher kit, and its thread would disturb the
// allocation counts of other tests in this executable.
class GlobalBootTest : public BootTest {
protected:
    // LaunchWith reads this flag, so it has to be set before the first Launch.
    GlobalBootTest() { inEditor = true; }
    std::string SaveFile() const { return save.File(Global::SaveFileName); }
    // Start-up is spread over frames, so a launch alone is not enough. This gives it two seconds
    // of frames to reach InitComplete.
    void LaunchUntilBooted() {
        Launch();
        ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    }
};

TEST_F(GlobalBootTest, TheSplashLoadedAgainKeepsTheFirstBootComponentAndItsData) {
    LaunchUntilBooted();
    // What the first boot created is remembered here, so that the checks after the second load can
    // compare identity and not just content.
    const engine::Ref<Global> first = Global::instance;
    const std::shared_ptr<Config> tables = Global::tableData;
    LocalData* saved = Global::localData;
    engine::SceneManager::LoadScene(GameScenes::SplashScene);
    // The scene change and the removal of the duplicate object need frames to take effect.
    RunSeconds(0.1);
    EXPECT_EQ(Global::instance, first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Global>().size(), 1u) << "the new copy destroyed its object";
    EXPECT_EQ(Global::tableData, tables);
    EXPECT_EQ(Global::localData, saved);
    EXPECT_EQ(engine::Object::FindObjectsOfType<MainUI>().size(), 1u) << "the old splash went with its scene";
}

TEST_F(GlobalBootTest, TheBootHoldsTheTablesTheFirstConstantRowAndTheSavedGame) {
    LaunchUntilBooted();
    ASSERT_TRUE(Global::tableData);
    // constData points into the table set and owns nothing, so it is valid only as long as the
    // tables are.
    EXPECT_EQ(Global::constData, &Global::tableData->GameConst.front());
    ASSERT_NE(Global::localData, nullptr);
    // Each test has its own empty save folder, so this is the first start for that game.
    EXPECT_TRUE(Global::localData->isFirstEnter);
    EXPECT_TRUE(GlobalData::assets->levelData);
    EXPECT_FALSE(Global::OnInitEndEvent) << "called once, then cleared";
}

// The layers below the boot read the run's holder and the installed battle screens, which go
// with the boot component (the saved game dies with it).
TEST_F(GlobalBootTest, WhatTheBootHandsDownGoesWithTheBootComponent) {
    LaunchUntilBooted();
    EXPECT_TRUE(GlobalData::assets && GlobalData::assets->levelData);
    // The addresses are compared, because what matters is which object is installed.
    EXPECT_EQ(&BattleScreens::Get(), &FPSUIBattleScreens::Installed());
    engine::Object::Destroy(Global::instance->gameObject());
    // Destroy is not carried out on the spot, so a few frames pass before the shared pointers are
    // checked.
    RunSeconds(0.1);
    EXPECT_EQ(GlobalData::localData, nullptr);
    EXPECT_FALSE(GlobalData::assets);
    EXPECT_FALSE(GlobalData::tableData);
    EXPECT_EQ(GlobalData::constData, nullptr);
    EXPECT_NE(&BattleScreens::Get(), &FPSUIBattleScreens::Installed());
}

// "No mode" is the mode of the battle being played: the melee arena has no grenades, a campaign
// level has them.
TEST_F(GlobalBootTest, AModeSettingAskedForNoModeAnswersForTheBattleBeingPlayed) {
    LaunchUntilBooted();
    for (const auto& [mode, grenades] :
         {std::pair{LevelType::PVPMelee, false}, std::pair{LevelType::Mission, true}}) {
        // The mode is set directly, without starting a battle. The queries below pass None and
        // have to fall back to this value.
        BattleData::Mode.playMode = mode;
        EXPECT_EQ(GlobalData::IsFunEnabled(ModeFunctionType::PropGrenade, LevelType::None), grenades)
            << EnumName(mode);
        EXPECT_EQ(GlobalData::GetFunData(LevelType::None).mode, mode);
    }
    // The mode is static, so it goes back to its default for the tests that follow.
    BattleData::Mode = ModeData();
}

TEST_F(GlobalBootTest, TheOneSavedVolumeSetsBothTheMusicAndTheSoundChannel) {
    LaunchUntilBooted();
    // The game is stopped before the file is edited, so the second launch reads the new volume
    // from disk as a normal start would.
    Stop();
    engine::SaveStore(SaveFile()).Save<float>(LocalData::ZQ_MusicVolume, 0.3f);
    LaunchUntilBooted();
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    float effect = 0.0f;
    float music = 0.0f;
    ASSERT_TRUE(audio->EffectMixer()->GetFloat(AudioManager::EFFECT_MIXER, effect));
    ASSERT_TRUE(audio->BackgroundMixer()->GetFloat(AudioManager::BG_MIXER, music));
    // One saved value of 0.3 has to reach both mixers, so the same level is expected from each.
    EXPECT_FLOAT_EQ(effect, -42.0f);
    EXPECT_FLOAT_EQ(music, -42.0f);
}

TEST_F(GlobalBootTest, StartKeepsTheRenderCamerasSettingsAndSwitchesItsPostProcessingOff) {
    LaunchUntilBooted();
    const engine::Ref<engine::Camera> render = Global::instance->RenderCamera;
    ASSERT_TRUE(render) << "the boot object holds the camera that renders the game";
    EXPECT_TRUE(Global::instance->cameraConfig.renderPostProcessing) << "kept as authored";
    EXPECT_FALSE(render->renderPostProcessing);
    // Switching the one changed setting back on in a copy must give exactly the stored
    // configuration. Any other setting altered by the boot would make the two differ.
    engine::CameraRenderSettings now = render->renderSettings();
    now.renderPostProcessing = true;
    EXPECT_EQ(now, Global::instance->cameraConfig) << "every other setting stays as authored";
}

TEST_F(GlobalBootTest, ThePauseHookWritesTheCloseTimeAndTheDeferredValuesOnceTheSavedGameExists) {
    Launch();
    driver.RunFrames(1); // the splash is in; the tables are being read
    ASSERT_TRUE(Global::instance);
    ASSERT_EQ(Global::localData, nullptr);
    Global::instance->OnApplicationPause(true); // before the saved game: nothing to write
    EXPECT_FALSE(engine::SaveStore(SaveFile()).Exists(LocalData::ZQ_LastCloseAppTime));
    ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
    // A deferred change, so the 250 is in memory alone until the pause hook below writes it.
    Global::localData->SaveGoldBackScene(250, true);
    Global::instance->OnApplicationPause(true);
    // A new store is opened after the hook has run, so it reads what is in the file and not an
    // older state.
    engine::SaveStore disk(SaveFile());
    EXPECT_TRUE(disk.Exists(LocalData::ZQ_LastCloseAppTime));
    EXPECT_EQ(disk.Load<int32_t>(LocalData::ZQ_PlayerGold), 250)
        << "a battle's gold survives the app being killed";
}

// The boot component on an inactive object: never awake, so only the called step runs.
class GlobalStepsTest : public ::testing::Test {
protected:
    // The object is made inactive before the component is added, otherwise the boot would begin by
    // itself. Since that also skips its own set-up, the static instance is assigned by hand.
    GlobalStepsTest() {
        engine::Runtime::Reset();
        Global::ResetStatics();
        holder = engine::GameObject::Create("Global");
        holder->SetActive(false);
        global = holder->AddComponent<Global>();
        Global::instance = global;
    }
    ~GlobalStepsTest() override {
        engine::Runtime::Reset();
        Global::ResetStatics();
    }
    // Puts each camera on an object of its own, so that a test can deactivate one without touching
    // the others.
    engine::Ref<engine::Camera> MakeCamera(const char* name) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name);
        return object->AddComponent<engine::Camera>();
    }
    engine::Ref<engine::GameObject> holder;
    engine::Ref<Global> global;
};

TEST_F(GlobalStepsTest, ATableSetWithoutAGameConstRowStopsStartUpWithTheReason) {
    engine::LogCapture log;
    std::string shown;
    Global::OnStartUpFailed = [&shown](const std::string& what) { shown = what; };
    // An empty Config has no GameConst row for constData to point to, so start-up has to end here
    // with the tables dropped.
    global->LoadConfigComplete(std::make_shared<Config>());
    EXPECT_FALSE(Global::InitComplete);
    EXPECT_FALSE(Global::tableData) << "the tables are not kept";
    EXPECT_NE(Global::StartUpError.find("no GameConst row"), std::string::npos) << Global::StartUpError;
    // The callback receives the same text that is kept in StartUpError.
    EXPECT_EQ(shown, Global::StartUpError);
    EXPECT_TRUE(log.Contains("start-up failed: design tables"));
}

TEST_F(GlobalStepsTest, TheOverlayStackTakesEachCameraOnce) {
    global->RenderCamera = MakeCamera("Render");
    auto& stack = global->RenderCamera->cameraStack;
    const auto a = MakeCamera("A");
    const auto b = MakeCamera("B");
    const auto c = MakeCamera("C");
    global->InsertOverlayCamera(a, 5); // empty stack: appended whatever the index
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{a}));
    // Index 0 puts B in front of A, which moves A to index 1.
    global->InsertOverlayCamera(b, 0);
    global->InsertOverlayCamera(a, 1); // already there: nothing
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{b, a}));
    global->PushOverlayCamera(c);
    // B is already in the stack, so it keeps its place at the front and is not moved to the end.
    global->PushOverlayCamera(b);
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{b, a, c}));
    global->RemoveOverlayCamera(a);
    // Removing a camera that is no longer there leaves the stack as it is.
    global->RemoveOverlayCamera(a);
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{b, c}));
}

TEST_F(GlobalStepsTest, AnAutoSetCameraIsInTheOverlayStackWhileEnabled) {
    global->RenderCamera = MakeCamera("Render");
    auto& stack = global->RenderCamera->cameraStack;
    const auto first = MakeCamera("First");
    global->PushOverlayCamera(first);
    const auto weapon = MakeCamera("WeaponCamera");
    // The object is active, so the component is enabled as soon as it is added and the stack
    // changes without a frame being run.
    const auto inserted = weapon->gameObject()->AddComponent<AutoSetCamera>();
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{weapon, first})) << "inserted at index 0";
    inserted->SetEnabled(false);
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{first}));

    const auto marker = MakeCamera("Marker");
    auto pushed = marker->gameObject()->AddComponent<AutoSetCamera>();
    // The new component has already inserted its camera at the front. It is disabled first, which
    // takes the camera out, so that isInsert is applied when it is enabled again.
    pushed->SetEnabled(false);
    pushed->isInsert = false;
    pushed->SetEnabled(true);
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{first, marker})) << "appended";
    // Deactivating the object disables its components too, so the camera leaves the stack without
    // a call to SetEnabled.
    marker->gameObject()->SetActive(false);
    EXPECT_EQ(stack, (std::vector<engine::Ref<engine::Camera>>{first}));
}

TEST_F(GlobalStepsTest, CamerasPutInTheOverlayStackDrawWithoutPostProcessing) {
    global->RenderCamera = MakeCamera("Render");
    const auto a = MakeCamera("A");
    const auto b = MakeCamera("B");
    // Switched on first, so that the checks show the stack turning it off and do not depend on the
    // default.
    a->renderPostProcessing = true;
    b->renderPostProcessing = true;
    global->InsertOverlayCamera(a, 0);
    global->PushOverlayCamera(b);
    EXPECT_FALSE(a->renderPostProcessing);
    EXPECT_FALSE(b->renderPostProcessing);
    b->renderPostProcessing = true;
    global->PushOverlayCamera(b); // already in the stack: still switched off
    EXPECT_FALSE(b->renderPostProcessing);
}

} // namespace
} // namespace game::testing_boot
