/*
 * Spawns the buff icon from its template and feeds it rows of the loaded buff table, checking
 * stars, ban mark, icon scale and drawn width. FirstOf picks the rows, InitState applies each by
 * ID, and StarsShown reads back what is lit. One item is reused for every row, so each step also
 * checks that nothing remains from the row before it.
 */
#include "ui/battle/prepare/BattleBuffStateItem.h"

#include "tests/progression/screens/MenuFixture.h"

#include "battle/BattleBuffState.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/battle/results/ScreenSpawn.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The buff strip's icon from its template, over the shipped buff table.
using BattleBuffStateItemTest = MenuTest;

// Counts children active by their own flag, so a star counts even when a parent is hidden.
int32_t StarsShown(const BattleBuffStateItem& item) {
    int32_t shown = 0;
    const engine::Ref<engine::Transform> stars = item.starRoot->transform();
    for (int32_t i = 0; i < stars->childCount(); ++i) {
        shown += stars->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    }
    return shown;
}

// A value-initialized level acts as a wildcard: the ban row is found by property alone. Returns
// null when no row matches, which the test asserts before using the pointer.
const BattleBuffDefine* FirstOf(BattleBuffPropertyType property, BattleBuffLvType level) {
    for (const BattleBuffDefine& row : GlobalData::tableData->BattleBuff) {
        if (row.PropertyType == property && (level == BattleBuffLvType{} || row.LvType == level)) {
            return &row;
        }
    }
    return nullptr;
}

TEST_F(BattleBuffStateItemTest, AnIconShowsItsLevelAsStarsAndABanItsMark) {
    engine::Ref<BattleBuffStateItem> item =
        SpawnScreen<BattleBuffStateItem>(BattleBuffStateItem::TemplatePath);
    ASSERT_TRUE(item);
    struct Row {
        const char* name;
        const BattleBuffDefine* buff;
        bool ban;
        float scale;
    };
    const Row rows[] = {
        {"a level-3 health buff", FirstOf(BattleBuffPropertyType::BaseHealth, BattleBuffLvType::LV3), false,
         0.16f},
        {"a level-1 health buff", FirstOf(BattleBuffPropertyType::BaseHealth, BattleBuffLvType::LV1), false,
         0.16f},
        {"a banned slot", FirstOf(BattleBuffPropertyType::BanWeapon, BattleBuffLvType{}), true, 0.3f},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.buff, nullptr) << row.name;
        item->InitState(row.buff->ID);
        // The numeric value of LvType is the expected star count.
        EXPECT_EQ(StarsShown(*item), static_cast<int32_t>(row.buff->LvType)) << row.name;
        EXPECT_EQ(item->imgBan->gameObject()->activeSelf(), row.ban) << row.name;
        EXPECT_FLOAT_EQ(item->imgIcon->transform()->localScale().x, row.scale) << row.name;
        EXPECT_TRUE(item->imgIcon->sprite) << row.name;
        // Drawn at its sprite's size times the scale: readable at 1280x720, and inside its badge.
        const float drawn = item->imgIcon->rectTransform()->sizeDelta().x * row.scale;
        // At scale 0.16 these bounds admit sprites 200 to 350 units wide; at 0.3, about 107 to
        // 186.
        EXPECT_GE(drawn, 32.0f) << row.name;
        EXPECT_LE(drawn, 56.0f) << row.name;
    }
    // The ban row came last, so this also proves that an unknown id turns the mark off again.
    item->InitState(-5);
    EXPECT_EQ(StarsShown(*item), 0) << "an id without a row";
    EXPECT_FALSE(item->imgBan->gameObject()->activeSelf());
    item->Dispose();
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

} // namespace
} // namespace game::testing_boot
