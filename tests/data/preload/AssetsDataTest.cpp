/*
 * Tests the static asset hub through its two long-running jobs, warming object pools for a game
 * mode and loading a scene, plus its catalogue look-ups. The fixture registers fake templates and
 * scenes, gives the hub a small catalogue, and steps frames by hand with a headless driver. Both
 * jobs report through callbacks, which may fire before the call returns or frames later. IsWorking
 * is shared between them, so a preload requested during a scene load is skipped. Pools, warm
 * groups and the current scene are static as well, which is why set-up and tear-down clear so
 * much.
 */
#include "data/preload/AssetsData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/pool/PoolManager.h"
#include "data/assets/DataAssetError.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Log.h"

namespace game {
namespace {

PreCreatedObject Object(const std::string& path, int32_t count = 1) {
    return {count, TemplateRef{path}};
}

// A small catalogue: two common-battle UI entries, one decal, one AI model, one shooter
// character, the team and zombie stages.
engine::Ref<PreCreatedInfo> MakeCatalogue() {
    // Numbers after a path are copies to pool. Entries not set here keep an empty template, and
    // the frame counts below depend on that.
    auto c = engine::MakeRef<PreCreatedInfo>();
    c->uiAssets.killItem = Object("T/KillItem", 3);
    c->uiAssets.damageUI = Object("T/DamageUI");
    c->uiAssets.confirmUIPrefab = Object("T/ConfirmUI");
    c->commonAssets.FxAddHealth = Object("T/FxAddHealth");
    c->commonAssets.DecalList = {{"Wall", 2, TemplateRef{"T/HitWall"}, TemplateRef{"T/DecalWall"}}};
    c->commonAssets.AIModelList = {{AIModelType::Terrorist, 2, TemplateRef{"T/Terrorist"}}};
    c->commonAssets.AIWeaponList = {{AIWeaponType::AK47, 1, TemplateRef{"T/AIAK47"}},
                                    {AIWeaponType::AWP, 1, TemplateRef{"T/AIAWP"}}};
    c->shooterAssets.BulletGrenade = Object("T/BulletGrenade");
    c->shooterAssets.C4Render = Object("T/C4Render");
    PreCreateCharacter character;
    // This is the sole character, so a request for another type has nothing but this one to fall
    // back on.
    character.type = CharacterModeType::SWAT_VB;
    character.armPrefab = TemplateRef{"T/Arms"};
    character.radgollPrefab = TemplateRef{"T/Ragdoll"};
    c->shooterAssets.Character = {character};
    c->teamAssets.AIDropWeaponRoot = Object("T/DropRoot", 4);
    c->teamAssets.AIDropWeaponList = {{AIWeaponType::AK47, 1, TemplateRef{"T/DropAK47"}}};
    PreCreatedZombie arm;
    arm.type = FPSMeleeWeaponType::Zombie1;
    arm.meleeArmPrefab = TemplateRef{"T/ZombieArm"};
    arm.meleeRagdollPrefab = TemplateRef{"T/ZombieRagdoll"};
    c->zombieAssets.ZombieArmList = {arm};
    c->zombieAssets.ZombieList = {{AIModelType::Zombie1, 2, TemplateRef{"T/Zombie1"}}};
    c->zombieAssets.FxZombieDeath = Object("T/FxZombieDeath");
    return c;
}

// Holds all the paths used by the catalogue above. A path added there needs an entry here too,
// because the fixture registers templates from this list.
const char* const TemplatePaths[] = {"T/KillItem",      "T/DamageUI",      "T/ConfirmUI",    "T/FxAddHealth",
                                     "T/HitWall",       "T/DecalWall",     "T/Terrorist",    "T/AIAK47",
                                     "T/AIAWP",         "T/BulletGrenade", "T/C4Render",     "T/Arms",
                                     "T/Ragdoll",       "T/DropRoot",      "T/DropAK47",     "T/ZombieArm",
                                     "T/ZombieRagdoll", "T/Zombie1",       "T/FxZombieDeath"};

class AssetsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registries are static, so leftovers from another test are dropped before anything is
        // registered.
        engine::Resources::ClearRegistry();
        engine::SceneManager::ClearRegistry();
        engine::Runtime::Reset();
        for (const char* path : TemplatePaths) {
            // The lambda copies the pointer, not the loop variable, and the pointer refers to a
            // string literal, so it stays valid when the template is built later.
            engine::Resources::RegisterTemplate(path, [path] { return engine::GameObject::Create(path); });
        }
        scenes = engine::MakeRef<SceneInfo>();
        // Blood gets a scene name that is deliberately never registered, so its name can be looked
        // up but its load must fail.
        for (const auto& [type, name] :
             {std::pair{SceneType::GameMain, "MainScene"}, std::pair{SceneType::Dust2, "DustScene"},
              std::pair{SceneType::Blood, "NoSuchScene"}}) {
            SceneItemData entry;
            entry.type = type;
            entry.sceneName = name;
            scenes->scenes.push_back(entry);
        }
        engine::SceneManager::RegisterScene("MainScene", [] { engine::GameObject::Create("MainRoot"); });
        engine::SceneManager::RegisterScene("DustScene", [] { engine::GameObject::Create("DustRoot"); });
        AssetsData::Init(MakeCatalogue());
        AssetsData::BindSources(scenes, nullptr);
    }
    void TearDown() override {
        // The hub is static and would otherwise hold on to this test's scene table.
        AssetsData::BindSources(nullptr, nullptr);
        engine::Resources::ClearRegistry();
        engine::SceneManager::ClearRegistry();
        engine::Runtime::Reset();
    }

    static bool Warm(const char* path) {
        // A template counts as warm once the pool manager has a pool for it.
        return PoolManager::FindPool(AssetsData::LoadTemplate(TemplateRef{path})) != nullptr;
    }
    // Runs PreLoad and frames until it completes; answers the frames it took.
    int32_t PreLoadFrames(LevelType mode) {
        const int32_t start = engine::Time::frameCount();
        // -1 marks "not yet", since 0 could be a real frame number. If the callback fires inside
        // PreLoad, the result is 0 frames.
        int32_t completed = -1;
        AssetsData::PreLoad(
            mode, [&completed] { completed = engine::Time::frameCount(); }, true);
        // The limit of 200 frames turns a preload that never completes into a failed check instead
        // of an endless loop.
        driver.RunUntil([&completed] { return completed >= 0; }, 200);
        EXPECT_GE(completed, 0);
        return completed - start;
    }

    engine::Ref<SceneInfo> scenes;
    engine::HeadlessDriver driver;
};

TEST_F(AssetsDataTest, AMissionWarmsTheCommonBattleAndShooterTemplatesOnePerFrame) {
    // common battle: 10 fixed entries, a decal pair, a model, two weapons; shooter: two
    // projectiles, the character's arms and ragdoll, the explosion.
    EXPECT_EQ(PreLoadFrames(LevelType::Mission), 15 + 5);
    for (const char* path :
         {"T/KillItem", "T/DamageUI", "T/FxAddHealth", "T/DecalWall", "T/HitWall", "T/Terrorist", "T/AIAK47",
          "T/AIAWP", "T/BulletGrenade", "T/Arms", "T/Ragdoll"}) {
        EXPECT_TRUE(Warm(path)) << path;
    }
    EXPECT_EQ(PoolManager::FindPool(AssetsData::LoadTemplate(TemplateRef{"T/KillItem"}))->Count(), 3);
    // C4Render is listed among the shooter assets, yet a mission leaves it cold. DropRoot belongs
    // to the team stage.
    EXPECT_FALSE(Warm("T/C4Render"));
    EXPECT_FALSE(Warm("T/DropRoot"));
    // A mission records its own mode and the two shared groups separately, so that another mode
    // can reuse the groups.
    EXPECT_TRUE(AssetsData::IsPreLoad(AssetsData::PreCreateType::MissionMode));
    EXPECT_TRUE(AssetsData::IsPreLoad(AssetsData::PreCreateType::CommonBattle));
    EXPECT_TRUE(AssetsData::IsPreLoad(AssetsData::PreCreateType::CommonShooter));
    EXPECT_FALSE(AssetsData::IsWorking);
}

TEST_F(AssetsDataTest, ASecondTeamBattleCompletesAtOnceInTheSameFrame) {
    PreLoadFrames(LevelType::PVPTeam);
    EXPECT_TRUE(Warm("T/DropRoot"));
    EXPECT_TRUE(Warm("T/DropAK47"));
    bool completed = false;
    AssetsData::PreLoad(
        LevelType::PVPTeam, [&completed] { completed = true; }, true);
    // No frame is run after the call, so a callback that waited for the next frame would fail
    // here.
    EXPECT_TRUE(completed);
}

TEST_F(AssetsDataTest, ASniperBattleAfterAMissionWarmsNothingNewButRecordsItsMode) {
    PreLoadFrames(LevelType::Mission);
    // The groups it shares with the mission are already warm. One frame is tolerated, but warming
    // them again would take about twenty.
    EXPECT_LE(PreLoadFrames(LevelType::PVPSniper), 1);
    EXPECT_TRUE(AssetsData::IsPreLoad(AssetsData::PreCreateType::SniperMode));
}

TEST_F(AssetsDataTest, ModesWithoutTemplatesOfTheirOwnCompleteAtOnceAndWarmNothing) {
    for (LevelType mode : {LevelType::PVPPersonal, LevelType::PVPBlasting}) {
        bool completed = false;
        AssetsData::PreLoad(
            mode, [&completed] { completed = true; }, true);
        EXPECT_TRUE(completed) << EnumName(mode);
    }
    // Completion alone would not reveal warming that goes on in the background, so a few frames
    // are run before looking at the pools.
    driver.RunFrames(3);
    EXPECT_FALSE(Warm("T/KillItem"));
    EXPECT_FALSE(AssetsData::IsPreLoad(AssetsData::PreCreateType::CommonBattle));
}

TEST_F(AssetsDataTest, TheZombieStageWarmsTheArmRagdollButNotTheArms) {
    PreLoadFrames(LevelType::PVPZombie);
    EXPECT_TRUE(Warm("T/ZombieRagdoll"));
    EXPECT_TRUE(Warm("T/Zombie1"));
    EXPECT_TRUE(Warm("T/FxZombieDeath"));
    // The arm has a template in the catalogue, so it is cold by choice and not for lack of an
    // entry.
    EXPECT_FALSE(Warm("T/ZombieArm"));
}

TEST_F(AssetsDataTest, APreLoadWhileASceneLoadRunsCompletesAtOnceWithoutWarming) {
    AssetsData::StartLoadingScene(SceneType::Dust2, 0.0f, nullptr, nullptr);
    // Everything after this depends on the load still being in progress, so the test stops here if
    // it is not.
    ASSERT_TRUE(AssetsData::IsWorking);
    bool completed = false;
    AssetsData::PreLoad(
        LevelType::Mission, [&completed] { completed = true; }, true);
    EXPECT_TRUE(completed);
    // A full mission warm-up takes 20 frames, so 30 would be enough for one to show if it had been
    // queued behind the scene load.
    driver.RunFrames(30);
    EXPECT_FALSE(Warm("T/KillItem"));
}

TEST_F(AssetsDataTest, LoadingTheCurrentSceneReportsDoneAtOnceWithoutLoading) {
    // Set by hand, so the hub takes the scene as current although nothing was loaded.
    AssetsData::CurrentScene = SceneType::GameMain;
    std::vector<std::string> calls;
    AssetsData::StartLoadingScene(
        SceneType::GameMain, 1.0f, [&calls] { calls.push_back("complete"); },
        [&calls](float progress) { calls.push_back("update " + std::to_string(progress)); });
    // Progress 1 comes before completion, and the requested one second wait is skipped. Six
    // decimals are what std::to_string prints for a float.
    EXPECT_EQ(calls, (std::vector<std::string>{"update 1.000000", "complete"}));
    EXPECT_FALSE(AssetsData::IsWorking);
}

TEST_F(AssetsDataTest, ASceneLoadHoldsActivationUntilNinetyPercentThenWaitsAndCompletes) {
    std::vector<float> progress;
    int32_t completedAt = -1;
    int32_t loadedAt = -1;
    AssetsData::StartLoadingScene(
        SceneType::Dust2, 1.0f, [&completedAt] { completedAt = engine::Time::frameCount(); },
        [&progress](float value) { progress.push_back(value); });
    // The current scene is updated when the load starts, well before the new scene becomes active.
    EXPECT_EQ(AssetsData::CurrentScene, SceneType::Dust2);
    driver.RunUntil(
        [&] {
            // The condition is polled as frames go by, which makes it the place to note the first
            // frame where the new scene is active. The negative check keeps later polls from
            // overwriting it.
            if (loadedAt < 0 && engine::SceneManager::GetActiveScene().name() == "DustScene") {
                loadedAt = engine::Time::frameCount();
            }
            return completedAt >= 0;
        },
        300);
    // Both moments must have been recorded, or the difference taken below would be meaningless.
    ASSERT_GE(loadedAt, 0);
    ASSERT_GE(completedAt, 0);
    EXPECT_TRUE(engine::GameObject::Find("DustRoot"));
    // progress reported while held, the 0.9 step twice, then the activation
    ASSERT_GE(progress.size(), 3u);
    EXPECT_FLOAT_EQ(progress.front(), 0.0f);
    // Exact float comparison works because the step is reported as the literal 0.9f and not as a
    // computed value.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 0.9f), 2);
    // one second of game time (60 frames of 1/60 s) plus one frame after the load
    EXPECT_NEAR(completedAt - loadedAt, 61, 1);
    EXPECT_FALSE(AssetsData::IsWorking);
}

TEST_F(AssetsDataTest, AnUnknownSceneIsLoggedAndNotReportedAsLoaded) {
    // The capture has to exist before the load starts, or the message could be logged unseen.
    engine::LogCapture log;
    bool completed = false;
    AssetsData::CurrentScene = SceneType::GameMain;
    AssetsData::StartLoadingScene(
        SceneType::Blood, 0.0f, [&completed] { completed = true; }, nullptr);
    driver.RunFrames(5);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Contains("NoSuchScene"));
    // A failed load leaves the current scene as it was and clears the working flag, so another
    // load can still be started.
    EXPECT_EQ(AssetsData::CurrentScene, SceneType::GameMain);
    EXPECT_FALSE(AssetsData::IsWorking);
    // Arena4 has no entry in the scene table at all, so even its name cannot be found. Blood fails
    // one step later, when its name is loaded.
    EXPECT_THROW(AssetsData::GetSceneName(SceneType::Arena4), DataAssetError);
}

TEST_F(AssetsDataTest, ResetForgetsTheCatalogueTheSourcesTheWarmGroupsAndTheScene) {
    PreLoadFrames(LevelType::Mission);
    // This leaves warm groups and a scene load in progress, so the reset has to clear both at the
    // same time.
    AssetsData::StartLoadingScene(SceneType::Dust2, 0.0f, nullptr, nullptr);
    ASSERT_TRUE(AssetsData::IsWorking);
    AssetsData::Reset();
    EXPECT_FALSE(AssetsData::Prefabs);
    EXPECT_TRUE(AssetsData::AssetsState.empty());
    EXPECT_FALSE(AssetsData::IsWorking);
    EXPECT_EQ(AssetsData::CurrentScene, SceneType::Splash);
    EXPECT_THROW(AssetsData::GetSceneName(SceneType::Dust2), DataAssetError) << "the scenes are unbound";
    EXPECT_THROW(AssetsData::GetCharacterData(FactionType::VB), DataAssetError);
    engine::LogCapture log;
    bool completed = false;
    // The callback still fires without a catalogue, so a caller waiting for the preload is not
    // left hanging; the log tells why nothing was warmed.
    AssetsData::PreLoad(
        LevelType::Mission, [&completed] { completed = true; }, true);
    EXPECT_TRUE(completed) << "no catalogue: nothing to warm";
    EXPECT_TRUE(log.Contains("no template catalogue"));
}

TEST_F(AssetsDataTest, CatalogueLookUpsFallBackOrFailAsEachIsAuthored) {
    // M4A1 is not in the catalogue and gets the AK47, the first of the list, while AWP has its own
    // entry.
    EXPECT_EQ(AssetsData::GetAIWeapon(AIWeaponType::M4A1)->name(), "T/AIAK47");
    EXPECT_EQ(AssetsData::GetAIWeapon(AIWeaponType::AWP)->name(), "T/AIAWP");
    // A person model has no substitute and throws, whereas an unlisted zombie model gets Zombie1.
    EXPECT_THROW(AssetsData::GetPersonAI(AIModelType::Zombie2), DataAssetError);
    EXPECT_EQ(AssetsData::GetZombieObject(AIModelType::Zombie3)->name(), "T/Zombie1");
    // Unlisted zombie arms answer null instead of throwing, so callers have to check the result.
    EXPECT_EQ(AssetsData::GetZombieData(FPSMeleeWeaponType::Zombie2), nullptr);
    EXPECT_EQ(AssetsData::GetCharacterDataByModeType(CharacterModeType::SWAT_T)->type,
              CharacterModeType::SWAT_VB);
    EXPECT_NE(AssetsData::GetDecalEff("Wall"), nullptr);
    // Decal names are matched with regard to case, and an unknown name gives null.
    EXPECT_EQ(AssetsData::GetDecalEff("wall"), nullptr);
    EXPECT_THROW(AssetsData::GetWeaponSpecialFuncIcon(FPSWeaponSpecialType::Silencer), DataAssetError);
}

} // namespace
} // namespace game
