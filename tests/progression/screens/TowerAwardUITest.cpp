/*
 * Opens the floor reward list at different saved floors and checks the starting page, the look of
 * cleared, current and coming floors, and paging. The current floor alone decides all of these, so
 * it is written to the save data before the screen opens. The last test builds the home panel by
 * hand and follows its button to the same list.
 */
#include "progression/screens/TowerAwardUI.h"
#include "progression/screens/TowerRootUI.h"

#include "tests/progression/screens/MenuFixture.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace game::testing_boot {
namespace {

// The floor reward list over the shipped ten floors (floor 10 pays gold, blood tonics and a gun
// skin), five rows a page, opened from a booted menu.
class TowerAwardUITest : public MenuTest {
protected:
    // The floor has to be set before Open, which picks the page and the row marks from it.
    engine::Ref<TowerAwardUI> OpenAtFloor(int32_t floor) {
        GlobalData::localData->currFloor = floor;
        return TowerAwardUI::Open(nullptr);
    }
};

// Null counts as not shown, so a negative check can't tell a hidden object from an unset one.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

TEST_F(TowerAwardUITest, TheListOpensAtTheCurrentFloorMarkingItAndTheClearedFloorsBelow) {
    engine::Ref<TowerAwardUI> screen = OpenAtFloor(7);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->datas.size(), 10u);
    ASSERT_EQ(screen->rows.size(), 5u);
    // Floor 7 is entry 6, and the multiple of 5 below that is 5, so row 0 is floor 6 and row 1 the
    // current floor.
    EXPECT_EQ(screen->page.first, 5) << "floors 6 to 10";
    const TowerAwardUIItem& cleared = *screen->rows[0];
    const TowerAwardUIItem& current = *screen->rows[1];
    const TowerAwardUIItem& ahead = *screen->rows[2];
    EXPECT_EQ(cleared.currData.level, 6);
    EXPECT_TRUE(Shown(cleared.mask));
    EXPECT_TRUE(Shown(cleared.received));
    EXPECT_FALSE(Shown(cleared.bg1));
    // The current floor swaps bg2 for bg1 and has no mask; a coming floor keeps bg2, and a cleared
    // one is masked and marked as received.
    EXPECT_TRUE(Shown(current.bg1));
    EXPECT_FALSE(Shown(current.bg2));
    EXPECT_FALSE(Shown(current.mask));
    EXPECT_NE(current.level->text().find("<color=#"), std::string::npos) << "the floor number highlighted";
    // Together the two searches accept any colour, but only the floor number itself may stand
    // inside the tag.
    EXPECT_NE(current.level->text().find(">7</color>"), std::string::npos);
    EXPECT_EQ(ahead.level->text().find("<color"), std::string::npos);
    EXPECT_FALSE(Shown(ahead.mask));
    EXPECT_TRUE(Shown(ahead.bg2));

    const TowerAwardUIItem& top = *screen->rows[4];
    EXPECT_EQ(top.currData.level, 10);
    EXPECT_TRUE(Shown(top.icons[2]->gameObject())) << "three rewards";
    // Icons beyond the floor's three rewards must be hidden, as a row has more icons than this
    // floor fills.
    EXPECT_FALSE(Shown(top.icons[3]->gameObject()));
    EXPECT_EQ(top.icons[1]->countTxt->text(), "x2");
    EXPECT_TRUE(Shown(screen->previousBtn->gameObject()));
    EXPECT_FALSE(Shown(screen->nextBtn->gameObject()));
    screen->previousBtn->onClick.Invoke();
    // The same rows are refilled with floors 1 to 5, so from here on the references taken above
    // show other floors than their names say.
    EXPECT_EQ(screen->rows[0]->currData.level, 1);
    EXPECT_TRUE(Shown(screen->rows[0]->mask));
}

TEST_F(TowerAwardUITest, AFloorPastTheLastRowListsEveryFloorAsCleared) {
    // One past the ten floors: the page is held at the last one, and every floor is below 11, so
    // none is marked as current.
    engine::Ref<TowerAwardUI> screen = OpenAtFloor(11);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->page.first, 5);
    for (const auto& row : screen->rows) {
        EXPECT_TRUE(Shown(row->mask)) << row->currData.level;
        EXPECT_FALSE(Shown(row->bg1)) << row->currData.level;
    }
    int closed = 0;
    // Open was given no callback; setting the field afterwards works because it is read when the
    // screen closes.
    screen->onClose = [&closed] { ++closed; };
    screen->closeBtn->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(TowerAwardUITest, TheHomePanelShowsTheSavedFloorOfTheFloorCountAndOpensTheList) {
    GlobalData::localData->currFloor = 3;
    auto object = engine::GameObject::Create("TowerRoot");
    engine::Ref<TowerRootUI> panel = object->AddComponent<TowerRootUI>();
    // The button and both texts must be assigned before InitUI, which fills the texts and hooks up
    // the button.
    panel->awardBtn = object->AddComponent<engine::Button>();
    panel->currentFloor = engine::GameObject::Create("Floor")->AddComponent<engine::Text>();
    panel->des = engine::GameObject::Create("Des")->AddComponent<engine::Text>();
    panel->InitUI();
    EXPECT_EQ(panel->currentFloor->text(), "Floor <color=#FF0000FF>3</color>/10");
    EXPECT_FALSE(panel->des->text().empty());
    panel->awardBtn->onClick.Invoke();
    EXPECT_TRUE(engine::Object::FindObjectOfType<TowerAwardUI>());
    panel->UnInit();
    // UnInit must take off the listener that InitUI added, or the button would go on calling into
    // a panel that is finished.
    EXPECT_EQ(panel->awardBtn->onClick.listenerCount(), 0);
}

} // namespace
} // namespace game::testing_boot
