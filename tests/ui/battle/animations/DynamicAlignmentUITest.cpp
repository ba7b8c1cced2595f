/*
 * Checks where a row or column component places its children for each alignment and pivot. Make
 * builds a fresh container whose middle child is hidden, and the tests then compare anchored
 * positions, which are measured from the container's centre. A hidden child stays in the
 * component's list but takes no space, so showing it or inserting another moves the children after
 * it.
 */
#include "ui/battle/animations/DynamicAlignmentUI.h"

#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <vector>

namespace game {
namespace {

using engine::Ref;
using engine::Vector2;

// A 600 x 300 container with three 100-px children, 20 px apart, 10 px padding; the middle child
// hidden.
class DynamicAlignmentUITest : public engine::test::WidgetTest {
protected:
    // Replaces rect and children on each call, so a test looping over several layouts always reads
    // the latest container.
    Ref<DynamicAlignmentUI> Make(DynamicAlignType align, PivotType pivot) {
        rect = engine::RectTransform::Create("Row");
        rect->SetSizeDelta({600.0f, 300.0f});
        Ref<DynamicAlignmentUI> row = rect->owner().AddComponent<DynamicAlignmentUI>();
        row->cellSize = 100.0f;
        row->space = 20.0f;
        row->padding = 10.0f;
        row->alignType = align;
        row->pivotType = pivot;
        children.clear();
        for (int i = 0; i < 3; ++i) {
            Ref<engine::RectTransform> child = engine::RectTransform::Create("Child", rect);
            children.push_back(child);
            row->AddChild(child->gameObject(), 0, false);
        }
        // Hidden before the explicit Realign, so the first layout already skips it.
        children[1]->gameObject()->SetActive(false);
        row->Realign();
        return row;
    }
    Ref<engine::RectTransform> rect;
    std::vector<Ref<engine::RectTransform>> children;
};

TEST_F(DynamicAlignmentUITest, EachPivotLinesUpTheShownChildrenWithNoGapForAHiddenOne) {
    struct Row {
        const char* name;
        DynamicAlignType align;
        PivotType pivot;
        Vector2 first, last;
    };
    // Neighbouring centres are 100 + 20 = 120 apart. From the left edge the first centre is -300 +
    // 10 + 50 = -240 and the next -120; from the top it is 150 - 10 - 50 = 90, then -30. Two
    // centred children span 220, which puts their centres at -60 and 60.
    const Row rows[] = {
        {"left row", DynamicAlignType::Horizontal, PivotType::Left, {-240, 0}, {-120, 0}},
        {"right row", DynamicAlignType::Horizontal, PivotType::Right, {240, 0}, {120, 0}},
        {"centred row", DynamicAlignType::CenterHorizontal, PivotType::Center, {-60, 0}, {60, 0}},
        {"top column", DynamicAlignType::Vertical, PivotType::Left, {0, 90}, {0, -30}},
        {"bottom column", DynamicAlignType::Vertical, PivotType::Right, {0, -90}, {0, 30}},
        {"centred column", DynamicAlignType::Vertical, PivotType::Center, {0, -60}, {0, 60}},
    };
    for (const Row& row : rows) {
        Make(row.align, row.pivot);
        EXPECT_EQ(children[0]->anchoredPosition(), row.first) << row.name;
        EXPECT_EQ(children[2]->anchoredPosition(), row.last)
            << row.name << ": takes the hidden child's place";
    }
}

TEST_F(DynamicAlignmentUITest, ShowingAListedChildRealignsAtOnce) {
    Make(DynamicAlignType::Horizontal, PivotType::Left);
    children[1]->gameObject()->SetActive(true);
    // Activation alone triggers the new layout, with no call to Realign: the middle child takes
    // -240 + 120 = -120 and pushes the last one to 0.
    EXPECT_EQ(children[1]->anchoredPosition(), Vector2(-120, 0));
    EXPECT_EQ(children[2]->anchoredPosition(), Vector2(0, 0));
}

TEST_F(DynamicAlignmentUITest, AddingAtIndexZeroAppendsAndInsideTheListInserts) {
    Ref<DynamicAlignmentUI> row = Make(DynamicAlignType::Horizontal, PivotType::Left);
    Ref<engine::RectTransform> first = engine::RectTransform::Create("Added", rect);
    row->AddChild(first->gameObject(), 0, false);
    EXPECT_EQ(row->list.back()->gameObject(), first->gameObject());
    Ref<engine::RectTransform> second = engine::RectTransform::Create("Inserted", rect);
    row->AddChild(second->gameObject(), 1, true);
    // The hidden child moves on to index 2 and still takes no space, so the inserted one sits
    // directly after the first shown child.
    EXPECT_EQ(row->list[1]->gameObject(), second->gameObject());
    EXPECT_EQ(second->anchoredPosition(), Vector2(-120, 0)) << "second of the shown children";
}

} // namespace
} // namespace game
