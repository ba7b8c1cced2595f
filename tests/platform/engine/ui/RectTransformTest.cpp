#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/core/Transform.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

class RectTransformTest : public WidgetTest {
protected:
    // A 400 x 200 parent with its pivot at its lower-left corner, at the origin.
    Ref<RectTransform> MakeParent() {
        Ref<RectTransform> parent = RectTransform::Create("Parent");
        parent->SetPivot(Vector2::zero());
        parent->SetSizeDelta(Vector2(400.0f, 200.0f));
        parent->SetAnchoredPosition(Vector2::zero());
        return parent;
    }
};

struct LayoutRow {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedInParent; // the child's rectangle in the parent's space
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInTheParent) {
    const LayoutRow rows[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {"centred, moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 50},
         {160, 55, 100, 50}},
        {"lower-left corner, pivot there", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {5, 5, 20, 10}},
        {"upper-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, {375, 185, 20, 10}},
        {"upper-right corner, centred pivot",
         {1, 1},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {20, 10},
         {390, 195, 20, 10}},
        {"stretched fully", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
        {"stretched with a 10 px inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {10, 10, 380, 180}},
        {"stretched across the top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {0, 160, 400, 40}},
        {"half-width stretch, pivot left", {0, 0}, {0.5f, 1}, {0, 0.5f}, {10, 0}, {0, 0}, {10, 0, 200, 200}},
    };
    Ref<RectTransform> parent = MakeParent();
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<RectTransform> child = RectTransform::Create("Child", parent);
        child->SetAnchors(row.anchorMin, row.anchorMax);
        child->SetPivot(row.pivot);
        child->SetSizeDelta(row.sizeDelta);
        child->SetAnchoredPosition(row.anchoredPosition);

        std::array<Vector3, 4> corners = child->worldCorners();
        EXPECT_EQ(Vector2(corners[0]), row.expectedInParent.min());
        EXPECT_EQ(Vector2(corners[2]), row.expectedInParent.max());
        EXPECT_EQ(child->anchoredPosition(), row.anchoredPosition);
        Object::DestroyImmediate(child->gameObject());
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentIsResized) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> corner = RectTransform::Create("Corner", parent);
    corner->SetAnchors(Vector2::one(), Vector2::one());
    corner->SetAnchoredPosition(Vector2(-10.0f, -10.0f));
    Ref<RectTransform> band = RectTransform::Create("Band", parent);
    band->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    band->SetSizeDelta(Vector2(0.0f, 30.0f));
    Ref<RectTransform> inBand = RectTransform::Create("InBand", band);
    inBand->SetAnchors(Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f));
    inBand->SetSizeDelta(Vector2(10.0f, 10.0f));

    parent->SetSizeDelta(Vector2(800.0f, 600.0f));

    EXPECT_EQ(Vector2(corner->position()), Vector2(790.0f, 590.0f));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10.0f, -10.0f));
    EXPECT_EQ(band->rect().size(), Vector2(800.0f, 30.0f));
    EXPECT_EQ(Vector2(inBand->position()), Vector2(800.0f, 0.0f)); // grandchild follows the band's new width
}

TEST_F(RectTransformTest, MovingTheTransformIsReadBackAsTheAnchoredPosition) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> knob = RectTransform::Create("Knob", parent);

    knob->transform()->SetPosition(Vector3(250.0f, 120.0f, 0.0f));

    EXPECT_EQ(knob->anchoredPosition(), Vector2(50.0f, 20.0f)); // parent centre is (200, 100)
}

TEST_F(RectTransformTest, RotationAndScaleOfTheTransformTurnTheWorldCorners) {
    Ref<RectTransform> widget = RectTransform::Create("Widget");
    widget->SetSizeDelta(Vector2(20.0f, 10.0f));
    widget->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    widget->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));

    std::array<Vector3, 4> corners = widget->worldCorners();

    // lower-left (-10, -5) scaled to (-20, -10), then turned a quarter counter-clockwise
    EXPECT_NEAR(corners[0].x, 10.0f, 1e-4f);
    EXPECT_NEAR(corners[0].y, -20.0f, 1e-4f);
}

TEST_F(RectTransformTest, AnInstantiatedCopyUnderACanvasKeepsItsAnchoredLayout) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<RectTransform> screen = RectTransform::Create("Screen");
    screen->SetAnchors(Vector2::zero(), Vector2::one());
    screen->SetSizeDelta(Vector2::zero());
    Ref<RectTransform> close = RectTransform::Create("Close", screen);
    close->SetAnchors(Vector2::one(), Vector2::one());
    close->SetSizeDelta(Vector2(40.0f, 40.0f));
    close->SetAnchoredPosition(Vector2(-30.0f, -30.0f));

    Ref<GameObject> copy = Object::Instantiate(screen->gameObject(), canvas->transform());

    Ref<RectTransform> copiedClose = RectTransform::Of(copy->transform()->Find("Close")->gameObject());
    EXPECT_EQ(RectTransform::Of(copy)->rect().size(), Vector2(1000.0f, 500.0f));
    EXPECT_EQ(Vector2(copiedClose->position()), Vector2(970.0f, 470.0f));
    EXPECT_EQ(copiedClose->anchoredPosition(), Vector2(-30.0f, -30.0f));
}

TEST_F(RectTransformTest, ReparentingThatKeepsTheWorldPlaceReadsTheAnchoredPositionBack) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> other = MakeParent();
    other->SetAnchoredPosition(Vector2(100.0f, 0.0f));
    Ref<RectTransform> icon = RectTransform::Create("Icon", parent);
    icon->SetAnchoredPosition(Vector2(10.0f, 10.0f)); // world (210, 110)

    icon->SetParent(other->transform(), true);

    EXPECT_EQ(Vector2(icon->position()), Vector2(210.0f, 110.0f));
    EXPECT_EQ(icon->anchoredPosition(), Vector2(-90.0f, 10.0f));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsAreConsistent) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> child = RectTransform::Create("Child", parent);
    child->SetAnchors(Vector2::zero(), Vector2::one());

    child->SetOffsetMin(Vector2(10.0f, 20.0f));
    child->SetOffsetMax(Vector2(-30.0f, -40.0f));

    EXPECT_EQ(child->rect().size(), Vector2(360.0f, 140.0f));
    EXPECT_EQ(Vector2(child->worldCorners()[0]), Vector2(10.0f, 20.0f));

    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(child->rect().width, 100.0f);
}

} // namespace
} // namespace engine::test
