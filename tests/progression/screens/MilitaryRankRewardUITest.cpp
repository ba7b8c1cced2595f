/*
 * Opens the rank reward list from the menu and checks what its rows offer, how a claim pays and
 * how the pages turn. Kills and earlier claims are put into the save data before the screen opens,
 * as they decide the row states and the starting page. A claim is then followed from the row's
 * button to the gold, the row's look and the saved state.
 */
#include "progression/screens/MilitaryRankRewardUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/global/GlobalData.h"
#include "data/records/MilitaryRankAwardState.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/FPSUIControl.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The rank reward list over the shipped ranks (rank 2 at 10 kills pays 600 gold, rank 3 at 35
// pays 900; rank 1 has no reward, so list entry k is rank k + 2), opened from a booted menu.
using MilitaryRankRewardUITest = MenuTest;

// A null reference counts as not shown, so an EXPECT_FALSE on this also passes for an object that
// was never set.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

TEST_F(MilitaryRankRewardUITest, TenKillsMakeTheRankTwoRewardClaimableOnceAndTheClaimIsSaved) {
    GlobalData::localData->AddKillCount(10);
    engine::LogCapture log;
    FPSUIControl::Instance()->ShowMilitaryRankRewardUI();
    EXPECT_TRUE(log.Contains("screen opened: MilitaryRankRewardUI"));
    engine::Ref<MilitaryRankRewardUI> screen = engine::Object::FindObjectOfType<MilitaryRankRewardUI>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->rows.size(), 5u);
    EXPECT_EQ(screen->rankText->text(), "Lv.2");
    const MilitaryRankAwardUIItem& rank2 = *screen->rows[0];
    EXPECT_EQ(rank2.level->text(), "Lv.2");
    EXPECT_TRUE(Shown(rank2.receiveButton->gameObject()));
    EXPECT_FALSE(Shown(rank2.receive));
    EXPECT_FALSE(Shown(screen->rows[1]->receiveButton->gameObject())) << "rank 3 needs 35 kills";
    // On a row whose rank is not reached yet, receive stands in the button's place; on the
    // claimable row above it is hidden.
    EXPECT_TRUE(Shown(screen->rows[1]->receive));
    EXPECT_TRUE(Shown(rank2.icons[0]->gameObject()));
    EXPECT_FALSE(Shown(rank2.icons[1]->gameObject())) << "one reward, one icon";

    const int32_t gold = GlobalData::localData->playerGold;
    screen->rows[0]->receiveButton->onClick.Invoke();
    EXPECT_EQ(GlobalData::localData->playerGold, gold + 600);
    EXPECT_TRUE(Shown(screen->rows[0]->mask));
    EXPECT_FALSE(Shown(screen->rows[0]->receiveButton->gameObject()));
    // The button is hidden by now, so the handler is called directly: the refusal to pay twice
    // must sit in the handler and not just in the button's visibility.
    screen->rows[0]->OnClickReceiveAwardButton();
    EXPECT_EQ(GlobalData::localData->playerGold, gold + 600) << "never twice";
    const auto saved =
        OnDisk<MilitaryRankAwardState>(LocalData::ZQ_MilitaryRankAwardData, MilitaryRankAwardState{});
    // Claim states are indexed by rank less one, so rank 2 is state 1, although its row is entry
    // 0.
    EXPECT_EQ(saved.GetState(1), MilitaryRankAwardState::Claimed);
    EXPECT_EQ(OnDisk<int32_t>(LocalData::ZQ_PlayerGold, 0), gold + 600) << "the gold in the same save";
}

TEST_F(MilitaryRankRewardUITest, TheListOpensAtTheFirstClaimableRowAndPagesThroughEveryRank) {
    GlobalData::localData->AddKillCount(800); // ranks up to 9 or so claimable
    // Indexes 1 to 6 are ranks 2 to 7, which leaves rank 8 as the first one claimable.
    for (int32_t level = 1; level < 7; ++level) {
        GlobalData::localData->militaryRankAwardState.ReveiveAward(level);
    }
    engine::Ref<MilitaryRankRewardUI> screen = MilitaryRankRewardUI::Open(nullptr);
    ASSERT_TRUE(screen);
    const int32_t entries = static_cast<int32_t>(screen->currentDatas.size());
    ASSERT_EQ(entries, 19) << "every rank but the first has a reward";
    // Rank 8 is entry 8 - 2 = 6, and with five rows a page its page starts at 5.
    EXPECT_EQ(screen->page.first, 5) << "the first claimable entry (rank 8) is on the second page";
    EXPECT_TRUE(Shown(screen->previousBtn->gameObject()));
    EXPECT_FALSE(screen->pageText->text().empty());
    // The copy of the page is stepped alongside the clicks, so the number of clicks comes from the
    // page arithmetic and the button's hiding is checked independently of it.
    for (ListPage at = screen->page; at.HasNext(); at = at.Next()) {
        screen->nextBtn->onClick.Invoke();
    }
    EXPECT_FALSE(Shown(screen->nextBtn->gameObject()));
    // The 19 entries split into pages starting at 0, 5, 10 and 15; the last holds entries 15 to
    // 18, and entry 18 in row 3 is rank 20.
    EXPECT_EQ(screen->rows[3]->level->text(), "Lv.20");
    EXPECT_FALSE(Shown(screen->rows[4]->gameObject())) << "the last page has four entries";
    int closed = 0;
    screen->onClose = [&closed] { ++closed; };
    screen->closeBtn->onClick.Invoke();
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace game::testing_boot
