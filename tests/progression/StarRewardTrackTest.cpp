/*
 * Tests a reward track whose slots open by stars and hold a free and an advertisement reward. The
 * constructor adds one track and its two reward items to the tables; StartWithStars() then starts
 * the game and spreads the wanted stars over three levels. Slots are counted from 0, and a claim
 * that is not allowed returns an empty list. Claims are written to the save, so the last test
 * restarts to read one back.
 */
#include "progression/StarRewardTrack.h"

#include "tests/progression/ProgressionFixture.h"

#include <array>

namespace game::testing_progression {
namespace {

// Each number is what a slot needs on top of the slots before it, so they open at 3, 8 and 13
// stars in total.
constexpr std::array<int32_t, 3> ItemStars{3, 5, 5};
constexpr std::array<int32_t, 3> FreeIds{10, 10, 10};
constexpr std::array<int32_t, 3> Ones{1, 1, 1};
constexpr std::array<int32_t, 3> AdIds{11, 11, 11};
constexpr std::array<int32_t, 3> Twos{2, 2, 2};
constexpr std::array<GoodsType, 1> GrenadeGoods{GoodsType::Grenade};
constexpr std::array<GoodsType, 1> GoldGoods{GoodsType::Gold};
constexpr std::array<int32_t, 1> TwoItems{2};
constexpr std::array<int32_t, 1> FiveHundred{500};

// A track of three slots at 3, 5 and 5 stars: free two grenades, for an advertisement twice 500
// gold.
class StarRewardTrackTest : public ProgressionTest {
protected:
    StarRewardTrackTest() {
        StarRewardDefine& track = tables->StarReward.emplace_back();
        track.ID = 1;
        track.ItemStars = ItemStars;
        track.FreeItemID = FreeIds;
        track.FreeItemCount = Ones;
        track.ADItemID = AdIds;
        track.ADItemCount = Twos;
        StarRewardItemDefine& free = tables->StarRewardItem.emplace_back();
        free.ID = 10;
        free.Rewards = GrenadeGoods;
        free.ItemCount = TwoItems;
        StarRewardItemDefine& gold = tables->StarRewardItem.emplace_back();
        gold.ID = 11;
        gold.Rewards = GoldGoods;
        gold.ItemCount = FiveHundred;
        content.levelCount = 3;
    }
    LocalData& StartWithStars(int32_t stars) {
        LocalData& saved = Start();
        // A level takes at most 3 stars, so the levels are filled in turn: 8 becomes 3, 3 and 2,
        // while 3 becomes 3, 0 and 0. Three levels give 9 at most, so the last slot, at 13, cannot
        // be opened this way.
        saved.SaveLevelStarState(1, std::min(stars, 3), false);
        saved.SaveLevelStarState(2, std::clamp(stars - 3, 0, 3), false);
        saved.SaveLevelStarState(3, std::clamp(stars - 6, 0, 3), false);
        saved.SaveNewStarRewardCurrentStar();
        saved.SaveNewStarRewardCurrentStar();
        return saved;
    }
};

TEST_F(StarRewardTrackTest, EightStarsOpenTheFirstTwoSlotsAndTheLastOpenedShowsTheWayOn) {
    StartWithStars(8);
    const std::vector<StarRewardItemData> slots = StarRewardTrack::BuildSlots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0].unlocked);
    EXPECT_TRUE(slots[1].unlocked);
    EXPECT_FALSE(slots[2].unlocked) << "the third needs 13";
    EXPECT_FALSE(slots[0].isShowStar);
    EXPECT_TRUE(slots[1].isShowStar);
    // The first two slots use up 3 + 5 = 8 stars, which leaves 0 of the 5 that the third one
    // needs. That remainder is shown on the last opened slot.
    EXPECT_EQ(slots[1].currentStarCount, 0);
    EXPECT_EQ(slots[1].unlockStarCount, 5);
}

TEST_F(StarRewardTrackTest, TheAdvertisementOfferShowsTheGoldItGrants) {
    LocalData& saved = StartWithStars(3);
    // The offer takes an item id and a multiplier, while the claim below takes a slot index. Both
    // must come to 2 x 500 = 1000, so that the player is paid what was shown.
    EXPECT_EQ(StarRewardTrack::Offer(11, 2), (std::vector<GrantedGoods>{{GoodsClassType::Gold, 1, 1000}}))
        << "twice 500, not the multiplier";
    const int32_t gold = saved.playerGold;
    EXPECT_EQ(StarRewardTrack::ClaimAd(0), (std::vector<GrantedGoods>{{GoodsClassType::Gold, 0, 1000}}));
    EXPECT_EQ(saved.playerGold, gold + 1000);
}

TEST_F(StarRewardTrackTest, EachRewardOfAnOpenedSlotIsClaimedOnceAndTheClaimOutlivesARestart) {
    StartWithStars(8);
    // Index 2 exists but its stars are not reached, and index 7 lies past the three slots; both
    // give an empty list instead of an error.
    EXPECT_TRUE(StarRewardTrack::ClaimFree(2).empty()) << "not opened";
    EXPECT_TRUE(StarRewardTrack::ClaimFree(7).empty()) << "no such slot";
    EXPECT_EQ(
        StarRewardTrack::ClaimFree(1),
        (std::vector<GrantedGoods>{{GoodsClassType::Prop, static_cast<int32_t>(FPSPropType::Grenade), 2}}));
    EXPECT_TRUE(StarRewardTrack::ClaimFree(1).empty()) << "never twice";

    LocalData& restarted = Start();
    EXPECT_TRUE(restarted.newStarRewardState.freeAwardState[1]);
    EXPECT_EQ(restarted.propState[FPSPropType::Grenade].count, 2) << "saved at once";
    EXPECT_TRUE(StarRewardTrack::ClaimFree(1).empty());
}

} // namespace
} // namespace game::testing_progression
