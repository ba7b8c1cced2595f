/*
 * Checks the buff state against the game's booted config tables: what a floor lists and offers,
 * how drawing empties the pool, how percentages of one property add up, and what text a buff
 * shows. Tests that draw or add build their own BattleBuffState, so one test's pool does not reach
 * the next. InitBuff has to come before any draw, since it fills the debuff list and the pool for
 * the floor.
 */
#include "tests/battle/BattleFixture.h"

#include "battle/BattleBuffState.h"
#include "data/config/Config.h"
#include "data/enums/BattleBuffType.h"
#include "platform/engine/math/Color.h"

#include <set>

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class BattleBuffStateTest : public BattleTest {};

int32_t Id(BattleBuffType type) {
    return static_cast<int32_t>(type);
}

TEST_F(BattleBuffStateTest, ADebuffFloorListsItsDebuffsInOrderAndOffersFourMinusTheirCount) {
    struct Row {
        const char* name;
        int32_t floor;
        std::vector<int32_t> debuffs;
        int32_t offers;
    };
    // One debuff leaves 4 - 1 = 3 offers and two leave 4 - 2 = 2, but a floor without debuffs gets
    // 3, not 4. Floor 99 has no row and behaves like a floor without debuffs.
    const std::vector<Row> rows = {
        {"no debuffs", 1, {}, 3},
        {"one debuff", 4, {Id(BattleBuffType::BanSniperDebuff)}, 3},
        {"two debuffs", 8, {Id(BattleBuffType::BaseDamageDebuff1), Id(BattleBuffType::MoveSpeedDebuff1)}, 2},
        {"no reward row", 99, {}, 3},
    };
    for (const Row& row : rows) {
        BattleBuffState state;
        state.InitBuff(row.floor);
        EXPECT_EQ(state.DebuffList, row.debuffs) << row.name;
        EXPECT_EQ(state.IsDebuffFloor, !row.debuffs.empty()) << row.name;
        EXPECT_EQ(state.InitCount(), row.offers) << row.name;
        EXPECT_LE(static_cast<int32_t>(state.GetRandomBuffs(false, state.InitCount()).size()), row.offers)
            << row.name;
    }
}

TEST_F(BattleBuffStateTest, ThePoolOffersEveryBuffAtMostOnceAndAdvertisementOffersAreNeverLevelOne) {
    BattleBuffState state;
    state.InitBuff(1);
    const size_t pool = state.buffList.size();
    ASSERT_GT(pool, 0u);
    std::set<int32_t> seen;
    // Drawing until the pool is dry: the level draw may skip candidates, so walk it many times.
    for (int32_t round = 0; round < 200 && !state.buffList.empty(); ++round) {
        for (int32_t id : state.GetRandomBuffs(true, 2)) {
            EXPECT_TRUE(seen.insert(id).second) << "offered twice: " << id;
            EXPECT_NE(BattleBuffState::GetBuff(id)->LvType, BattleBuffLvType::LV1) << id;
            EXPECT_EQ(BattleBuffState::GetBuff(id)->EffectType, BattleBuffEffectType::Buff) << id;
        }
    }
    EXPECT_FALSE(seen.empty());
    // Each id is either still in the pool or was offered once, so the two sizes must add up to the
    // starting size.
    EXPECT_EQ(state.buffList.size() + seen.size(), pool) << "taken ids leave the pool";
    for (int32_t id : state.buffList) {
        EXPECT_EQ(BattleBuffState::GetBuff(id)->LvType, BattleBuffLvType::LV1) << "only level 1 is left";
    }
}

TEST_F(BattleBuffStateTest, BuffsOfOnePropertyAddUpAndADebuffCountsAgainstThem) {
    BattleBuffState state;
    BattleBuffDefine plus10, plus15, minus20;
    plus10.EffectType = plus15.EffectType = BattleBuffEffectType::Buff;
    minus20.EffectType = BattleBuffEffectType::Debuff;
    plus10.PropertyType = plus15.PropertyType = minus20.PropertyType = BattleBuffPropertyType::BaseDamage;
    // Parameters are whole percents: 10 + 15 gives 0.25, and the debuff's 20 brings it to 0.05.
    // The debuff's number is positive too; its sign comes from EffectType.
    plus10.PropertyParam = 10;
    plus15.PropertyParam = 15;
    minus20.PropertyParam = 20;
    state.AddBuff(plus10);
    state.AddBuff(plus15);
    EXPECT_FLOAT_EQ(state.GetBuffProtecty(BattleBuffPropertyType::BaseDamage), 0.25f);
    state.AddBuff(minus20);
    EXPECT_FLOAT_EQ(state.GetBuffProtecty(BattleBuffPropertyType::BaseDamage), 0.05f);
    EXPECT_FLOAT_EQ(state.GetBuffProtecty(BattleBuffPropertyType::MoveSpeed), 0.0f);
}

TEST_F(BattleBuffStateTest, TextsNameTheLevelAndHighlightTheParameter) {
    const engine::Color red(1, 0, 0, 1);
    const BattleBuffDefine& health = *BattleBuffState::GetBuff(Id(BattleBuffType::BaseHealthBuff2));
    // The escape is the Roman numeral two, which stands for the buff's level.
    EXPECT_EQ(BattleBuffState::GetBuffTitleLv(health), "Tough Skin \u2161");
    EXPECT_EQ(BattleBuffState::GetBuffDesc(health, red), "Health +<color=#FF0000FF>20</color>%");
    const BattleBuffDefine& unlimited = *BattleBuffState::GetBuff(Id(BattleBuffType::GetCartridgeBuff3));
    // Looks for the highlighted infinity sign alone, so the wording around it may change.
    EXPECT_NE(BattleBuffState::GetBuffDesc(unlimited, red).find("<color=#FF0000FF>\u221E</color>"),
              std::string::npos);
    const BattleBuffDefine& ban = *BattleBuffState::GetBuff(Id(BattleBuffType::BanSniperDebuff));
    EXPECT_EQ(BattleBuffState::GetBuffDesc(ban, red), "<color=#FF0000FF>Sniper Rifle</color> cannot be used");
    EXPECT_EQ(BattleBuffState::GetBanWeaponSlotStr(FPSWeaponEquipState::Equip2ThrowSlot), "");
}

} // namespace
} // namespace game::testing_battle
