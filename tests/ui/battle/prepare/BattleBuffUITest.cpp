/*
 * Opens the buff choice on a tower floor and drives it through its cards and its start button.
 * Open starts the battle first, then spawns the screen and attaches two counters: one for the
 * global update message, one for the close callback. The tests compare the cards with the player's
 * BuffState, which holds both the floor's debuffs and the buffs picked. Open has to run before
 * anything else touches the screen.
 */
#include "tests/battle/BattleFixture.h"

#include "ui/battle/prepare/BattleBuffUI.h"
#include "ui/battle/results/ScreenSpawn.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

// The buff choice of a tower floor opened from its template, the floor's battle running.
class BattleBuffUITest : public BattleTest {
protected:
    // The ASSERT inside leaves only this helper when the spawn fails; the calling test carries on.
    void Open(int32_t floor) {
        StartBattle(LevelType::Skyscraper, floor);
        screen = SpawnScreen<BattleBuffUI>(BattleBuffUI::TemplatePath);
        ASSERT_TRUE(screen);
        vp_GlobalEvent<>::Register("MODE_UpdateBuff", {this, &BattleBuffUITest::Heard});
        screen->SetCloseCallback([this] { ++closes; });
    }
    void TearDown() override {
        // The registration names this fixture object, so it has to go before the object does.
        vp_GlobalEvent<>::Unregister("MODE_UpdateBuff", {this, &BattleBuffUITest::Heard});
        BattleTest::TearDown();
    }
    void Heard() { ++updates; }
    // Returns a copy of the list, so a test can hold the cards of one step and compare them with a
    // later call.
    std::vector<engine::Ref<BattleBuffUIItem>> Cards() const { return screen->buffItemList; }

    engine::Ref<BattleBuffUI> screen;
    int closes = 0;
    int updates = 0;
};

TEST_F(BattleBuffUITest, ADebuffFloorShowsItsDebuffsTakenThenItsFreeOffers) {
    Open(8); // two debuffs
    const auto cards = Cards();
    ASSERT_GE(cards.size(), 2u);
    EXPECT_LE(cards.size(), 4u) << "two debuffs and at most 4 - 2 free offers";
    const BattleBuffState& state = BattleData::Player.BuffState;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Debuffs fill the front of the list: with two of them, cards 0 and 1 are locked and card
        // 2 onward can be chosen.
        const bool debuff = i < state.DebuffList.size();
        EXPECT_EQ(cards[i]->canSelect, !debuff) << i;
        EXPECT_FALSE(cards[i]->isAdBuff) << i;
        if (debuff) {
            EXPECT_EQ(cards[i]->buffData.ID, state.DebuffList[i]);
        }
    }
}

TEST_F(BattleBuffUITest, TheFreePickTurnsTheOtherOffersIntoAdvertisementOffersOfNewBuffs) {
    Open(1);
    auto cards = Cards();
    ASSERT_GE(cards.size(), 2u) << "a plain floor offers three (the level draw may skip some)";
    std::vector<int32_t> before;
    for (const auto& card : cards) {
        before.push_back(card->buffData.ID);
    }
    cards.front()->OnSelect();
    const auto& held = BattleData::Player.BuffState.GetPlayerBuffList();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front().ID, before.front());
    EXPECT_EQ(screen->selectBuffStep, BattleBuffStep::SelectAd);
    for (const auto& card : Cards()) {
        // The picked card stays in the list but is locked; the checks below concern the offers
        // around it.
        if (card == cards.front()) {
            EXPECT_FALSE(card->canSelect);
            continue;
        }
        EXPECT_TRUE(card->isAdBuff);
        EXPECT_EQ(std::find(before.begin(), before.end(), card->buffData.ID), before.end()) << "a fresh buff";
        EXPECT_NE(card->buffData.LvType, BattleBuffLvType::LV1);
    }
    screen->OnStartBattle();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(BattleBuffUITest, StartingWithoutAPickAddsNoBuffAndStillTellsTheBattle) {
    Open(1);
    screen->OnStartBattle();
    // A second start must neither send the message nor call the callback again, hence the counts
    // of 1 below.
    screen->OnStartBattle();
    EXPECT_TRUE(BattleData::Player.BuffState.GetPlayerBuffList().empty());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screen->buffItemList.empty());
}

} // namespace
} // namespace game::testing_battle
