/*
 * Checks that rating a level through the static RateAppState calls updates the running saved game
 * and reaches the file without a separate save.
 */
#include "data/records/RateAppState.h"

#include "tests/data/save/LocalDataFixture.h"

namespace game::testing_fixture {
namespace {

class RateAppStateTest : public LocalDataTest {
protected:
    void SetUp() override { RateAppState::UseSavedGame(&Start()); }
    // Clears the static pointer before the fixture destroys the saved game it points to, which
    // would otherwise leave it dangling.
    void TearDown() override { RateAppState::UseSavedGame(nullptr); }
};

TEST_F(RateAppStateTest, RatingALevelMarksItInTheSavedGameAndWritesTheRecordAtOnce) {
    EXPECT_FALSE(RateAppState::IsRateLevel(4));
    RateAppState::RateLevel(4);
    EXPECT_TRUE(RateAppState::IsRateLevel(4));
    EXPECT_FALSE(RateAppState::IsRateLevel(5));
    EXPECT_TRUE(Disk().Load<RateAppState>(LocalData::ZQ_RateAppState).CheckIsRate(4));
}

TEST_F(RateAppStateTest, RatingAMarkedLevelAgainKeepsItAndWritesTheRecordAgain) {
    RateAppState::RateLevel(4);
    // With the record removed from the file, the load below finds level 4 just because the
    // repeated rating writes again.
    Disk().Delete(LocalData::ZQ_RateAppState);
    RateAppState::RateLevel(4);
    EXPECT_TRUE(RateAppState::IsRateLevel(4));
    EXPECT_EQ(Disk().Load<RateAppState>(LocalData::ZQ_RateAppState).rateState,
              (std::map<int32_t, bool>{{4, true}}));
}

} // namespace
} // namespace game::testing_fixture
