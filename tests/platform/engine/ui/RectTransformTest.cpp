/*
 * Checks the arithmetic that places a RectTransform: the anchors pick a point or a span of the
 * parent's rectangle, the size delta is added to that span, and the anchored position is the
 * offset of the pivot from the anchors. Many tests start from a 400 x 200 parent whose lower-left
 * corner is the world origin, so parent space and world space agree and expected values can be
 * worked out by hand. The others carry a layout through rotation, copying and loading as a
 * template, and read it back both as world position and as anchored values.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <functional>

namespace engine::test {
namespace {

class RectTransformTest : public WidgetTest {
protected:
    // A 400 x 200 parent with its pivot at its lower-left corner, at the origin.
    Ref<RectTransform> MakeParent() {
        // Without a parent, the anchored position is the world position of the pivot, so a zero
        // pivot at zero puts the lower-left corner on the origin.
        Ref<RectTransform> parent = RectTransform::Create("Parent");
        parent->SetPivot(Vector2::zero());
        parent->SetSizeDelta(Vector2(400.0f, 200.0f));
        parent->SetAnchoredPosition(Vector2::zero());
        return parent;
    }
};

// One placement: the five layout values as they are set, and the rectangle they must give. For
// "centred, moved" the anchors meet at (200, 100), the offset takes the pivot to (210, 80), and
// half of 100 x 50 back from there is the corner (160, 55).
struct LayoutRow {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedInParent; // the child's rectangle in the parent's space
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInTheParent) {
    // On stretched axes the size delta is a difference from the span: the inset row gets 400 - 20
    // by 200 - 20, which is 380 x 180. In the top band row the anchors span no height, so the
    // delta of 40 is the height itself, hanging down from the pivot at y = 200 to 160.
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
        // A new child for each row starts from the default values; it is destroyed at the end of
        // the row, so the parent never holds more than one.
        Ref<RectTransform> child = RectTransform::Create("Child", parent);
        child->SetAnchors(row.anchorMin, row.anchorMax);
        child->SetPivot(row.pivot);
        child->SetSizeDelta(row.sizeDelta);
        child->SetAnchoredPosition(row.anchoredPosition);

        // Corner 0 is the lower left and corner 2 the upper right; for a rectangle that is not
        // turned, these two fix the other two.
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
    // Stretched along the bottom edge. The pivot is centred by default, so the 30 units of height
    // reach from -15 to 15, and inBand, anchored at half that height, sits at y = 0.
    band->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    band->SetSizeDelta(Vector2(0.0f, 30.0f));
    Ref<RectTransform> inBand = RectTransform::Create("InBand", band);
    inBand->SetAnchors(Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f));
    inBand->SetSizeDelta(Vector2(10.0f, 10.0f));

    parent->SetSizeDelta(Vector2(800.0f, 600.0f));

    // The upper right corner is now (800, 600), and the offset of -10 on both axes still counts
    // from it.
    EXPECT_EQ(Vector2(corner->position()), Vector2(790.0f, 590.0f));
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10.0f, -10.0f));
    EXPECT_EQ(band->rect().size(), Vector2(800.0f, 30.0f));
    EXPECT_EQ(Vector2(inBand->position()), Vector2(800.0f, 0.0f)); // grandchild follows the band's new width
}

TEST_F(RectTransformTest, SettingTheSameAnchorsOrPivotMovesNothingWhileEveryChangeLaysOutAgain) {
    Ref<RectTransform> parent = MakeParent();
    parent->SetSizeDelta(Vector2(1.0e6f, 1.0e6f)); // a tiny anchor change is a visible move
    Ref<RectTransform> child = RectTransform::Create("Child", parent);
    child->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    Ref<RectTransform> grandchild = RectTransform::Create("Grandchild", child); // at the child's centre
    // The grandchild is watched because none of the calls below touch it directly: its version can
    // change only when the child is laid out again.
    const uint64_t laidOut = grandchild->changeVersion();
    child->SetAnchors(child->anchorMin(), child->anchorMax());
    child->SetAnchorMin(child->anchorMin());
    child->SetAnchorMax(child->anchorMax());
    child->SetPivot(child->pivot());
    EXPECT_EQ(grandchild->changeVersion(), laidOut);

    struct Row {
        const char* name;
        // Applied to a child of 100 x 100 at the centre of a parent a million units wide. Moving
        // only the minimum anchor to 0 leaves the anchors at 0 and 0.5, whose middle is 0.25,
        // hence 250000; a zero pivot stays at 500000 and puts the centre 50 further on.
        std::function<void(RectTransform&)> change;
        Vector2 grandchildAt; // the child's centre, in the parent's space
    } rows[] = {
        {"anchors", [](RectTransform& r) { r.SetAnchors(Vector2::zero(), Vector2::zero()); }, {0, 0}},
        {"anchor min only", [](RectTransform& r) { r.SetAnchorMin(Vector2::zero()); }, {250000, 250000}},
        {"anchor max only", [](RectTransform& r) { r.SetAnchorMax(Vector2::one()); }, {750000, 750000}},
        {"pivot", [](RectTransform& r) { r.SetPivot(Vector2::zero()); }, {500050, 500050}},
        {"a change under the math types' tolerance",
         [](RectTransform& r) { r.SetAnchors(Vector2(0.500004f, 0.5f), Vector2(0.500004f, 0.5f)); },
         {500004, 500000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same child serves all rows, so the four values are set again each time; otherwise a
        // row would start from what the one before it left.
        child->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        child->SetPivot(Vector2(0.5f, 0.5f));
        child->SetSizeDelta(Vector2(100.0f, 100.0f));
        child->SetAnchoredPosition(Vector2::zero());
        row.change(*child);
        Vector2 at(grandchild->position());
        // Half a unit covers float rounding at this size, yet is well below the 4 units by which
        // the smallest change, 0.000004 of a million, moves the child.
        EXPECT_NEAR(at.x, row.grandchildAt.x, 0.5f);
        EXPECT_NEAR(at.y, row.grandchildAt.y, 0.5f);
    }
}

TEST_F(RectTransformTest, MovingTheTransformIsReadBackAsTheAnchoredPosition) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> knob = RectTransform::Create("Knob", parent);

    // The move does not go through the anchored position, which therefore has to be worked out
    // from the new place when it is read.
    knob->transform()->SetPosition(Vector3(250.0f, 120.0f, 0.0f));

    EXPECT_EQ(knob->anchoredPosition(), Vector2(50.0f, 20.0f)); // parent centre is (200, 100)
}

TEST_F(RectTransformTest, RotationAndScaleOfTheTransformTurnTheWorldCorners) {
    Ref<RectTransform> widget = RectTransform::Create("Widget");
    widget->SetSizeDelta(Vector2(20.0f, 10.0f));
    widget->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    widget->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));

    // A quarter turn takes (x, y) to (-y, x), so (-20, -10) ends at (10, -20). The slack below is
    // for rounding in the rotation.
    std::array<Vector3, 4> corners = widget->worldCorners();

    // lower-left (-10, -5) scaled to (-20, -10), then turned a quarter counter-clockwise
    EXPECT_NEAR(corners[0].x, 10.0f, 1e-4f);
    EXPECT_NEAR(corners[0].y, -20.0f, 1e-4f);
}

TEST_F(RectTransformTest, AnInstantiatedCopyUnderACanvasKeepsItsAnchoredLayout) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<RectTransform> screen = RectTransform::Create("Screen");
    screen->SetAnchors(Vector2::zero(), Vector2::one());
    // A zero delta on stretched anchors means exactly the parent's size, so this rectangle gets
    // its 1000 x 500 only when it is copied under the canvas.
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

    // With true the world place stays and the anchored position has to give way: the centre of the
    // new parent is (300, 100), and (210, 110) lies (-90, 10) from it.
    icon->SetParent(other->transform(), true);

    EXPECT_EQ(Vector2(icon->position()), Vector2(210.0f, 110.0f));
    EXPECT_EQ(icon->anchoredPosition(), Vector2(-90.0f, 10.0f));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsAreConsistent) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> child = RectTransform::Create("Child", parent);
    child->SetAnchors(Vector2::zero(), Vector2::one());

    // The minimum offset counts from the lower-left anchor and the maximum from the upper-right
    // one, so the size is 400 - 10 - 30 by 200 - 20 - 40.
    child->SetOffsetMin(Vector2(10.0f, 20.0f));
    child->SetOffsetMax(Vector2(-30.0f, -40.0f));

    EXPECT_EQ(child->rect().size(), Vector2(360.0f, 140.0f));
    EXPECT_EQ(Vector2(child->worldCorners()[0]), Vector2(10.0f, 20.0f));

    // The anchors still span 400 units, so a width of 100 stands for a size delta of -300 on this
    // axis.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(child->rect().width, 100.0f);
}

TEST_F(RectTransformTest, AWidgetObjectHasOneTransformAndItIsItsRectTransform) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> widget = RectTransform::Create("Widget", parent);
    Ref<GameObject> object = widget->gameObject();

    EXPECT_EQ(Cast<RectTransform>(object->transform()), widget);
    EXPECT_EQ(RectTransform::Of(object), widget);
    // A RectTransform is found as a Transform too, so a count of one shows that no plain Transform
    // sits beside it.
    EXPECT_EQ(object->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(object->components().size(), 1u);
    EXPECT_EQ(widget->parent(), parent);
    EXPECT_EQ(widget->parentRect(), parent);
    EXPECT_FALSE(RectTransform::Of(GameObject::Create("Plain")));
    EXPECT_FALSE(RectTransform::Of(nullptr));
}

TEST_F(RectTransformTest, AGraphicOnAPlainObjectTurnsItsTransformIntoARectTransformInPlace) {
    Ref<RectTransform> parent = MakeParent();
    Ref<GameObject> label = GameObject::Create("Label");
    label->transform()->SetParent(parent, false);
    // Placed by local position, since the object has no anchors yet. The parent's origin is its
    // lower-left corner, so the conversion has to subtract its centre (200, 100).
    label->transform()->SetLocalPosition(Vector3(230.0f, 120.0f, 0.0f));
    Ref<GameObject> icon = GameObject::Create("Icon");
    icon->transform()->SetParent(label->transform(), false);

    label->AddComponent<Image>();

    // Fetched only after the image is added; before that the object has a plain Transform and this
    // would come back empty.
    Ref<RectTransform> area = RectTransform::Of(label);
    ASSERT_TRUE(area);
    EXPECT_EQ(label->GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(area->parent(), parent);
    EXPECT_EQ(area->anchoredPosition(), Vector2(30.0f, 20.0f)) << "its place, from the parent's centre";
    // The child hung on the plain Transform, so it too has to end up under the RectTransform.
    EXPECT_EQ(icon->transform()->parent(), area);
    EXPECT_EQ(label->GetComponent<Image>()->rectTransform(), area);
}

TEST_F(RectTransformTest, AnInstantiatedWidgetTemplateKeepsItsTransformTypeAndLayout) {
    Resources::RegisterTemplate("UI/Banner", [] {
        Ref<RectTransform> banner = RectTransform::Create("Banner");
        banner->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        banner->SetPivot(Vector2(0.5f, 1.0f));
        // Stretched over the parent's width less 20, and a fixed 60 high, hanging from the top
        // edge by its top-centre pivot.
        banner->SetSizeDelta(Vector2(-20.0f, 60.0f));
        banner->SetAnchoredPosition(Vector2(0.0f, -5.0f));
        Ref<RectTransform> badge = RectTransform::Create("Badge", banner);
        badge->SetAnchors(Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f));
        badge->SetSizeDelta(Vector2(30.0f, 30.0f));
        badge->SetAnchoredPosition(Vector2(-25.0f, 0.0f));
        badge->owner().AddComponent<Image>();
        return banner->gameObject();
    });
    Ref<GameObject> original = Resources::Load<GameObject>("UI/Banner");
    ASSERT_TRUE(original);
    Ref<Canvas> canvas = MakeCanvas("Canvas");

    Ref<GameObject> copy = Object::Instantiate(original, canvas->transform());

    Ref<RectTransform> banner = RectTransform::Of(copy);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->anchorMin(), Vector2(0.0f, 1.0f));
    EXPECT_EQ(banner->anchorMax(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(banner->pivot(), Vector2(0.5f, 1.0f));
    EXPECT_EQ(banner->sizeDelta(), Vector2(-20.0f, 60.0f));
    EXPECT_EQ(banner->anchoredPosition(), Vector2(0.0f, -5.0f));
    EXPECT_EQ(banner->rect().size(), Vector2(980.0f, 60.0f)) << "stretched across the 1000 px screen";
    EXPECT_EQ(Vector2(banner->position()), Vector2(500.0f, 495.0f));
    Ref<RectTransform> badge = RectTransform::Of(copy->transform()->Find("Badge")->gameObject());
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->parentRect(), banner);
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-25.0f, 0.0f));
    // The banner covers x from 10 to 990 and y from 435 to 495; the badge is anchored at the
    // middle of its right side, (990, 465), and sits 25 to the left.
    EXPECT_EQ(Vector2(badge->position()), Vector2(965.0f, 465.0f));
    EXPECT_EQ(badge->owner().GetComponents<Transform>().size(), 1u);
    EXPECT_EQ(badge->owner().GetComponent<Image>()->rectTransform(), badge);
}

TEST_F(RectTransformTest, ACopyWithoutAParentTakesTheOriginalsWorldPlaceAsItsAnchoredPosition) {
    Ref<RectTransform> parent = MakeParent();
    Ref<RectTransform> tip = RectTransform::Create("Tip", parent);
    tip->SetAnchors(Vector2::one(), Vector2::one());
    tip->SetAnchoredPosition(Vector2(-10.0f, -10.0f)); // world (390, 190)

    // The copy has no parent rectangle for its anchors to refer to, so the anchored position
    // becomes the world position, while the anchors themselves are copied unchanged.
    Ref<RectTransform> copy = RectTransform::Of(Object::Instantiate(tip->gameObject()));

    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->parent());
    EXPECT_EQ(Vector2(copy->position()), Vector2(390.0f, 190.0f));
    EXPECT_EQ(copy->anchoredPosition(), Vector2(390.0f, 190.0f));
    EXPECT_EQ(copy->anchorMin(), Vector2::one());
}

TEST_F(RectTransformTest, ReparentingAWidgetUnderAnotherWidgetKeepsItsAnchoredLayout) {
    Ref<RectTransform> from = MakeParent();
    Ref<RectTransform> to = MakeParent();
    to->SetSizeDelta(Vector2(600.0f, 300.0f));
    to->SetAnchoredPosition(Vector2(1000.0f, 0.0f));
    Ref<RectTransform> bar = RectTransform::Create("Bar", from);
    bar->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    bar->SetPivot(Vector2(0.5f, 1.0f));
    bar->SetSizeDelta(Vector2(0.0f, 40.0f));
    bar->SetAnchoredPosition(Vector2(0.0f, -10.0f));
    Ref<RectTransform> close = RectTransform::Create("Close", bar);
    close->SetAnchors(Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f));
    close->SetAnchoredPosition(Vector2(-20.0f, 0.0f));

    struct Row {
        const char* name;
        std::function<void()> reparent;
        // The parent expected after the move; the positions below are worked out from it, so the
        // same checks fit both rows.
        Ref<RectTransform> parent;
    };
    // The order matters: the first row moves the bar from one parent to the other and the second
    // moves it back. Run first, the second would find the bar already in place and show nothing.
    const Row rows[] = {
        {"the widget's own default", [&] { bar->SetParent(to); }, to},
        {"through its Transform, keeping the local layout",
         [&] { Ref<Transform>(bar)->SetParent(from, false); }, from},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.reparent();

        // Position plus size gives the upper right only because both parents have their pivot at
        // the lower left. For the wider one it is (1600, 300), which puts the bar at (1300, 290)
        // and the close button at (1580, 270).
        Vector2 corner = Vector2(row.parent->position()) + row.parent->rect().size(); // upper right
        EXPECT_EQ(bar->parentRect(), row.parent);
        EXPECT_EQ(bar->anchoredPosition(), Vector2(0.0f, -10.0f));
        EXPECT_EQ(bar->rect().size(), Vector2(row.parent->rect().width, 40.0f));
        EXPECT_EQ(Vector2(bar->position()),
                  Vector2(corner.x - row.parent->rect().width * 0.5f, corner.y - 10.0f));
        EXPECT_EQ(close->anchoredPosition(), Vector2(-20.0f, 0.0f));
        EXPECT_EQ(Vector2(close->position()), Vector2(corner.x - 20.0f, corner.y - 30.0f))
            << "the child follows the bar's new width";
    }
}

} // namespace
} // namespace engine::test
