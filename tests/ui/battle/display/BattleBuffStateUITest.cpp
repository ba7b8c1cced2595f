/*
 * Drives the buff strip of an opened battle display through its update event and reads back the
 * icons it draws. The test builds a two-row buff table, publishes it as the global config and
 * gives both buffs to the player before sending the event, because the event carries no data and
 * the strip has to find the buffs in that shared state. Switching the display off must then empty
 * the strip. The config and the buff state are global, so the test resets both at its end.
 */
#include "ui/battle/display/BattleBuffStateUI.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/ui/battle/display/DisplayFixture.h"
#include "ui/battle/prepare/BattleBuffStateItem.h"

#include <algorithm>
#include <vector>

namespace game::testing_fixture {
namespace {

// Icons out of the pool, in strip order (left to right).
std::vector<engine::Ref<BattleBuffStateItem>> IconsShown() {
    std::vector<engine::Ref<BattleBuffStateItem>> shown;
    for (const auto& item : engine::Object::FindObjectsOfType<BattleBuffStateItem>()) {
        if (item->gameObject()->activeSelf()) {
            shown.push_back(item);
        }
    }
    // The sort puts the icons in screen order whatever order the search found them in, so index 0
    // is the leftmost icon.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return a->transform()->localPosition().x < b->transform()->localPosition().x;
    });
    return shown;
}

TEST_F(DisplayTest, TheBuffStripShowsTheBuffsInForceOnceEachAndEmptiesWhenSwitchedOff) {
    auto tables = std::make_shared<Config>();
    for (auto [id, level] : {std::pair{101, BattleBuffLvType::LV3}, std::pair{102, BattleBuffLvType::LV1}}) {
        // The row is bound afresh on each pass, since a later emplace_back may move the rows
        // already in the vector.
        BattleBuffDefine& row = tables->BattleBuff.emplace_back();
        row.ID = id;
        row.EffectType = BattleBuffEffectType::Buff;
        row.LvType = level;
    }
    // Built once both rows are in, so that the index covers them.
    tables->BuildIndex();
    GlobalData::tableData = tables;
    const auto& table = tables->BattleBuff;
    BattleData::Player.BuffState = BattleBuffState{};
    BattleData::Player.BuffState.AddBuff(table[0]);
    BattleData::Player.BuffState.AddBuff(table[1]);

    vp_GlobalEvent<>::Send("MODE_UpdateBuff");
    vp_GlobalEvent<>::Send("MODE_UpdateBuff"); // a second choice redraws, it does not stack
    std::vector<engine::Ref<BattleBuffStateItem>> shown = IconsShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(display->buffState->itemCount(), 2);
    // Stars lit follow the buff level: LV3 lights three and LV1 one. The two levels differ, so
    // icons in the wrong order would read 1, 3 and fail.
    const int32_t stars[] = {3, 1};
    for (size_t i = 0; i < shown.size(); ++i) {
        int32_t lit = 0;
        const auto starRoot = shown[i]->starRoot->transform();
        for (int32_t k = 0; k < starRoot->childCount(); ++k) {
            lit += starRoot->GetChild(k)->gameObject()->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(lit, stars[i]) << "icon " << i << " follows the order the buffs were taken in";
        EXPECT_EQ(shown[i]->transform()->parent(), display->buffState->transform());
    }
    // The positions must differ by more than 50 units; equal positions, meaning icons on top of
    // each other, would fail.
    EXPECT_LT(shown[0]->transform()->localPosition().x + 50.0f, shown[1]->transform()->localPosition().x)
        << "the icons sit side by side";

    FPSUIControl::Instance()->SetBattleStateUIActive(false);
    EXPECT_TRUE(IconsShown().empty());
    EXPECT_EQ(display->buffState->itemCount(), 0);
    BattleData::Player.BuffState = BattleBuffState{};
    GlobalData::tableData = nullptr;
}

} // namespace
} // namespace game::testing_fixture
