// The arena map picker from its shipped template: the random entry first, then the eight maps.
#include "ui/battle/pick/MatchSelectMapUI.h"

#include "core/framework/utils/EnumNames.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/system/Log.h"
#include "tests/services/popups/AdPopupFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game::testing_fixture {
namespace {

// Opens the picker with callbacks that write into the fixture: started collects the maps handed to
// the start callback and closed counts the calls of the other one. The tests press buttons by
// invoking onClick directly, without any touch input.
class MatchSelectMapUITest : public AdPopupTest {
protected:
    MatchSelectMapUITest() {
        GameLauncher::RegisterClips(std::filesystem::path(FPS_BINARY_DIR) / "content"); // the tap sound
        auto tables = std::make_shared<Config>();
        // This is a reference into the Language list, so the entry is filled in place, and that
        // has to be finished before BuildIndex runs.
        LanguageDefine& random = tables->Language.emplace_back();
        random.ID = 1127;
        random.English = "Random";
        tables->BuildIndex();
        MultiLanguage::UseTables(tables);
    }
    engine::Ref<MatchSelectMapUI> Open() {
        return MatchSelectMapUI::Open([this](SceneType map) { started.push_back(map); },
                                      [this] { ++closed; });
    }
    // Goes through the entries in order and returns null when none has that map, so a caller must
    // check the result before using it.
    static engine::Ref<MatchSelectMapItem> EntryOf(const MatchSelectMapUI& picker, SceneType map) {
        for (const MatchSelectMapItemData& entry : picker.items) {
            if (entry.mapType == map) {
                return entry.item;
            }
        }
        return nullptr;
    }
    // Returns the marked maps in list order, and on the way checks that each entry's text colour
    // and mark sprite agree with its isSelect. Comparing the result with a list of one therefore
    // also proves that no second entry is marked.
    static std::vector<SceneType> Marked(const MatchSelectMapUI& picker) {
        std::vector<SceneType> marked;
        for (const MatchSelectMapItemData& entry : picker.items) {
            const MatchSelectMapItem& item = *entry.item;
            EXPECT_EQ(item.mapName->color, item.isSelect ? item.selectColor : item.unSelectColor);
            EXPECT_EQ(item.mark->sprite, item.isSelect ? item.selectSpr : item.unSelectSpr);
            if (item.isSelect) {
                marked.push_back(entry.mapType);
            }
        }
        return marked;
    }

    std::vector<SceneType> started;
    int closed = 0;
};

TEST_F(MatchSelectMapUITest, OpeningMarksTheRandomEntryAndNamesEachMapUnderItsPicture) {
    // The capture has to exist before Open is called, or the opening message would be missed.
    engine::LogCapture log;
    engine::Ref<MatchSelectMapUI> picker = Open();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(log.Contains("screen opened: MatchSelectMapUI"));
    ASSERT_EQ(picker->items.size(), 9u);
    EXPECT_EQ(picker->mapTypes.size(), 9u);
    EXPECT_EQ(Marked(*picker), std::vector<SceneType>{SceneType::GameMain});
    ASSERT_TRUE(picker->currentItem);
    EXPECT_EQ(picker->currentItem->data.mapType, SceneType::GameMain);
    for (const MatchSelectMapItemData& entry : picker->items) {
        const MatchSelectMapItem& item = *entry.item;
        // The random entry takes its name from the language table set up in the constructor; the
        // maps show their enum names.
        EXPECT_EQ(item.mapName->text(),
                  entry.mapType == SceneType::GameMain ? std::string("Random") : EnumName(entry.mapType));
        EXPECT_TRUE(item.mapImg->sprite) << EnumName(entry.mapType);
        EXPECT_EQ(item.mapImg->sprite, entry.mapSprite);
        EXPECT_FALSE(item.lockRoot->activeSelf()) << EnumName(entry.mapType);
    }
}

TEST_F(MatchSelectMapUITest, ATapMovesTheMarkAndATapOnTheMarkedEntryChangesNothing) {
    engine::Ref<MatchSelectMapUI> picker = Open();
    ASSERT_TRUE(picker);
    engine::Ref<MatchSelectMapItem> dust = EntryOf(*picker, SceneType::Dust2);
    ASSERT_TRUE(dust);
    dust->btn->onClick.Invoke();
    EXPECT_EQ(Marked(*picker), std::vector<SceneType>{SceneType::Dust2});
    // The second tap guards against a toggle, which would leave nothing marked.
    dust->btn->onClick.Invoke();
    EXPECT_EQ(Marked(*picker), std::vector<SceneType>{SceneType::Dust2});
    EXPECT_EQ(picker->GetCurrMapType(), SceneType::Dust2);
}

TEST_F(MatchSelectMapUITest, StartAndCloseEachEndThePickerOnceWithTheirOwnCallback) {
    struct Row {
        const char* name;
        SceneType tapped; // GameMain: the random entry stays marked
        bool start;
        std::vector<SceneType> started;
        int closed;
    };
    // Starting on the random entry hands GameMain itself to the callback and not a drawn map, so
    // whoever receives it still has to resolve it.
    const Row rows[] = {
        {"start on the random entry", SceneType::GameMain, true, {SceneType::GameMain}, 0},
        {"start on a map", SceneType::Arena4, true, {SceneType::Arena4}, 0},
        {"close", SceneType::Arena4, false, {}, 1},
    };
    for (const Row& row : rows) {
        // The rows share the fixture's records, so they are emptied before each picker opens.
        started.clear();
        closed = 0;
        engine::Ref<MatchSelectMapUI> picker = Open();
        ASSERT_TRUE(picker) << row.name;
        if (row.tapped != SceneType::GameMain) {
            EntryOf(*picker, row.tapped)->btn->onClick.Invoke();
        }
        // Created after the picker is open and the map tapped, so the log holds just what the
        // start or close press writes.
        engine::LogCapture log;
        (row.start ? picker->startBtn : picker->closeBtn)->onClick.Invoke();
        EXPECT_TRUE(log.Contains("screen closed: MatchSelectMapUI")) << row.name;
        EXPECT_FALSE(picker->gameObject()->activeSelf()) << row.name;
        // Both handlers are called again whichever button ended the picker. After a start the
        // close callback must stay silent too, so closed remains 0 in those rows.
        picker->OnStartPvp(); // a late press of either button calls nobody
        picker->OnClosePvp();
        EXPECT_EQ(started, row.started) << row.name;
        EXPECT_EQ(closed, row.closed) << row.name;
    }
}

TEST_F(MatchSelectMapUITest, TheRandomEntryDrawsEveryAuthoredMapButNeverItself) {
    engine::Ref<MatchSelectMapUI> picker = Open();
    ASSERT_TRUE(picker);
    std::set<SceneType> drawn;
    // With the random entry marked, each call of GetCurrMapType draws anew. If the eight maps are
    // equally likely, the chance that a given one is missing after 400 draws is (7/8)^400, about 6
    // in 10^24, so the count below does not fail by bad luck.
    for (int draw = 0; draw < 400; ++draw) {
        drawn.insert(picker->GetCurrMapType());
    }
    EXPECT_EQ(drawn.count(SceneType::GameMain), 0u);
    EXPECT_EQ(drawn.size(), 8u) << "each of the eight maps comes up";
}

} // namespace
} // namespace game::testing_fixture
