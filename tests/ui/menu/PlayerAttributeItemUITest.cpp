#include "tests/battle/BattleFixture.h"

#include "data/records/PlayerBaseAttribute.h"
#include "platform/engine/save/SaveStore.h"
#include "ui/menu/PlayerAttributeItemUI.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

using Result = PlayerAttributeItemUI::UpgradeResult;

// The real tables and saved game: buying a talent level spends its price and adds one level.
class PlayerAttributeItemUITest : public BattleTest {
protected:
    static int32_t Price(PlayerAttributeType type) {
        const int32_t level = Saved().playerBaseAttribute.GetData(type);
        return static_cast<int32_t>(
            PlayerBaseAttribute::GetAttributesData(level, static_cast<int32_t>(type))[1]);
    }
    static PlayerBaseAttribute OnDisk() {
        return Saved().Store().Load<PlayerBaseAttribute>(LocalData::ZQ_PlayerBaseAttribute);
    }
};

TEST_F(PlayerAttributeItemUITest, AnUpgradeSpendsItsGoldAndAddsOneLevelBothSaved) {
    const PlayerAttributeType type = PlayerAttributeType::MovingSpeed;
    const int32_t price = Price(type);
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
    Saved().SaveGold(Price(type), false);
    EXPECT_EQ(PlayerAttributeItemUI::BuyNextLevel(type), Result::Upgraded);
    EXPECT_EQ(OnDisk().GetData(type), 1);
}

} // namespace
} // namespace game::testing_battle
