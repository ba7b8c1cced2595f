/*
 * Runs the time bomb by itself, without a battle mode around it, and follows it through planting,
 * fuse, defusing, dropping and clean-up. The fixture listens to the three events the bomb sends
 * and notes the counts with their times, the moment of the blast and the number of defuses. Each
 * test starts an action, lets simulated time pass and compares these notes with the bomb's state.
 * BlastingModeEnd puts the bomb back to no state, so one test can plant several times.
 */
#include "tests/battle/BattleFixture.h"

#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class FPSTimeBombControlTest : public BattleTest {
protected:
    // The two sites are placed by hand at opposite corners, far more than three apart, so no test
    // point can belong to both. The handlers are registered with this fixture's address.
    void SetUp() override {
        BattleTest::SetUp();
        bomb = FPSTimeBombControl::Instance();
        bomb->blastingInstallAreaOne = engine::Vector3(-18, 0, 18);
        bomb->blastingInstallAreaTwo = engine::Vector3(18, 0, -18);
        vp_GlobalEvent<int32_t>::Register("MODE_BombCountDown", {this, &FPSTimeBombControlTest::OnCount});
        vp_GlobalEvent<>::Register("MODE_TimeBombeExplode", {this, &FPSTimeBombControlTest::OnExplode});
        vp_GlobalEvent<>::Register("MODE_RemoveTimeBomb", {this, &FPSTimeBombControlTest::OnDefused});
    }
    // The events would otherwise go on calling into a fixture that is destroyed after the test.
    // Each pair must match the one given at registration.
    void TearDown() override {
        vp_GlobalEvent<int32_t>::Unregister("MODE_BombCountDown", {this, &FPSTimeBombControlTest::OnCount});
        vp_GlobalEvent<>::Unregister("MODE_TimeBombeExplode", {this, &FPSTimeBombControlTest::OnExplode});
        vp_GlobalEvent<>::Unregister("MODE_RemoveTimeBomb", {this, &FPSTimeBombControlTest::OnDefused});
    }
    void OnCount(int32_t n) { counts.emplace_back(n, Now()); }
    void OnExplode() { explodedAt = Now(); }
    void OnDefused() { ++defuses; }

    engine::Ref<FPSTimeBombControl> bomb;
    std::vector<std::pair<int32_t, double>> counts;
    // Minus one stands for no blast yet. The waits below ask for a time of zero or later, so the
    // start value must stay negative.
    double explodedAt = -1.0;
    int32_t defuses = 0;
};

TEST_F(FPSTimeBombControlTest, APlantWithinThreeOfSiteAIsSiteAAndAnywhereElseSiteB) {
    // The second point is 2 and 1.5 away from site A, a distance of 2.5, and still counts as A.
    // The third is 3.1 away and falls to B, and so does the origin, though it is near neither
    // site.
    const std::pair<engine::Vector3, int32_t> rows[] = {
        {{-18, 0, 18}, 0}, {{-16, 0, 19.5f}, 0}, {{-14.9f, 0, 18}, 1}, {{18, 0, -18}, 1}, {{0, 0, 0}, 1}};
    for (const auto& [where, site] : rows) {
        bomb->InstallBomb(where);
        EXPECT_EQ(bomb->bombInstallArea, site) << where.x << " " << where.z;
        EXPECT_EQ(bomb->currentBombState, TimeBombState::Settlement);
        // Ends the mode after each row, so the next plant begins without the previous bomb and its
        // fuse.
        bomb->BlastingModeEnd();
    }
}

TEST_F(FPSTimeBombControlTest, TheCircleTestIgnoresHeightExceptATargetAHeadOrMoreAbove) {
    struct Row {
        engine::Vector3 target;
        bool inside;
    };
    // The limits are tested closely: 2.9 is inside a radius of 3 and 3.1 is not, and the corner
    // (2, 2) is about 2.83 away and inside. Upwards 1.69 still counts and 1.7 no longer does,
    // while 40 below does not matter.
    const Row rows[] = {{{2.9f, 0, 0}, true},  {{3.1f, 0, 0}, false}, {{0, 1.69f, 0}, true},
                        {{0, 1.7f, 0}, false}, {{0, -40, 0}, true},   {{2, 0, 2}, true}};
    for (const Row& row : rows) {
        EXPECT_EQ(FPSTimeBombControl::IsInCirclePosition(engine::Vector3(), row.target, 3.0f), row.inside)
            << row.target.x << " " << row.target.y << " " << row.target.z;
    }
}

TEST_F(FPSTimeBombControlTest, TheFuseCountsThirtyToZeroASecondApartAndTheBlastFollowsASecondLater) {
    const double planted = Now();
    bomb->InstallBomb(bomb->blastingInstallAreaOne);
    ASSERT_TRUE(RunUntil([this] { return explodedAt >= 0.0; }, 33.0));
    // Thirty down to zero makes 31 values. The first is sent at the plant and the zero 30 seconds
    // later, so the blast is due at 31 and the wait of 33 leaves room.
    ASSERT_EQ(counts.size(), 31u);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i].first, 30 - static_cast<int32_t>(i));
        EXPECT_NEAR(counts[i].second - planted, static_cast<double>(i), 0.05);
    }
    EXPECT_NEAR(explodedAt - planted, 31.0, 0.05);
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Settlement) << "until the mode switches off";
}

TEST_F(FPSTimeBombControlTest, ASoldiersDefuseTakesEightSecondsAndAPlantStartedMeanwhileReplacesIt) {
    bomb->InstallBomb(bomb->blastingInstallAreaOne);
    int32_t defused = 0;
    const double start = Now();
    bomb->StartUnInstallBomb([&defused] { ++defused; });
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Uninstalling);
    ASSERT_TRUE(RunUntil([this] { return defuses == 1; }, 9.0));
    EXPECT_NEAR(Now() - start, 8.0, 0.05);
    EXPECT_EQ(defused, 1);

    // The first bomb has been defused, so a new one is needed before a second defuse can begin.
    bomb->InstallBomb(bomb->blastingInstallAreaTwo);
    int32_t planted = 0;
    bomb->StartUnInstallBomb([&defused] { ++defused; });
    RunSeconds(3.0);
    bomb->AIStartInstallBomb([&planted] { ++planted; });
    // The replaced defuse had five of its eight seconds left. Nine more would let it finish if it
    // were still running, and they are enough for the plant to complete.
    RunSeconds(9.0);
    EXPECT_EQ(defused, 1) << "one slot: the defuse was replaced";
    EXPECT_EQ(planted, 1);
}

TEST_F(FPSTimeBombControlTest, AnAbandonedDefuseLeavesTheBombPlantedWithItsFuseRunning) {
    bomb->InstallBomb(bomb->blastingInstallAreaOne);
    bomb->StartUnInstallBomb([] {});
    // Passing false here takes the state from Uninstalling back to Settlement. The fuse was never
    // stopped, so the blast must still come within the usual time.
    bomb->StopUnInstallCor(false);
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Settlement);
    ASSERT_TRUE(RunUntil([this] { return explodedAt >= 0.0; }, 33.0));
    EXPECT_EQ(defuses, 0);
}

TEST_F(FPSTimeBombControlTest, TheModesEndStopsASoldiersActionAndTakesAwayABombLeftLying) {
    bomb->SetTimeBombDropped(engine::Vector3(3, 0, 3));
    EXPECT_EQ(bomb->currentBombState, TimeBombState::Dropped);
    std::vector<engine::Ref<engine::GameObject>> triggers;
    // The dropped bomb is found through its sphere collider, and the count of one makes sure that
    // no other object is taken for it. The reference is kept so that the object can still be asked
    // about after the mode's end.
    for (const auto& obj : engine::Object::FindObjectsOfType<engine::SphereCollider>()) {
        triggers.push_back(obj->gameObject());
    }
    ASSERT_EQ(triggers.size(), 1u) << "the pick-up trigger lies there";
    int32_t planted = 0;
    bomb->AIStartInstallBomb([&planted] { ++planted; });
    RunSeconds(3.0);
    bomb->BlastingModeEnd();
    EXPECT_EQ(bomb->currentBombState, TimeBombState::None);
    // The trigger comes from the pool, so being taken away means that it no longer counts as
    // spawned there.
    EXPECT_FALSE(PoolManager::IsSpawned(triggers.front())) << "no second bomb in the next round";
    // Together with the three seconds before the end, this is longer than the nine in which a
    // soldier's plant completes in the test above, so an action that was not stopped would have
    // reported.
    RunSeconds(8.0);
    EXPECT_EQ(planted, 0) << "the next round is not planted from this one";
    EXPECT_EQ(bomb->currentBombState, TimeBombState::None);
}

} // namespace
} // namespace game::testing_battle
