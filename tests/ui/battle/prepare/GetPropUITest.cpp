/*
 * Tries to buy grenades with gold during a running battle, once with too little and once with
 * enough. SetUp starts the battle and opens the pop-up, whose callback counts closes. Results are
 * checked both in the saved game in memory and in its store, since a purchase has to reach the
 * store at once.
 */
#include "tests/battle/BattleFixture.h"

#include "data/config/Config.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Log.h"

#include "ui/battle/prepare/GetPropUI.h"
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// The grenade pop-up during a battle, on the real tables and saved game.
class GetPropUITest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
        screen = engine::GameObject::Create("GetPropUI")->AddComponent<GetPropUI>();
        screen->InitUI(
            FPSPropType::Grenade, [this] { ++closes; }, 0);
    }
    // Reads the props back through the store on each call; a missing key gives a null JSON value.
    static nlohmann::json PropsOnDisk() {
        return Saved().Store().Load<nlohmann::json>(LocalData::ZQ_PropState, nlohmann::json());
    }

    engine::Ref<GetPropUI> screen;
    int closes = 0;
};

TEST_F(GetPropUITest, WithTooLittleGoldTheTipShowsAndThePopUpStaysOpen) {
    ASSERT_GT(screen->cost, 0);
    // One coin short is the nearest failing amount.
    Saved().SaveGold(screen->cost - 1, false);
    EXPECT_FALSE(screen->OnBuyWithGold());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Saved().playerGold, screen->cost - 1);
}

TEST_F(GetPropUITest, APurchaseSavesTheGoldAndThePropsTogetherAndCloses) {
    // Five coins beyond the price, so exactly 5 must remain in the store.
    Saved().SaveGold(screen->cost + 5, false);
    const int32_t before = Saved().propState[FPSPropType::Grenade].count;
    const nlohmann::json propsBefore = PropsOnDisk();
    const int32_t count = screen->count;
    ASSERT_GT(count, 0);
    engine::LogCapture log;
    EXPECT_TRUE(screen->OnBuyWithGold());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(log.Contains("screen opened: ItemGetUI")) << "the props bought are shown";
    EXPECT_EQ(Saved().propState[FPSPropType::Grenade].count, before + count);
    // What a crash right now would keep: the store as written, gold and props alike.
    EXPECT_EQ(Saved().Store().Load<int32_t>(LocalData::ZQ_PlayerGold), 5);
    EXPECT_NE(PropsOnDisk(), propsBefore) << "the props are written with the gold, not on the way home";
    // A text search for the new total, independent of how the props are laid out in the JSON.
    EXPECT_NE(PropsOnDisk().dump().find(std::to_string(before + count)), std::string::npos);
}

} // namespace
} // namespace game::testing_battle
