/*
 * Runs the loading coroutine against fake loaders, then against the shipped content and a broken
 * document. Each fake loader adds its path and the current frame to a shared list, and the
 * completion callback stamps the frame in which loading ended. A test registers its loaders first,
 * starts the coroutine, then drives frames headlessly until that stamp is set. The order, the
 * frame spacing and the filled fields of the shared asset set are checked afterwards.
 */
#include "data/assets/DataAssetLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/singletons/Game.h"
#include "data/assets/DataAssetDocuments.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <fstream>

namespace game {
namespace {

// An object that is no data asset, for a path that holds the wrong kind of thing.
class OtherAsset : public engine::Object {
public:
    OtherAsset() : Object("OtherAsset") {}
};

class DataAssetLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry and the runtime are shared by the whole process, so they are emptied before
        // a test as well as after it. A loader left behind would point at a destroyed fixture
        // through its captured `this`.
        engine::Resources::ClearRegistry();
        engine::Runtime::Reset();
    }
    void TearDown() override {
        engine::Resources::ClearRegistry();
        engine::Runtime::Reset();
    }

    // A fake loader at `path` that records the load and its frame and makes `make`'s object.
    template <class T> void Fake(const char* path) {
        // The lambda keeps the pointer and not the text, and it runs only when the asset is
        // loaded. `path` must therefore outlive the registration, which the DataAssetPaths
        // constants do.
        engine::Resources::Register(path, [this, path] {
            loads.push_back(std::string(path) + " @" + std::to_string(engine::Time::frameCount()));
            return engine::Ref<engine::Object>(engine::MakeRef<T>());
        });
    }
    void Failing(const char* path) {
        engine::Resources::Register(path, [this, path] {
            loads.push_back(std::string(path) + " @" + std::to_string(engine::Time::frameCount()));
            // A null object stands for a load that ran and failed. The attempt is still recorded
            // in `loads`, unlike that of a path with no loader.
            return engine::Ref<engine::Object>();
        });
    }
    void Start(bool controlGroup) {
        // The coroutine gets the shared set and fills it over several frames, while the test keeps
        // its own reference to read the fields later.
        Game::Instance()->StartCoroutine(
            LoadAllAssets(assets, controlGroup, [this] { completedAt = engine::Time::frameCount(); }));
    }

    std::vector<std::string> loads;
    std::shared_ptr<DataAssetSet> assets = std::make_shared<DataAssetSet>();
    // Stays at -1 until the callback runs. The tests wait for a value of 0 or more because 0 is
    // itself a possible frame number.
    int32_t completedAt = -1;
};

TEST_F(DataAssetLoadingTest, TheSevenAssetsLoadInOrderOneFrameApartThenLoadingCompletes) {
    Fake<PreCreatedInfo>(DataAssetPaths::PreCreatedInfo);
    Fake<WeaponInfo>(DataAssetPaths::WeaponInfo);
    Fake<PlayerInfo>(DataAssetPaths::PlayerInfo);
    Fake<PropInfo>(DataAssetPaths::PropInfo);
    Fake<SceneInfo>(DataAssetPaths::SceneInfo);
    Fake<LevelInfo>(DataAssetPaths::LevelInfo);
    // Registered although it must not be loaded: if the wrong level asset were chosen, its path
    // would show up in `loads`.
    Fake<LevelInfo>(DataAssetPaths::LevelInfoCtrlGroup);
    Fake<LevelInfoPVPModeData>(DataAssetPaths::LevelInfoPVPModeData);

    // Read before the start because the first asset loads in the very frame in which the coroutine
    // is started.
    const int32_t first = engine::Time::frameCount();
    Start(false);
    engine::HeadlessDriver driver;
    driver.RunUntil([this] { return completedAt >= 0; }, 30);

    std::vector<std::string> expected;
    const char* order[] = {DataAssetPaths::PreCreatedInfo,      DataAssetPaths::WeaponInfo,
                           DataAssetPaths::PlayerInfo,          DataAssetPaths::PropInfo,
                           DataAssetPaths::SceneInfo,           DataAssetPaths::LevelInfo,
                           DataAssetPaths::LevelInfoPVPModeData};
    for (int i = 0; i < 7; ++i) {
        // If `first` is 0, PreCreatedInfo is expected at frame 0, WeaponInfo at 1 and so on up to
        // LevelInfoPVPModeData at 6. Completion then follows one frame later, at 7.
        expected.push_back(std::string(order[i]) + " @" + std::to_string(first + i));
    }
    EXPECT_EQ(loads, expected);
    EXPECT_EQ(completedAt, first + 7);
    EXPECT_TRUE(assets->preCreatedData && assets->weaponData && assets->playerData && assets->propData &&
                assets->sceneData && assets->levelData && assets->levelPvpData);
}

TEST_F(DataAssetLoadingTest, TheControlGroupLoadsItsOwnLevelAsset) {
    Fake<LevelInfo>(DataAssetPaths::LevelInfo);
    Fake<LevelInfo>(DataAssetPaths::LevelInfoCtrlGroup);
    Start(true);
    engine::HeadlessDriver driver;
    driver.RunUntil([this] { return completedAt >= 0; }, 30);
    // Only the two level assets have loaders, and a path without one records nothing. A single
    // entry therefore means that just one of the two was loaded.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].substr(0, loads[0].find(' ')), DataAssetPaths::LevelInfoCtrlGroup);
    EXPECT_TRUE(assets->levelData);
}

TEST_F(DataAssetLoadingTest, AFailedOrMistypedAssetLeavesItsFieldEmptyAndLoadingGoesOn) {
    Fake<PreCreatedInfo>(DataAssetPaths::PreCreatedInfo);
    Failing(DataAssetPaths::WeaponInfo);
    // The loader succeeds but yields an object of another type, so the player field has to stay
    // empty instead of holding a wrongly cast pointer.
    Fake<OtherAsset>(DataAssetPaths::PlayerInfo);
    Fake<PropInfo>(DataAssetPaths::PropInfo);
    // SceneInfo is not there at all.
    Fake<LevelInfo>(DataAssetPaths::LevelInfo);
    Fake<LevelInfoPVPModeData>(DataAssetPaths::LevelInfoPVPModeData);
    // Created before the start so that messages from the first frame on are captured.
    engine::LogCapture log;
    Start(false);
    engine::HeadlessDriver driver;
    driver.RunUntil([this] { return completedAt >= 0; }, 30);
    EXPECT_GE(completedAt, 0);
    EXPECT_TRUE(assets->preCreatedData);
    EXPECT_FALSE(assets->weaponData);
    EXPECT_FALSE(assets->playerData);
    EXPECT_TRUE(assets->propData);
    EXPECT_FALSE(assets->sceneData);
    EXPECT_TRUE(assets->levelData);
    EXPECT_TRUE(assets->levelPvpData);
    EXPECT_TRUE(log.Contains(DataAssetPaths::SceneInfo));
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(DataAssetLoadingTest, TheShippedContentLoadsThroughTheResourceRegistry) {
    DataAssetDocuments::Register(std::filesystem::path(FPS_SOURCE_DIR) / "content");
    Start(true);
    engine::HeadlessDriver driver;
    driver.RunUntil([this] { return completedAt >= 0; }, 30);
    // Has to be an ASSERT, since the lines below dereference these pointers.
    ASSERT_TRUE(assets->preCreatedData && assets->weaponData && assets->playerData && assets->propData &&
                assets->sceneData && assets->levelData && assets->levelPvpData);
    // `levelMax` is stored in the document separately from the list, so the two can drift apart
    // when a level is added or removed.
    EXPECT_EQ(assets->levelData->levelMax, static_cast<int32_t>(assets->levelData->items.size()));
    EXPECT_GE(assets->levelData->items.size(), 10u);
    EXPECT_GE(assets->levelData->floorItems.size(), 10u);
    EXPECT_NE(assets->weaponData->GetWeaponData(FPSShooterWeaponType::AK47), nullptr);
    for (LevelType mode : assets->levelPvpData->pvpTypes) {
        EXPECT_FALSE(assets->levelPvpData->GetMaps(mode).empty()) << EnumName(mode);
    }
}

TEST_F(DataAssetLoadingTest, ABadDocumentIsLoggedWithItsFileAndJsonPathAndLoadsNothing) {
    testing_support::ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "LocalData" / "Data");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the folder is registered and read.
    std::ofstream(folder.Path() / "LocalData" / "Data" / "PropInfo.json")
        << R"({"$type": "PropInfo", "props": [{"type": "Grenade"}, {"type": "Grenade", "value": "x"}]})";
    DataAssetDocuments::Register(folder.Path());
    engine::LogCapture log;
    EXPECT_FALSE(engine::Resources::Load<PropInfo>(DataAssetPaths::PropInfo));
    // List positions in the path count from 0, so /props/1 is the second entry, the one whose
    // value is the text "x".
    EXPECT_TRUE(log.Contains("PropInfo.json\": /props/1/value: expected a whole number"));
}

} // namespace
} // namespace game
