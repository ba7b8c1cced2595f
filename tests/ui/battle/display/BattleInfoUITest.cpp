/*
 * Tests the scoreboard in two stages: the ranking rule alone on hand-made entries, then the whole
 * board opened over match data. The fixture fills the two side maps and the player's own kill
 * count, which live in separate places, and the board merges them into ranked blue and red
 * columns. Each column has a fixed number of rows, so the tests compare the full entry lists with
 * the rows really shown. The match data is static and is emptied after each test.
 */
#include "ui/battle/display/BattleInfoUI.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "data/global/GlobalData.h"
#include "tests/services/popups/AdPopupFixture.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/display/BattleInfoItemUI.h"

namespace game::testing_fixture {
namespace {

// isPlayer keeps its default here, since the ranking test looks at names and order alone.
BattleInfoUI::Entry Fighter(const char* name, int32_t kills, int32_t deaths, bool isT = false) {
    BattleInfoUI::Entry entry;
    entry.record.name = name;
    entry.record.killCount = kills;
    entry.record.deathCount = deaths;
    entry.record.isT = isT;
    return entry;
}

TEST(BattleInfoRanking, MoreKillsRankFirstAndEqualKillsByFewerDeaths) {
    // "c" leads on 6 kills in spite of its 9 deaths, and "a" beats "b" at 5 kills each because 2
    // deaths are fewer than 3. "d" has no deaths but still comes last, as deaths only break ties.
    // The number added to each name is the rank written into the record, counted from 1.
    const auto ranked = BattleInfoUI::Ranked(
        {Fighter("b", 5, 3), Fighter("a", 5, 2), Fighter("c", 6, 9), Fighter("d", 0, 0)});
    std::vector<std::string> names;
    for (const auto& entry : ranked) {
        names.push_back(entry.record.name + std::to_string(entry.record.order));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"c1", "a2", "b3", "d4"}));
}

// The board through the opener with a match of side-VB and side-T fighters; a bot shares the
// player's name.
class ScoreboardTest : public AdPopupTest {
protected:
    void SetUp() override {
        BattleData::Mode = ModeData{};
        BattleData::Mode.IsPVPMode = true;
        GlobalData::localData = &localData;
        localData.playerName = "Ghost";
        // The player's kills come from the settlement and not from the side maps, so his row
        // exists only if the board adds it.
        BattleData::Settlement.PvpPlayerKillCount = 4;
        // Records are keyed by name within a side, so a repeated name on the same side would
        // replace the earlier record.
        auto add = [](bool isT, const char* name, int32_t kills) {
            MatchKDData record;
            record.name = name;
            record.isT = isT;
            record.killCount = kills;
            (isT ? MatchData::tKDDatas : MatchData::vbKDDatas)[name] = record;
        };
        // Kills equal the number in the name, so T6 must come out on top although it is added
        // last.
        for (int32_t i = 0; i < 7; ++i) {
            add(true, ("T" + std::to_string(i)).c_str(), i);
        }
        add(false, "Ghost", 9); // a team-mate with the player's name
        add(false, "Mate", 1);
    }
    void TearDown() override {
        MatchData::tKDDatas.clear();
        MatchData::vbKDDatas.clear();
        BattleData::Mode = ModeData{};
        BattleData::Settlement = SettlementData{};
        GlobalData::localData = nullptr;
        AdPopupTest::TearDown();
    }
    // Pooled boards may be found as well, so only one that is out is returned. The result is null
    // when none is, which the caller has to check.
    engine::Ref<BattleInfoUI> Open() {
        FPSUIControl::Instance()->ShowPVPBattleInfoUI();
        for (const auto& board : engine::Object::FindObjectsOfType<BattleInfoUI>()) {
            if (IsOut(*board)) {
                return board;
            }
        }
        return nullptr;
    }
};

TEST_F(ScoreboardTest, SidesSplitRankedWithThePlayerMarkedByWhoHeIsAndRowsLimitedToTheColumn) {
    engine::Ref<BattleInfoUI> board = Open();
    ASSERT_TRUE(board);
    std::vector<std::string> blue;
    for (const auto& entry : board->blueEntries()) {
        blue.push_back(entry.record.name + (entry.isPlayer ? "*" : ""));
    }
    // The bot has 9 kills, the player 4 and Mate 1, so the player is second and the star must be
    // on the second "Ghost" only.
    EXPECT_EQ(blue, (std::vector<std::string>{"Ghost", "Ghost*", "Mate"}));
    ASSERT_EQ(board->redEntries().size(), 7u);
    EXPECT_EQ(board->redEntries().front().record.name, "T6");
    const size_t rows = board->redItems.size();
    // Without more fighters than rows the column limit would not be put to use by this test.
    ASSERT_LT(rows, 7u) << "the red column has more fighters than rows";
    for (size_t i = 0; i < rows; ++i) {
        EXPECT_TRUE(board->redItems[i]->gameObject()->activeSelf()) << i;
    }
    EXPECT_EQ(board->blueItems[1]->nameTxt->color, board->blueItems[1]->playerColor);
    EXPECT_EQ(board->blueItems[0]->nameTxt->color, board->blueItems[0]->normalColor)
        << "the bot of the same name is not the player";
    // Three blue fighters fill rows 0 to 2, so row 3 is the first one left over and must be
    // hidden.
    EXPECT_FALSE(board->blueItems[3]->gameObject()->activeSelf());
    board->onClose->onClick.Invoke();
    EXPECT_FALSE(IsOut(*board));
    EXPECT_EQ(screens.closed, std::vector<std::string>{"BattleInfoUI"});
}

} // namespace
} // namespace game::testing_fixture
