/*
 * Opens the star track with 12 stars saved and checks which slots can be claimed and what each
 * claim pays. The free reward is claimed through its button, while the advertisement reward is
 * driven by calling its result handler with either outcome. The stars must be saved before the
 * screen opens, so SetUp does it for both tests.
 */
#include "progression/screens/StarRewardUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The star track screen over the shipped track (slots at 5, 10, 20, ... stars), opened from the
// menu of a booted game whose levels hold 12 stars.
class StarRewardUITest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Stops here after a failed boot, since the steps below dereference localData.
        if (HasFatalFailure()) {
            return;
        }
        LocalData& saved = *GlobalData::localData;
        // Four levels with 3 stars each make 12: past the slots at 5 and 10, short of the one at
        // 20.
        for (int32_t level = 1; level <= 4; ++level) {
            saved.SaveLevelStarState(level, 3, false);
        }
        // Called twice, matching the two slots that 12 stars reach.
        saved.SaveNewStarRewardCurrentStar();
        saved.SaveNewStarRewardCurrentStar();
    }
};

TEST_F(StarRewardUITest, OpenedSlotsOfferWhatTheyGrantAndAFreeClaimPaysOnce) {
    engine::Ref<StarRewardUI> screen = StarRewardUI::Open(nullptr);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->cells.size(), 8u);
    EXPECT_EQ(screen->starCount->text(), "12/90");
    EXPECT_FALSE(screen->title->text().empty());
    const StarRewardItem& first = *screen->cells[0];
    EXPECT_TRUE(first.receiveButton->interactable);
    EXPECT_TRUE(screen->cells[1]->adButton->interactable) << "10 stars open the second slot";
    EXPECT_FALSE(screen->cells[2]->receiveButton->interactable) << "20 needed";
    // The label shows the doubled amount, the same 4 grenades the advertisement test sees added to
    // the count.
    EXPECT_EQ(first.adRewardCount->text(), "x4") << "two grenades twice, as granted";

    const int32_t gold = GlobalData::localData->playerGold;
    screen->cells[0]->receiveButton->onClick.Invoke();
    EXPECT_EQ(GlobalData::localData->playerGold, gold + 200);
    EXPECT_FALSE(screen->cells[0]->receiveButton->interactable);
    // Fired on the event itself although the button is no longer interactable, so the claim has to
    // be refused behind the button as well.
    screen->cells[0]->receiveButton->onClick.Invoke();
    EXPECT_EQ(GlobalData::localData->playerGold, gold + 200) << "never twice";
    EXPECT_TRUE(
        OnDisk<NewStarRewardState>(LocalData::ZQ_NewStarRewardState, NewStarRewardState{}).freeAwardState[0]);
}

TEST_F(StarRewardUITest, AnAdvertisementRewardIsPaidOnlyWhenTheAdvertisementWasWatched) {
    engine::Ref<StarRewardUI> screen = StarRewardUI::Open(nullptr);
    ASSERT_TRUE(screen);
    const int32_t grenades = GlobalData::localData->propState[FPSPropType::Grenade].count;
    // The unwatched result comes first, on the same slot: it must pay nothing and also leave the
    // offer open, or the watched one after it could not pay.
    screen->OnADPlaySuccessGet(0, false);
    EXPECT_EQ(GlobalData::localData->propState[FPSPropType::Grenade].count, grenades);
    EXPECT_TRUE(screen->cells[0]->adButton->interactable);
    screen->OnADPlaySuccessGet(0, true);
    EXPECT_EQ(GlobalData::localData->propState[FPSPropType::Grenade].count, grenades + 4);
    EXPECT_FALSE(screen->cells[0]->adButton->interactable);
}

} // namespace
} // namespace game::testing_boot
