/*
 * Checks how a test group is picked, saved under a key with the application version and read back,
 * on a save store in a temporary file. The store and the version are set through static calls, so
 * the fixture sets both before each test and puts them back afterwards. The draw itself is checked
 * without a store, on fixed numbers.
 */
#include "services/abtest/ABTesting.h"

#include "platform/engine/save/SaveStore.h"

#include "platform/engine/system/Application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

using game::ABTesting;
using game::ABTestingGroup;
using game::ABTestingType;

class ABTestingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One store per test: tests run in parallel.
        path = ::testing::TempDir() + "/abtesting_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
        // A file left by an interrupted run could hold a saved identifier, and the first-start
        // test expects none.
        std::filesystem::remove(path);
        store = std::make_unique<engine::SaveStore>(path);
        ABTesting::SetStore(store.get());
        engine::Application::SetVersion("2.3.1");
    }
    void TearDown() override {
        engine::Application::SetVersion("1.0");
        // ABTesting has only a raw pointer, so it is cleared before the store is destroyed.
        ABTesting::SetStore(nullptr);
        store.reset();
        std::filesystem::remove(path);
    }
    std::string path;
    std::unique_ptr<engine::SaveStore> store;
};

TEST_F(ABTestingTest, TheFirstStartPicksTheBuiltInGroupAndSavesItUnderTheVersionKey) {
    EXPECT_EQ(ABTesting::PICKED_ID_KEY(), "ZQ_PICKED_ID_2.3.1");
    EXPECT_EQ(ABTesting::GetPickedId(), 0);
    ABTesting::Init();
    EXPECT_EQ(store->Load<int32_t>("ZQ_PICKED_ID_2.3.1"), 102101);
    EXPECT_EQ(ABTesting::GetPickedId(), 102101);
    EXPECT_TRUE(ABTesting::Has(ABTestingType::Base));
    EXPECT_FALSE(ABTesting::Has(ABTestingType::CtrlGroup));
}

TEST_F(ABTestingTest, ASavedIdentifierThatTheTableLacksIsReplacedByAFreshPick) {
    store->Save<int32_t>("ZQ_PICKED_ID_2.3.1", 999);
    ABTesting::Init();
    EXPECT_EQ(ABTesting::GetPickedId(), 102101);
}

TEST_F(ABTestingTest, ANewVersionStartsWithoutASavedGroup) {
    ABTesting::Init();
    // The key follows the version, so the identifier saved under 2.3.1 is not found and the answer
    // is 0.
    engine::Application::SetVersion("2.4.0");
    EXPECT_EQ(ABTesting::GetPickedId(), 0);
}

TEST(ABTestingPick, TheDrawIsWalkedThroughTheSharesWithAnInclusiveBound) {
    const std::vector<ABTestingGroup> groups = {{1, "A", {}, 30}, {2, "B", {}, 70}};
    // With shares of 30 and 70, a draw of 30 still gives group 1 and 30.5 gives group 2. A draw of
    // 150, past the total of 100, falls to the last group.
    const struct {
        float draw;
        int32_t picked;
    } rows[] = {{0, 1}, {30.0f, 1}, {30.5f, 2}, {100, 2}, {150, 2}};
    for (const auto& row : rows) {
        EXPECT_EQ(ABTesting::PickGroupWithDraw(groups, row.draw).id, row.picked) << row.draw;
    }
    // The only group has a share of 50, yet a draw of 99.9 still picks it.
    const std::vector<ABTestingGroup> builtIn = {{102101, "Base", {ABTestingType::Base}, 50}};
    EXPECT_EQ(ABTesting::PickGroupWithDraw(builtIn, 99.9f).id, 102101);
}

} // namespace
