/*
 * Builds small scenes, draws them in a window and judges the pictures by counting pixels near a
 * colour or by comparing the brightness of an area. The helpers place canvases, images and
 * sprites; Frames runs the engine and returns the picture, while ExpectShown takes rows that each
 * pair a scene builder with an area, a colour and how much of it has to show. Checked areas are
 * given from the window's top left, but widgets are anchored at the lower left, and RedImage
 * converts between the two. The camera-hiding rule is tested without a window, on bare Camera
 * components.
 */
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scenedoc/SceneDocument.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/SpriteCatalogue.h"
#include "platform/frontend/FrameDrawer.h"
#include "tests/platform/frontend/WindowFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing_window {
namespace {

constexpr uint8_t Red[3] = {255, 0, 0};

// An overlay canvas covering the 1280 x 720 window, with widgets placed from its lower left.
Ref<GameObject> OverlayCanvas(int32_t sortingOrder = 0) {
    // The Canvas keeps its default render mode, which the tests rely on to have it cover the
    // window. A higher sortingOrder is drawn later and so ends up on top.
    Ref<RectTransform> root = RectTransform::Create("Canvas");
    root->owner().AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root->gameObject();
}

// A red image of w x h pixels whose top-left corner is at (x, y) from the window's top left.
Ref<Image> RedImage(const Ref<GameObject>& parent, float x, float y, float w, float h) {
    Ref<RectTransform> rect = RectTransform::Create("Red", RectTransform::Of(parent));
    rect->SetAnchors(Vector2::zero(), Vector2::zero());
    rect->SetPivot(Vector2(0.0f, 1.0f));
    rect->SetSizeDelta(Vector2(w, h));
    // The anchors sit in the lower left corner and the pivot in the image's own top left, so only
    // y has to be turned over. For y 100 and height 200 the top edge is at 720 - 100 = 620 from
    // the bottom, and the image reaches down to 420.
    rect->SetAnchoredPosition(Vector2(x, 720.0f - y));
    Ref<Image> image = rect->owner().AddComponent<Image>();
    image->color = Color(1.0f, 0.0f, 0.0f);
    return image;
}

// A red content three times the height of its scroll view at (100, 100, 300 x 200), its top at
// the viewport's top.
void ScrolledRed() {
    Ref<GameObject> canvas = OverlayCanvas();
    Ref<Image> view = RedImage(canvas, 100, 100, 300, 200);
    // The view's own image is made fully transparent, so red on the screen can only come from the
    // content.
    view->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Ref<ScrollRect> scroll = view->owner().AddComponent<ScrollRect>();
    // As a child of the view, anchored and pivoted at the top left, the content reaches from 100
    // to 700 below the window's top. The viewport ends at 300, so everything beneath that has to
    // be cut off.
    Ref<RectTransform> content = RectTransform::Create("Content", view->rectTransform());
    content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    content->SetPivot(Vector2(0.0f, 1.0f));
    content->SetSizeDelta(Vector2(300.0f, 600.0f));
    content->SetAnchoredPosition(Vector2::zero());
    content->owner().AddComponent<Image>()->color = Color(1.0f, 0.0f, 0.0f);
    scroll->content = content;
}

class FrameDrawingTest : public WindowTest {};

// Which cameras' pictures can still be seen: a base camera that clears the colour of the whole
// screen wipes out those before it, so they are not drawn.
TEST(FirstSeenCameraTest, ALaterFullScreenColourClearHidesTheCamerasBeforeIt) {
    // The three properties that decide whether a camera hides those before it: it has to cover the
    // full screen, clear the colour and be a base camera. The rows below fail one of them at a
    // time.
    struct Shape {
        Rect rect;
        CameraClearFlags clear;
        CameraRenderType type;
    };
    const Rect full(0.0f, 0.0f, 1.0f, 1.0f);
    const Rect leftHalf(0.0f, 0.0f, 0.5f, 1.0f);
    constexpr auto Solid = CameraClearFlags::SolidColor;
    constexpr auto Base = CameraRenderType::Base;
    const struct {
        const char* name;
        std::vector<Shape> cameras;
        // Index of the first camera still worth drawing. In the third row the second camera covers
        // the first, and the half-screen one after it hides nothing, so the answer stays 1.
        size_t firstSeen;
    } rows[] = {
        {"one camera", {{full, Solid, Base}}, 0},
        {"a full-screen clear hides the one before",
         {{full, Solid, Base}, {full, CameraClearFlags::Skybox, Base}},
         1},
        {"the last one that hides counts",
         {{full, Solid, Base}, {full, Solid, Base}, {leftHalf, Solid, Base}},
         1},
        {"a part of the screen hides nothing", {{full, Solid, Base}, {leftHalf, Solid, Base}}, 0},
        {"a depth clear hides nothing", {{full, Solid, Base}, {full, CameraClearFlags::Depth, Base}}, 0},
        {"no clear hides nothing", {{full, Solid, Base}, {full, CameraClearFlags::Nothing, Base}}, 0},
        {"an overlay camera hides nothing",
         {{full, Solid, Base}, {full, Solid, CameraRenderType::Overlay}},
         0},
    };
    for (const auto& row : rows) {
        // Each row starts from an empty engine, so cameras left by the row before cannot take
        // part.
        Runtime::Reset();
        std::vector<Ref<Camera>> cameras;
        for (const Shape& shape : row.cameras) {
            Ref<Camera> camera = GameObject::Create("View")->AddComponent<Camera>();
            camera->rect = shape.rect;
            camera->clearFlags = shape.clear;
            camera->renderType = shape.type;
            cameras.push_back(camera);
        }
        EXPECT_EQ(FrameDrawer::FirstSeenCamera(cameras), row.firstSeen) << row.name;
    }
    Runtime::Reset();
}

TEST_F(FrameDrawingTest, ALevelFrameShowsItsGeometryLitByItsLightAndTheInterfaceOverIt) {
    SceneDocument::RegisterSceneFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" / "scenes");
    SceneManager::LoadScene("Arena4");
    Frames(2);
    ASSERT_TRUE(GameObject::Find("Sun")) << "the level has its light";
    RedImage(OverlayCanvas(), 40, 40, 200, 60); // the interface: a bar in the top left
    const PngImage lit = Frames(2);
    // The second picture differs from the first only in the light being off, so a change in the
    // ground's brightness can be put down to the sun.
    GameObject::Find("Sun")->GetComponent<Light>()->SetEnabled(false);
    const PngImage dark = Frames(2);

    // The ground fills the lower part of the view; the sun lights it.
    EXPECT_GT(PictureCheck::Brightness(lit, 200, 560, 880, 120),
              PictureCheck::Brightness(dark, 200, 560, 880, 120) + 20.0);
    EXPECT_GT(PictureCheck::Differing(lit, 40), lit.width * lit.height / 3) << "geometry, not only the sky";
    // The area lies 5 pixels inside the bar to keep clear of its edges, and 95 of 100 pixels must
    // match: 190 x 50 = 9500, of which more than 9025 have to be red.
    EXPECT_GT(PictureCheck::CountNear(lit, 45, 45, 190, 50, Red, 10), 190 * 50 * 95 / 100)
        << "the interface is over it";
}

TEST_F(FrameDrawingTest, AWidgetsColourAppearsInsideItsRectangle) {
    const auto plain = [] { RedImage(OverlayCanvas(), 100, 100, 300, 200); };
    // The image is 400 wide from x 100, so a fill of 0.5 ends at x 300. The two rows using it look
    // at 105 to 295 and at 310 to 495, leaving the border itself out.
    const auto halfFilled = [] {
        Ref<Image> image = RedImage(OverlayCanvas(), 100, 100, 400, 200);
        image->type = Image::Type::Filled;
        image->fillMethod = Image::FillMethod::Horizontal;
        image->SetFillAmount(0.5f);
    };
    // A row's last number is 95 where the colour has to show and 0 where it must be absent. At
    // half alpha over black, red becomes 255 x 0.5, rounded to 128.
    ExpectShown({
        {"a plain image", plain, 105, 105, 290, 190, {255, 0, 0}, 95},
        {"outside it nothing", plain, 420, 100, 200, 200, {255, 0, 0}, 0},
        {"a canvas group at half alpha over black",
         [] {
             Ref<GameObject> canvas = OverlayCanvas();
             canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
             RedImage(canvas, 100, 100, 300, 200);
         },
         105,
         105,
         290,
         190,
         {128, 0, 0},
         95},
        {"an image's drawn alpha at half over black",
         [] { RedImage(OverlayCanvas(), 100, 100, 300, 200)->SetDrawnAlpha(0.5f); },
         105,
         105,
         290,
         190,
         {128, 0, 0},
         95},
        {"a horizontal fill shows its first half", halfFilled, 105, 105, 190, 190, {255, 0, 0}, 95},
        {"and not its second", halfFilled, 310, 105, 185, 190, {255, 0, 0}, 0},
        {"a later sort order covers an earlier one",
         [] {
             // The blue image is created first but has the higher order, so it is on top only if
             // sorting goes by the order and not by creation.
             Ref<Image> blue = RedImage(OverlayCanvas(5), 100, 100, 300, 200);
             blue->color = Color(0.0f, 0.0f, 1.0f);
             RedImage(OverlayCanvas(0), 100, 100, 300, 200);
         },
         105,
         105,
         290,
         190,
         {0, 0, 255},
         95},
        {"a scroll view hides content outside its viewport", ScrolledRed, 105, 320, 290, 200, {255, 0, 0}, 0},
        {"an image drawn after clipped content is not clipped with it",
         [] {
             // The new image spans x 500 to 700, wholly outside the viewport's 100 to 400. Were
             // the scroll view's clipping still in force when the next canvas is drawn, nothing of
             // it would appear.
             ScrolledRed();
             RedImage(OverlayCanvas(1), 500, 100, 200, 200);
         },
         505,
         105,
         190,
         190,
         {255, 0, 0},
         95},
    });
}

TEST_F(FrameDrawingTest, CamerasDrawInDepthOrderAndPostProcessingDarkensTheEdges) {
    auto camera = [](const char* name, float depth, Color background) {
        Ref<Camera> view = GameObject::Create(name)->AddComponent<Camera>();
        view->depth = depth;
        view->clearFlags = CameraClearFlags::SolidColor;
        view->backgroundColor = background;
        return view;
    };
    // The back camera fills the whole window, and the front one then clears only its own half to
    // green. The red that remains on the right shows that its clear stays within its rectangle.
    camera("Back", 0.0f, Color(1.0f, 0.0f, 0.0f));
    Ref<Camera> front = camera("Front", 1.0f, Color(0.0f, 1.0f, 0.0f));
    front->rect = Rect(0.0f, 0.0f, 0.5f, 1.0f); // the left half
    const PngImage plain = Frames(2);
    const uint8_t green[3] = {0, 255, 0};
    EXPECT_GT(PictureCheck::CountNear(plain, 10, 300, 600, 100, green, 10), 600 * 100 * 95 / 100);
    EXPECT_GT(PictureCheck::CountNear(plain, 660, 300, 600, 100, Red, 10), 600 * 100 * 95 / 100);

    // Only the front camera gets post-processing, so the top left corner must darken while the top
    // right, which belongs to the back camera, stays within 1 of its old brightness.
    front->renderPostProcessing = true;
    const PngImage graded = Frames(2);
    EXPECT_LT(PictureCheck::Brightness(graded, 0, 0, 40, 40),
              PictureCheck::Brightness(plain, 0, 0, 40, 40) - 10.0)
        << "its corner is darker";
    EXPECT_NEAR(PictureCheck::Brightness(graded, 1240, 0, 40, 40),
                PictureCheck::Brightness(plain, 1240, 0, 40, 40), 1.0)
        << "the other camera is untouched";
}

// A catalogue sprite is drawn from its own pixels, tinted by the image's colour: a white sprite
// takes the tint, a red sprite under white shows red, and a sprite on a world-space canvas
// linked to a camera shows in that camera's view.
// A white and a red sprite of 8 x 8 pixels, registered on the engine of the row being built.
Ref<Sprite> TestSprite(const char* path) {
    // The catalogue has to be registered before the load below, since it is what gives these two
    // paths a sprite. Builders call this themselves, so the registration belongs to the scene they
    // are making.
    SpriteCatalogue::Register(SpriteCatalogue::Parse(R"({"sprites": [
        {"path": "T/White", "size": [8, 8], "shape": "Fill", "color": [1, 1, 1, 1]},
        {"path": "T/Red", "size": [8, 8], "shape": "Fill", "color": [1, 0, 0, 1]}]})",
                                                     "test catalogue"));
    return Resources::Load<Sprite>(path);
}

TEST_F(FrameDrawingTest, ASpritesPixelsShowInItsImageTintedByTheImagesColour) {
    ExpectShown({
        {"a white sprite takes the tint",
         [] {
             Ref<Image> image = RedImage(OverlayCanvas(), 100, 100, 300, 200);
             image->sprite = TestSprite("T/White");
             // RedImage leaves the colour red, so it is replaced here. White times (0, 0, 1) is
             // pure blue, and red left over from the helper would fail the row.
             image->color = Color(0.0f, 0.0f, 1.0f);
         },
         110,
         110,
         280,
         180,
         {0, 0, 255},
         95},
        {"a red sprite under white shows red",
         [] {
             Ref<Image> image = RedImage(OverlayCanvas(), 100, 100, 300, 200);
             image->sprite = TestSprite("T/Red");
             // White as the tint changes nothing, so the red that is counted has to come from the
             // sprite's pixels.
             image->color = Color::white();
         },
         110,
         110,
         280,
         180,
         {255, 0, 0},
         95},
        {"a world-space sprite in front of its camera",
         [] {
             Ref<Camera> view = GameObject::Create("View")->AddComponent<Camera>();
             view->clearFlags = CameraClearFlags::SolidColor;
             // A blue background keeps the red sprite apart from whatever the camera clears to.
             view->backgroundColor = Color(0.0f, 0.0f, 1.0f);
             Ref<RectTransform> canvas = RectTransform::Create("WorldCanvas");
             Ref<Canvas> world = canvas->owner().AddComponent<Canvas>();
             world->renderMode = RenderMode::WorldSpace;
             world->worldCamera = view;
             canvas->transform()->SetParent(view->transform(), false);
             // Set after the parenting, so the distance is measured from the camera: the canvas
             // hangs 3 units ahead of it. With scale one its sizes are world units, making the bar
             // 0.6 units wide.
             canvas->transform()->SetLocalPosition({0.0f, 0.0f, 3.0f});
             canvas->transform()->SetLocalScale(Vector3::one());
             canvas->SetSizeDelta({1.5f, 1.5f});
             Ref<RectTransform> bar = RectTransform::Create("Bar", canvas);
             bar->SetSizeDelta({0.6f, 0.6f});
             Ref<Image> image = bar->owner().AddComponent<Image>();
             // The area checked is 80 x 80 pixels around (640, 360), the middle of the window,
             // where something straight ahead of the camera is seen.
             image->sprite = TestSprite("T/Red");
         },
         600,
         320,
         80,
         80,
         {255, 0, 0},
         95},
    });
}

} // namespace
} // namespace engine::testing_window
