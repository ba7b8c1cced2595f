#include "platform/engine/ui/VirtualList.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

// A 200 x 300 list view at the screen's lower left with 100 px tall cells.
class VirtualListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Ref<Canvas> canvas = MakeCanvas("Canvas");
        Ref<Image> view = MakeImage("View", canvas->rectTransform(), {0, 0, 200, 300});
        scroll = view->owner().AddComponent<ScrollRect>();
        scroll->content = RectTransform::Create("Content", view->rectTransform());
        Ref<RectTransform> cellTemplate = RectTransform::Create("Cell");
        cellTemplate->owner().AddComponent<Text>();
        list = view->owner().AddComponent<VirtualList>();
        list->scrollRect = scroll;
        list->cellTemplate = cellTemplate->gameObject();
        list->cellSize = Vector2(200.0f, 100.0f);
        list->fillCell = [this](int32_t index, const Ref<GameObject>& cell) {
            cell->GetComponent<Text>()->SetText("item " + std::to_string(index));
            ++fills;
        };
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        WidgetTest::TearDown();
    }
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> indices;
        for (const auto& [index, cell] : list->visibleCells()) {
            indices.push_back(index);
            EXPECT_EQ(cell->GetComponent<Text>()->text(), "item " + std::to_string(index));
        }
        return indices;
    }
    Ref<ScrollRect> scroll;
    Ref<VirtualList> list;
    int fills = 0;
};

TEST_F(VirtualListTest, OnlyTheCellsInViewAreMadeAndTheyAreReusedWhileScrolling) {
    list->SetItemCount(50);
    EXPECT_THAT(Shown(), ::testing::ElementsAre(0, 1, 2, 3)); // the fourth is cut by the view's edge
    EXPECT_EQ(list->createdCellCount(), 4);

    Input::SetSource(ScriptedInput::Parse("0 drag 0 100 100 100 340 0.2\n", "drag"));
    HeadlessDriver(1.0 / 60.0).RunFrames(20);

    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 240.0f);
    EXPECT_THAT(Shown(), ::testing::ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(list->createdCellCount(), 4) << "cells that left the view were reused";
}

TEST_F(VirtualListTest, TheContentNeverScrollsPastItsEnds) {
    list->SetItemCount(5); // 500 px of content in a 300 px view

    scroll->MoveContent(Vector2(0.0f, 1000.0f));
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->MoveContent(Vector2(0.0f, -5000.0f));
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_THAT(Shown(), ::testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(VirtualListTest, ScrollToIndexGlidesOnRealTimeWithItsEasing) {
    list->SetItemCount(50);
    Time::SetTimeScale(0.0f); // a paused game still scrolls its menus

    list->ScrollToIndex(10, 0.5f, Ease::Linear);
    HeadlessDriver driver(0.05);
    driver.RunFrames(5);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 500.0f, 1e-2f);
    EXPECT_TRUE(scroll->isScrolling());
    driver.RunFrames(5);
    EXPECT_FALSE(scroll->isScrolling());
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 1000.0f, 1e-2f);
    EXPECT_THAT(Shown(), ::testing::ElementsAre(10, 11, 12, 13));
}

TEST_F(VirtualListTest, ASnappingListSettlesOnTheNearestLineAfterADrag) {
    list->snap = true;
    list->SetItemCount(50);

    Input::SetSource(ScriptedInput::Parse("0 drag 0 100 100 100 240 0.2\n", "drag")); // 140 px
    HeadlessDriver(1.0 / 60.0).RunFrames(40);

    EXPECT_NEAR(scroll->content->anchoredPosition().y, 100.0f, 1e-2f);
}

TEST_F(VirtualListTest, AGridPutsColumnsCellsOnALine) {
    list->columns = 2;
    list->cellSize = Vector2(100.0f, 100.0f);
    list->SetItemCount(7);

    EXPECT_THAT(Shown(), ::testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
    Ref<RectTransform> fifth = RectTransform::Of(list->visibleCells().at(5));
    EXPECT_EQ(Vector2(fifth->position()), Vector2(100.0f, 100.0f)); // line 2, column 1: upper-left corner
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 400.0f);
}

} // namespace
} // namespace engine::test
