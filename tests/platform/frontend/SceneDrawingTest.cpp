#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/frontend/PngImage.h"
#include "tests/platform/frontend/WindowFixture.h"
#include "tests/support/ScratchFolder.h"

#include <functional>

namespace engine::testing_window {
namespace {

constexpr uint8_t Red[3] = {255, 0, 0};

// A camera at the origin looking along +Z on a black background.
Ref<Camera> BlackView() {
    Ref<Camera> view = GameObject::Create("View")->AddComponent<Camera>();
    view->clearFlags = CameraClearFlags::SolidColor;
    view->backgroundColor = Color(0.0f, 0.0f, 0.0f);
    return view;
}

// A unit quad 3 m ahead (a quad faces -Z: towards the camera) with a material of `shader`, `color`,
// `texture`.
Ref<MeshRenderer> QuadAhead(const char* shader, Color color, std::string texture = "") {
    Ref<GameObject> object = GameObject::Create("Quad");
    object->transformRef().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(PrimitiveType::Quad);
    auto material = MakeRef<Material>(shader);
    material->SetColor(color);
    material->SetMainTexture(std::move(texture));
    renderer->SetSharedMaterial(material);
    return renderer;
}

class SceneDrawingTest : public WindowTest {};

TEST_F(SceneDrawingTest, EachKindOfRendererShowsWhereItIs) {
    const Color green(0.0f, 1.0f, 0.0f);
    ExpectShown({
        {"an unlit mesh shows its colour as it is",
         [&] {
             BlackView();
             QuadAhead("Unlit/Color", green);
         },
         600,
         320,
         80,
         80,
         {0, 255, 0},
         95},
        {"a lit mesh without a light shows only the ambient share",
         [&] {
             BlackView();
             QuadAhead("Standard", green);
         },
         600,
         320,
         80,
         80,
         {0, 89, 0},
         95},
        {"a mesh seen from behind is not drawn",
         [&] {
             BlackView();
             QuadAhead("Unlit/Color", green)->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
         },
         600,
         320,
         80,
         80,
         {0, 255, 0},
         0},
        {"a camera does not draw layers outside its culling mask",
         [&] {
             BlackView()->cullingMask = ~(1 << 4);
             QuadAhead("Unlit/Color", green)->owner().SetLayer(4);
         },
         600,
         320,
         80,
         80,
         {0, 255, 0},
         0},
        {"a line renderer is a strip along its points",
         [] {
             BlackView();
             Ref<LineRenderer> line = GameObject::Create("Line")->AddComponent<LineRenderer>();
             line->SetPositions({Vector3(-1.0f, 0.0f, 3.0f), Vector3(1.0f, 0.0f, 3.0f)});
             line->startWidth = line->endWidth = 0.2f;
             line->startColor = line->endColor = Color(1.0f, 0.0f, 1.0f);
         },
         500,
         355,
         280,
         10,
         {255, 0, 255},
         90},
        {"particles are squares turned to the camera",
         [] {
             BlackView();
             Ref<GameObject> emitter = GameObject::Create("Sparks");
             emitter->transformRef().SetPosition(Vector3(0.0f, 0.0f, 3.0f));
             Ref<ParticleSystem> sparks = emitter->AddComponent<ParticleSystem>();
             sparks->main.startSpeed = 0.0f;
             sparks->main.startSize = 0.5f;
             sparks->main.startColor = Color(1.0f, 1.0f, 0.0f);
             sparks->emission.rateOverTime = 0.0f;
             sparks->Emit(1);
         },
         620,
         340,
         40,
         40,
         {255, 255, 0},
         95},
    });
}

// A picture red in its left half and blue in its right, in a texture folder of the test's own.
TEST(TexturedDrawingTest, AMaterialsTextureIsDrawnOnItsMesh) {
    Runtime::Reset();
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no display (DISPLAY is not set)";
    }
    testing_support::ScratchFolder data;
    std::filesystem::create_directories(data.Path() / "Textures");
    PngImage picture;
    picture.width = 2;
    picture.height = 1;
    picture.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    picture.Write(data.Path() / "Textures" / "Halves.png");
    const WindowDriver::Settings settings = WindowDriver::Settings::Quiet(data.Path());
    std::unique_ptr<WindowDriver> driver;
    try {
        driver = std::make_unique<WindowDriver>(settings);
    } catch (const WindowError& error) {
        GTEST_SKIP() << "no window: " << error.what();
    }
    BlackView();
    // The quad, 1 m wide 3 m ahead, is about 208 px wide on the screen. Its texture places run
    // with its local x (-0.5 to 0.5, repeating), so the picture's blue half (u -0.5 to 0, that is
    // 0.5 to 1) lies left of the middle and its red half (u 0 to 0.5) right of it.
    QuadAhead("Unlit/Texture", Color::white(), "Halves");
    driver->RunUntil([] { return false; }, 2);
    const PngImage shot = driver->Screenshot();
    const uint8_t blue[3] = {0, 0, 255};
    EXPECT_GT(PictureCheck::CountNear(shot, 583, 350, 10, 20, blue, 40), 10 * 20 * 9 / 10);
    EXPECT_GT(PictureCheck::CountNear(shot, 687, 350, 10, 20, Red, 40), 10 * 20 * 9 / 10);
    driver.reset();
    Runtime::Reset();
}

} // namespace
} // namespace engine::testing_window
