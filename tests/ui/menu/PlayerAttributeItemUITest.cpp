/*
 * Buys talent levels against the test's saved game and checks both the values in memory and those
 * read back from the store. Most tests call the static BuyNextLevel after setting the gold just
 * above, at or below the price. The last one presses the button of a real item and answers the
 * advertisement offer by calling its close callback.
 */
#include "tests/battle/BattleFixture.h"

#include "data/records/PlayerBaseAttribute.h"
#include "platform/engine/save/SaveStore.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"
#include "ui/menu/PlayerAttributeItemUI.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

using Result = PlayerAttributeItemUI::UpgradeResult;

// The real tables and saved game: buying a talent level spends its price and adds one level.
class PlayerAttributeItemUITest : public BattleTest {
protected:
    // The price of the next level is element 1 of the row for the current level. It changes once a
    // level is bought, so a test that needs the old price reads it first.
    static int32_t Price(PlayerAttributeType type) {
        const int32_t level = Saved().playerBaseAttribute.GetData(type);
        return static_cast<int32_t>(
            PlayerBaseAttribute::GetAttributesData(level, static_cast<int32_t>(type))[1]);
    }
    // Loads a fresh record from the store, so a purchase that changed only the memory would be
    // noticed.
    static PlayerBaseAttribute OnDisk() {
        return Saved().Store().Load<PlayerBaseAttribute>(LocalData::ZQ_PlayerBaseAttribute);
    }
};

TEST_F(PlayerAttributeItemUITest, AnUpgradeSpendsItsGoldAndAddsOneLevelBothSaved) {
    const PlayerAttributeType type = PlayerAttributeType::MovingSpeed;
    const int32_t price = Price(type);
    // The 7 left over shows that exactly the price is taken, not the whole purse.
    Saved().SaveGold(price + 7, false);
    EXPECT_EQ(PlayerAttributeItemUI::BuyNextLevel(type), Result::Upgraded);
    EXPECT_EQ(Saved().playerGold, 7);
    EXPECT_EQ(Saved().Store().Load<int32_t>(LocalData::ZQ_PlayerGold), 7);
    EXPECT_EQ(OnDisk().GetData(type), 1);
}

TEST_F(PlayerAttributeItemUITest, WithoutTheGoldNothingChanges) {
    const PlayerAttributeType type = PlayerAttributeType::BaseDamage;
    Saved().SaveGold(Price(type) - 1, false);
    EXPECT_EQ(PlayerAttributeItemUI::BuyNextLevel(type), Result::NotEnoughGold);
    EXPECT_EQ(Saved().playerGold, Price(type) - 1);
    EXPECT_EQ(Saved().playerBaseAttribute.GetData(type), 0);
}

TEST_F(PlayerAttributeItemUITest, AtTheMaximumLevelAPressDoesNothing) {
    const PlayerAttributeType type = PlayerAttributeType::HealthPoint;
    Saved().playerBaseAttribute.attributesData[type] =
        PlayerBaseAttribute::GetMaxLevel(static_cast<int32_t>(type));
    Saved().SaveGold(1000000, false);
    EXPECT_EQ(PlayerAttributeItemUI::BuyNextLevel(type), Result::MaxLevel);
    EXPECT_EQ(Saved().playerGold, 1000000);
}

TEST_F(PlayerAttributeItemUITest, ARecordLackingTheAttributeBuysItsFirstLevel) {
    const PlayerAttributeType type = PlayerAttributeType::HeadShotDamage;
    Saved().playerBaseAttribute.attributesData.erase(type);
    // Price runs after the erase, so GetData has to answer for a missing attribute. It counts as
    // level 0, since the purchase leaves level 1 on disk.
    Saved().SaveGold(Price(type), false);
    EXPECT_EQ(PlayerAttributeItemUI::BuyNextLevel(type), Result::Upgraded);
    EXPECT_EQ(OnDisk().GetData(type), 1);
}

// Short of gold, a press offers 1,200 gold for an advertisement; a watched one grants it at once
// and the owner redraws, a refused one changes nothing. The level is not bought by itself.
TEST_F(PlayerAttributeItemUITest, ShortOfGoldAPressOffersGoldForAnAdvertisement) {
    const PlayerAttributeType type = PlayerAttributeType::BaseDamage;
    Saved().SaveGold(Price(type) - 1, false);
    auto object = engine::GameObject::Create("Talent");
    engine::Ref<PlayerAttributeItemUI> item = object->AddComponent<PlayerAttributeItemUI>();
    std::vector<bool> redraws;
    item->InitUI(type, [&redraws](bool afterOffer) { redraws.push_back(afterOffer); });
    // The refusal comes first because it leaves the gold short, so the second press opens an offer
    // again.
    for (const bool watched : {false, true}) {
        EXPECT_EQ(item->OnUpgrade(), Result::NotEnoughGold);
        engine::Ref<RewardAdConfirmUI> offer = engine::Object::FindObjectOfType<RewardAdConfirmUI>();
        ASSERT_TRUE(offer) << watched;
        ASSERT_TRUE(offer->onClose);
        const int32_t gold = Saved().playerGold;
        // The callback is taken out of the offer before it is called, so it cannot run a second
        // time when the offer is destroyed.
        std::exchange(offer->onClose, nullptr)(watched);
        EXPECT_EQ(Saved().playerGold, watched ? gold + 1200 : gold) << watched;
        EXPECT_EQ(Saved().Store().Load<int32_t>(LocalData::ZQ_PlayerGold), Saved().playerGold) << watched;
        // Destroyed at once, so that the next round's search finds the new offer and not this one.
        engine::Object::DestroyImmediate(offer->gameObject());
    }
    EXPECT_EQ(redraws, std::vector<bool>{true}) << "only the watched offer redraws the owner";
    EXPECT_EQ(Saved().playerBaseAttribute.GetData(type), 0) << "the purchase waits for the next press";
    item->DisposeUI();
}

} // namespace
} // namespace game::testing_battle
