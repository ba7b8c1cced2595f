/*
 * Checks how a canvas turns its own units into screen pixels, and which camera a copied canvas
 * looks through. The layout tests put a widget at the upper right corner of a canvas on a 1000 x
 * 500 screen, change the screen size or the scale factor, and read positions back in pixels. The
 * scale factor divides the screen into canvas units: at 2 the canvas measures 500 x 250 units and
 * still covers the whole screen.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/ui/CanvasScaler.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

using CanvasTest = WidgetTest;

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenSoWidgetPositionsArePixels) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<RectTransform> corner = RectTransform::Create("Corner", canvas->rectTransform());
    // With both anchors at (1, 1) and no offset, the widget's position is the canvas's upper right
    // corner itself.
    corner->SetAnchors(Vector2::one(), Vector2::one());

    EXPECT_EQ(Vector2(corner->position()), Vector2(1000.0f, 500.0f));
    Screen::SetSize(800, 400);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Vector2(corner->position()), Vector2(800.0f, 400.0f));
}

TEST_F(CanvasTest, AnUnchangedScreenLeavesTheWidgetTreeUnmovedAndAChangeMovesIt) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<RectTransform> corner = RectTransform::Create("Corner", canvas->rectTransform());
    corner->SetAnchors(Vector2::one(), Vector2::one());
    // Only compared for being equal or not; the number itself carries no meaning here.
    const uint64_t laidOut = corner->changeVersion();

    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(corner->changeVersion(), laidOut) << "nothing to lay out again";
    canvas->SetScaleFactor(2.0f);
    EXPECT_NE(corner->changeVersion(), laidOut);
    EXPECT_EQ(Vector2(corner->position()), Vector2(1000.0f, 500.0f));
    // Measured from the canvas's centre: at scale 2 the canvas is 500 x 250 units, so its corner
    // lies at (250, 125), while the pixel position above has not changed.
    EXPECT_EQ(corner->localPosition(), Vector3(250.0f, 125.0f, 0.0f)) << "half the screen in canvas units";
}

TEST_F(CanvasTest, TheScalerMatchesWidthOrHeightOnALogScale) {
    // The half way row tells a log scale from a plain average: log2 of 0.5 and 1 are -1 and 0,
    // their mean is -0.5, and 2 to that power is 0.7071, where averaging the factors would give
    // 0.75.
    struct Row {
        const char* name;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        // Expand takes the smaller of the two factors and shrink the larger. The shrink row
        // expects 1 although its match of 0 would give 0.5, so match plays no part there.
        float expected;
    } rows[] = {
        // screen 1000 x 500 against 2000 x 500: width gives 0.5, height gives 1
        {"width", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
        {"height", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        {"half way", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.70710678f},
        {"expand", CanvasScaler::ScreenMatchMode::Expand, 0.0f, 0.5f},
        {"shrink", CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 1.0f},
    };
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<CanvasScaler> scaler = canvas->owner().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(2000.0f, 500.0f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scaler->screenMatchMode = row.mode;
        scaler->matchWidthOrHeight = row.match;
        scaler->Apply(*canvas);
        EXPECT_NEAR(canvas->scaleFactor(), row.expected, 1e-5f);
        // Width in units times the factor is the screen's 1000 pixels, for example 2000 x 0.5. The
        // slack of 1e-2 on 1000 is, in proportion, the same as 1e-5 on 1.
        EXPECT_NEAR(canvas->rectTransform()->rect().width * row.expected, 1000.0f, 1e-2f);
    }
}

TEST_F(CanvasTest, AScaledCanvasStillMapsItsCornersToTheScreenCorners) {
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    canvas->SetScaleFactor(2.0f);
    Ref<RectTransform> corner = RectTransform::Create("Corner", canvas->rectTransform());
    corner->SetAnchors(Vector2::one(), Vector2::one());
    corner->SetAnchoredPosition(Vector2(-10.0f, 0.0f));

    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(500.0f, 250.0f));
    EXPECT_EQ(Vector2(corner->position()), Vector2(980.0f, 500.0f)); // 10 canvas units are 20 pixels
}

// A rig with its own camera and a world-space canvas seen through it: each copy of the rig is
// seen through its own camera; a canvas linked to a camera outside its tree keeps that camera.
TEST_F(CanvasTest, ACopiedCanvasLooksThroughTheCopyOfTheCameraInItsTree) {
    Ref<GameObject> rig = GameObject::Create("Rig");
    Ref<Camera> view = rig->AddComponent<Camera>();
    Ref<RectTransform> sight = RectTransform::Create("Sight");
    sight->transform()->SetParent(rig->transform(), false);
    Ref<Canvas> inTree = sight->owner().AddComponent<Canvas>();
    inTree->renderMode = RenderMode::WorldSpace;
    inTree->worldCamera = view;
    Ref<Camera> outside = GameObject::Create("Outside")->AddComponent<Camera>();
    Ref<RectTransform> label = RectTransform::Create("Label");
    label->transform()->SetParent(rig->transform(), false);
    Ref<Canvas> linkedOut = label->owner().AddComponent<Canvas>();
    linkedOut->renderMode = RenderMode::WorldSpace;
    linkedOut->worldCamera = outside;

    Ref<GameObject> copy = Object::Instantiate(rig);
    Ref<Camera> copiedView = copy->GetComponent<Camera>();
    // The copy must have a camera of its own, or the next check could pass with the canvas still
    // tied to the original's camera.
    ASSERT_TRUE(copiedView && copiedView != view);
    EXPECT_EQ(copy->transform()->Find("Sight")->GetComponent<Canvas>()->worldCamera, copiedView);
    EXPECT_EQ(copy->transform()->Find("Label")->GetComponent<Canvas>()->worldCamera, outside);
}

} // namespace
} // namespace engine::test
