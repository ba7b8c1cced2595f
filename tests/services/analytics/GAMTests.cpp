/*
 * Checks the names and parameters of the analytics events that GAM sends. The bucket tests call
 * plain functions with a table of values; the event tests put a recording kit behind the proxy and
 * compare the recorded text. The invoker and the editor flag are static, so the fixture sets them
 * for each test and puts them back afterwards.
 */
#include "services/analytics/GAM.h"

#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "services/quorrel/Invoker.h"
#include "services/quorrel/QuorrelProxy.h"
#include "tests/services/RecordingInvokerKt.h"

#include <gtest/gtest.h>

namespace {

using game::GAM;

TEST(GAMBuckets, SecondsSinceTheLastAdvertisementFallIntoInclusiveBuckets) {
    // An upper bound belongs to its own bucket: 5 is still in [0<t<5] and 5.5 is in the next. Past
    // 90 the buckets widen to 30 seconds, and everything above 150 shares the last one.
    const struct {
        float seconds;
        const char* text;
    } rows[] = {{0, "[0<t<5]"},     {5, "[0<t<5]"},       {5.5f, "[5<t<10]"},
                {10, "[5<t<10]"},   {10.5f, "[10<t<20]"}, {90, "[80<t<90]"},
                {91, "[90<t<120]"}, {150, "[120<t<150]"}, {150.5f, "[t>150]"}};
    for (const auto& row : rows) {
        EXPECT_EQ(GAM::TimeBucket(row.seconds), row.text) << row.seconds;
    }
}

TEST(GAMBuckets, TheAdvertisementTotalPicksTheGroupEvent) {
    // The bounds are uneven: 20 still belongs to AD_0_20, while 60, 100, 200 and 400 each open the
    // next group.
    const struct {
        int32_t total;
        const char* event;
    } rows[] = {{0, "AD_0_20"},      {20, "AD_0_20"},   {21, "AD_20_60"},    {59, "AD_20_60"},
                {60, "AD_60_100"},   {99, "AD_60_100"}, {100, "AD_100_200"}, {200, "AD_200_300"},
                {399, "AD_300_400"}, {400, "AD_400_X"}};
    for (const auto& row : rows) {
        EXPECT_EQ(GAM::AdGroupEventName(row.total), row.event) << row.total;
    }
}

class GAMEvents : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetIsEditor(false);
        // The recorder sits behind a real Invoker, so an event passes through it before it is
        // recorded.
        game::QuorrelProxy::SetInvoker(std::make_shared<game::Invoker>(kit));
    }
    void TearDown() override {
        engine::Application::SetIsEditor(false);
        game::QuorrelProxy::SetInvoker(nullptr);
    }
    // The framework builds a new fixture for each test, so the list of calls starts empty.
    std::shared_ptr<testing_support::RecordingInvokerKt> kit =
        std::make_shared<testing_support::RecordingInvokerKt>();
};

TEST_F(GAMEvents, ATeamFightSendsItsModeEventWithTheBucketKeyOfStartAndEnd) {
    GAM::LogBattleStart(game::LevelType::PVPTeam, game::LogLevelResult::start, 4);
    GAM::LogBattleEnd(game::LevelType::PVPTeam, game::LogLevelResult::win, 4);
    ASSERT_EQ(kit->calls.size(), 2u);
    // Compares only the beginning, up to the bracket, because the bucket depends on the time since
    // the last advertisement. The key differs too: ADLT at the start and ADLTE at the end.
    EXPECT_EQ(kit->calls[0].rfind("logEvent(PVP_PVPTeam|{CurrentLevel=4,LogType=start,ADLT=[", 0), 0u)
        << kit->calls[0];
    EXPECT_EQ(kit->calls[1].rfind("logEvent(PVP_PVPTeam|{CurrentLevel=4,LogType=win,ADLTE=[", 0), 0u)
        << kit->calls[1];
}

TEST_F(GAMEvents, CampaignAndTowerEventsCarryTheirLevel) {
    GAM::LogBattleStart(game::LevelType::Mission, game::LogLevelResult::start, 3);
    GAM::LogBattleStart(game::LevelType::Skyscraper, game::LogLevelResult::start, 9);
    GAM::LogBattleEnd(game::LevelType::Skyscraper, game::LogLevelResult::failure, 9);
    // Three calls make five entries: each start sends a level event and a mode event, the tower's
    // end only its level event.
    ASSERT_EQ(kit->calls.size(), 5u);
    EXPECT_EQ(kit->calls[0].rfind("logEvent(KillStart_3|ADLT|[", 0), 0u);
    // Sent with an empty parameter name and value, hence the two bars with nothing after them.
    EXPECT_EQ(kit->calls[1], "logEvent(KillMode||)");
    EXPECT_EQ(kit->calls[2], "logEvent(TowerStart_9||)");
    EXPECT_EQ(kit->calls[3], "logEvent(TowerMode||)");
    EXPECT_EQ(kit->calls[4], "logEvent(TowerEnd_9|result|failure)");
}

TEST_F(GAMEvents, AnAdvertisementWithoutAReasonSendsAndCountsNothing) {
    GAM::LogAdEvent(game::LogAdType::None, true);
    // A number cast to the enum, to show that such a value is dropped in the same way as None.
    GAM::LogAdEvent(static_cast<game::LogAdType>(50), true);
    EXPECT_TRUE(kit->calls.empty());
}

TEST_F(GAMEvents, NothingIsSentInTheEditor) {
    engine::Application::SetIsEditor(true);
    GAM::LogIsNewUser(true);
    GAM::LogAdEvent(game::LogAdType::PropRewardAd, true);
    GAM::LogBattleStart(game::LevelType::Mission, game::LogLevelResult::start, 1);
    EXPECT_TRUE(kit->calls.empty());
}

TEST_F(GAMEvents, SimpleEventsUseTheirNamesAndParameters) {
    // The flag becomes part of the event name, with a capital letter, and not a parameter.
    GAM::LogIsNewUser(false);
    GAM::LogConversionSource("organic");
    // Comparing the whole list also catches an extra event or a changed order.
    EXPECT_EQ(kit->calls, (std::vector<std::string>{"logEvent(IsNewUser_False||)",
                                                    "logEvent(ConversionSource|source|organic)"}));
}

} // namespace
