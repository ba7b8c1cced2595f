/*
 * Exercises VirtualList on a ScrollRect: items are counted, but cells exist only for the lines in
 * view and are refilled as the content moves. Tests set the list's fields first and then call
 * SetItemCount, which lays it out. Movement comes from direct calls such as JumpTo, or from
 * scripted drags and timed scrolls that need HeadlessDriver to run frames. Offsets are the
 * content's anchored y, which grows towards later items.
 */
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
        // ScrollRect and VirtualList share the view's object, which lets the copy test look for
        // the link within the copy.
        scroll = view->owner().AddComponent<ScrollRect>();
        scroll->content = RectTransform::Create("Content", view->rectTransform());
        Ref<RectTransform> cellTemplate = RectTransform::Create("Cell");
        cellTemplate->owner().AddComponent<Text>();
        list = view->owner().AddComponent<VirtualList>();
        list->scrollRect = scroll;
        list->cellTemplate = cellTemplate->gameObject();
        list->cellSize = Vector2(200.0f, 100.0f);
        // Writes the index into the cell, which Shown later compares with the cell's key.
        list->fillCell = [this](int32_t index, const Ref<GameObject>& cell) {
            cell->GetComponent<Text>()->SetText("item " + std::to_string(index));
            ++fills;
        };
    }
    void TearDown() override {
        // One test stops time, so the scale is put back for the tests that follow.
        Time::SetTimeScale(1.0f);
        WidgetTest::TearDown();
    }
    // Besides collecting the indices in view, it checks each cell's text, so a reused cell that
    // was not refilled fails here. EXPECT is needed because gtest's ASSERT macros cannot be used
    // in a function that returns a value.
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
    EXPECT_THAT(Shown(), ::testing::ElementsAre(0, 1, 2)); // the fourth starts at the view's edge
    EXPECT_EQ(list->createdCellCount(), 3);

    Input::SetSource(ScriptedInput::Parse("0 drag 0 100 100 100 340 0.2\n", "drag"));
    // Twenty frames last a third of a second, enough for the 0.2 second drag to end.
    HeadlessDriver(1.0 / 60.0).RunFrames(20);

    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 240.0f);
    // At offset 240 the view spans 240 to 540, touching the lines that start at 200, 300, 400 and
    // 500. Four cells are needed at once, so just one joins the first three.
    EXPECT_THAT(Shown(), ::testing::ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(list->createdCellCount(), 4) << "cells that left the view were reused";
}

TEST_F(VirtualListTest, TheContentNeverScrollsPastItsEnds) {
    list->SetItemCount(5); // 500 px of content in a 300 px view

    scroll->MoveContent(Vector2(0.0f, 1000.0f));
    // The furthest offset is 500 - 300 = 200. The normalized position runs the other way: 0 at the
    // end, 1 at the start.
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->MoveContent(Vector2(0.0f, -5000.0f));
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_THAT(Shown(), ::testing::ElementsAre(0, 1, 2));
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
    EXPECT_THAT(Shown(), ::testing::ElementsAre(10, 11, 12));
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

    EXPECT_THAT(Shown(),
                ::testing::ElementsAre(0, 1, 2, 3, 4, 5)); // the fourth line starts at the view's end
    Ref<RectTransform> fifth = RectTransform::Of(list->visibleCells().at(5));
    EXPECT_EQ(Vector2(fifth->position()), Vector2(100.0f, 100.0f)); // line 2, column 1: upper-left corner
    // Seven items in two columns need four lines, the last half full.
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 400.0f);
}

// The offset is the line's start less alignment x (300 - 100), held within the content. Item 10 at
// 0.5 gives 1000 - 100 = 900; item 0 would give -100 and stops at 0; item 49 would give 4900 and
// stops at 5000 - 300 = 4700.
TEST_F(VirtualListTest, AnAlignmentPlacesTheLineAtTheStartMiddleOrEndOfTheView) {
    list->SetItemCount(50); // 300 px view, 100 px cells
    struct Row {
        const char* name;
        int32_t index;
        float alignment;
        float offset;
    };
    const Row rows[] = {
        {"start", 10, 0.0f, 1000.0f},
        {"middle", 10, 0.5f, 900.0f},
        {"end", 10, 1.0f, 800.0f},
        {"middle of the first", 0, 0.5f, 0.0f},
        {"start of the last", 49, 0.0f, 4700.0f},
    };
    for (const Row& row : rows) {
        list->JumpTo(row.index, row.alignment);
        EXPECT_NEAR(scroll->content->anchoredPosition().y, row.offset, 1e-2f) << row.name;
        // The item asked for is selected even where the offset was held back.
        EXPECT_EQ(list->selectedIndex(), row.index) << row.name;
    }
}

TEST_F(VirtualListTest, PaddingLengthensTheContentAndShiftsEveryLine) {
    list->paddingHead = 50.0f;
    list->paddingTail = 30.0f;
    list->SetItemCount(10);

    // 50 + 10 x 100 + 30.
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 1080.0f);
    EXPECT_EQ(Vector2(RectTransform::Of(list->visibleCells().at(0))->anchoredPosition()),
              Vector2(0.0f, -50.0f));
    EXPECT_THAT(Shown(), ::testing::ElementsAre(0, 1, 2)); // 50 + 3 x 100 fills the view

    // Item 9 starts at 50 + 900 = 950 and ends at 1050, so aligning its end gives 750. Aligning
    // its start would give 950, but the limit is 1080 - 300 = 780.
    list->JumpTo(9, 1.0f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 750.0f, 1e-2f)
        << "the last cell's end at the view's end";
    list->JumpTo(9, 0.0f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 780.0f, 1e-2f) << "no further than the tail padding";
    list->spacing.y = 10.0f;
    // spacing is a plain field, so the layout is asked for explicitly. Ten lines have nine gaps,
    // which adds 90 px.
    list->Relayout();
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 1170.0f);
}

TEST_F(VirtualListTest, ASnapSelectsTheItemItSettlesOnAndReportsOnlyAChange) {
    list->snap = true;
    list->snapAlignment = 0.5f;
    std::vector<int32_t> reported;
    list->onSelectionChanged = [&](int32_t index) { reported.push_back(index); };
    list->SetItemCount(50);

    Input::SetSource(ScriptedInput::Parse("0 drag 0 100 100 100 340 0.2\n"
                                          "1 drag 0 100 100 100 110 0.1\n",
                                          "drag")); // 240 px, then 10 px back to the same line
    // Ninety frames last 1.5 s, past the end of the second drag at 1.1 s.
    HeadlessDriver(1.0 / 60.0).RunFrames(90);

    EXPECT_THAT(reported, ::testing::ElementsAre(3)); // centre 240 + 100 lands on the fourth line
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 200.0f, 1e-2f);
}

TEST_F(VirtualListTest, EveryShownCellIsToldItsPlaceInTheViewAsTheListScrolls) {
    std::map<int32_t, float> places;
    // Set before SetItemCount, whose first layout already calls it. The cell must be in
    // visibleCells by then.
    list->placeCell = [&](int32_t index, const Ref<GameObject>& cell, float position) {
        EXPECT_EQ(list->visibleCells().at(index), cell);
        places[index] = position;
    };
    list->SetItemCount(50);
    // The place is the cell's centre as a fraction of the view, measured from its start: 50 of 300
    // for the first cell.
    EXPECT_NEAR(places.at(0), 50.0f / 300.0f, 1e-4f);
    EXPECT_NEAR(places.at(2), 250.0f / 300.0f, 1e-4f);

    list->JumpTo(4, 0.0f);
    // With the content at 400, item 4 has its centre at 450 - 400 = 50, where item 0 was.
    EXPECT_NEAR(places.at(4), 50.0f / 300.0f, 1e-4f);
    EXPECT_NEAR(places.at(6), 250.0f / 300.0f, 1e-4f);
}

TEST_F(VirtualListTest, ACopyOfAFilledListTakesItsSettingsButNoneOfItsCells) {
    list->columns = 3;
    list->paddingHead = 12.0f;
    list->SetItemCount(9);
    Ref<GameObject> copy = Object::Instantiate(list->gameObject());
    Ref<VirtualList> copied = copy->GetComponent<VirtualList>();

    EXPECT_EQ(copied->columns, 3);
    EXPECT_FLOAT_EQ(copied->paddingHead, 12.0f);
    EXPECT_EQ(copied->createdCellCount(), 0);
    EXPECT_EQ(copied->itemCount(), 0);
    // The callback is left behind too, so a copy needs its own fillCell and item count before it
    // shows anything.
    EXPECT_FALSE(copied->fillCell);
    EXPECT_EQ(copied->scrollRect, copy->GetComponent<ScrollRect>()) << "the link moves into the copy";
}

} // namespace
} // namespace engine::test
