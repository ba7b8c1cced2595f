/*
 * Runs single frames on a headless driver and examines the record that the render system keeps of
 * the last one: renderers in draw order, and lights. Tests build cubes, lines and lights, run a
 * frame, then compare the recorded entries with the scene. Entries are reused from frame to frame,
 * so a reference taken from lastFrame() should be read before the next frame runs. Whether frames
 * are recorded at all is a global switch, which one test turns off and on again.
 */
#include "platform/engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

using namespace engine;

namespace {

class RenderSystemTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }

    // Each cube gets a material of its own, so setting the queue of one leaves the others alone.
    static Ref<MeshRenderer> Cube(const std::string& name, int32_t queue = Material::GeometryQueue) {
        auto renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetMesh(PrimitiveType::Cube);
        auto material = MakeRef<Material>("Lit", name);
        material->renderQueue = queue;
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Keeps the recorded order, so comparing the result checks the sorting as well as the
    // selection.
    static std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const RenderItem& item : RenderSystem::lastFrame().renderers) {
            names.push_back(item.renderer->gameObject()->name());
        }
        return names;
    }
};

} // namespace

TEST_F(RenderSystemTest, TheFrameDrawsEnabledRenderersOnActiveObjectsByQueueThenEnableOrder) {
    Ref<MeshRenderer> wall = Cube("wall");
    Ref<MeshRenderer> glass = Cube("glass", Material::TransparentQueue);
    Ref<MeshRenderer> floor = Cube("floor");
    Ref<MeshRenderer> hidden = Cube("hidden");
    Ref<MeshRenderer> inactive = Cube("inactive");
    hidden->SetEnabled(false);
    inactive->gameObject()->SetActive(false);

    driver.RunFrames(1);
    EXPECT_EQ(RenderSystem::lastFrame().frameCount, Time::frameCount());
    // The glass was enabled before the floor but comes last, since the queue counts first and
    // enable order only decides within one queue.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"wall", "floor", "glass"}));
    EXPECT_TRUE(wall->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    wall->gameObject()->SetActive(false);
    hidden->SetEnabled(true);
    // Destroyed immediately, so the floor is already gone when the next frame is put together.
    Object::DestroyImmediate(floor->gameObject());
    driver.RunFrames(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"hidden", "glass"}));
    // Visibility follows the latest frame: the wall was drawn in the one before and loses the flag
    // now.
    EXPECT_FALSE(wall->isVisible());
}

TEST_F(RenderSystemTest, MeshBoundsFollowTheObjectsPositionRotationAndScale) {
    Ref<MeshRenderer> beam = Cube("beam");
    beam->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    beam->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    beam->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f}); // its long side now along Z
    // Read before any frame has run, so the bounds have to come from the current transform. The
    // unit cube is 2 long on its local X, and the quarter turn about Y lays that along Z, giving a
    // size of 1, 1, 2.
    Bounds box = beam->bounds();
    EXPECT_NEAR(box.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.center.z, 3.0f, 1e-5f);
    EXPECT_NEAR(box.size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.size().y, 1.0f, 1e-5f);
    EXPECT_NEAR(box.size().z, 2.0f, 1e-5f);

    driver.RunFrames(1);
    ASSERT_EQ(RenderSystem::lastFrame().renderers.size(), 1u);
    const RenderItem& item = RenderSystem::lastFrame().renderers.front();
    EXPECT_EQ(item.kind, RenderItemKind::Mesh);
    EXPECT_EQ(item.mesh, Mesh::Primitive(PrimitiveType::Cube));
    // The recorded bounds must equal exactly what the renderer itself reports, with no tolerance.
    EXPECT_EQ(item.bounds, box);
}

TEST_F(RenderSystemTest, ANamedMeshLoadsFromResourcesAndAMissingOneKeepsTheCurrentMesh) {
    // The factory returns the mesh as a plain Object reference, and LoadMesh has to turn it back
    // into a mesh.
    Resources::Register("RenderTest/Meshes/Crate", [] { return Ref<Object>(MakeRef<Mesh>("Crate")); });
    Ref<MeshRenderer> crate = Cube("crate");
    ASSERT_TRUE(crate->LoadMesh("RenderTest/Meshes/Crate"));
    EXPECT_EQ(crate->mesh()->name(), "Crate");

    LogCapture log;
    // A failed load reports the object and path and returns false, leaving the crate mesh in place
    // so the renderer still has something to draw.
    EXPECT_FALSE(crate->LoadMesh("RenderTest/Meshes/Nothing"));
    EXPECT_TRUE(log.Contains("MeshRenderer on 'crate': no mesh at \"RenderTest/Meshes/Nothing\""));
    EXPECT_EQ(crate->mesh()->name(), "Crate");
}

TEST_F(RenderSystemTest, LightsAreRecordedWithWhereTheyShine) {
    auto sun = GameObject::Create("sun")->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f}); // straight down
    auto lamp = GameObject::Create("lamp")->AddComponent<Light>();
    // A disabled light must stay out of the record, which leaves the sun as the one entry.
    lamp->SetEnabled(false);
    driver.RunFrames(1);
    ASSERT_EQ(RenderSystem::lastFrame().lights.size(), 1u);
    const LightItem& item = RenderSystem::lastFrame().lights.front();
    EXPECT_EQ(item.light, sun);
    EXPECT_NEAR(item.direction.y, -1.0f, 1e-5f);
}

TEST_F(RenderSystemTest, ALineInLocalSpaceMovesWithItsObjectAndBadIndicesAreReported) {
    auto line = GameObject::Create("ray")->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->startWidth = 0.2f;
    line->endWidth = 0.2f;
    // Only the second point is set below; the first stays at zero. Moving the object by 5 on X
    // shifts both in the record, to (5, 0, 0) and (5, 0, 10).
    line->SetPositionCount(2);
    line->SetPosition(1, {0.0f, 0.0f, 10.0f});
    line->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    driver.RunFrames(1);
    const RenderItem& item = RenderSystem::lastFrame().renderers.front();
    EXPECT_EQ(item.kind, RenderItemKind::Line);
    EXPECT_EQ(item.points, (std::vector<Vector3>{{5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 10.0f}}));
    // The line has no extent of its own on X, so the 0.2 comes from its width alone.
    EXPECT_NEAR(item.bounds.size().x, 0.2f, 1e-5f);

    LogCapture log;
    // With two positions the valid indices are 0 and 1. Both bad calls are reported and leave the
    // count at 2.
    line->SetPosition(2, Vector3::one());
    line->SetPositionCount(-1);
    EXPECT_TRUE(log.Contains("LineRenderer on 'ray': SetPosition 2 is outside its 2 positions"));
    EXPECT_TRUE(log.Contains("position count -1 is negative"));
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(RenderSystemTest, AnEntryLeftFromAnEarlierFrameCarriesNothingOfWhatItDescribedThen) {
    auto line = GameObject::Create("ray")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {0.0f, 0.0f, 10.0f});
    Ref<MeshRenderer> crate = Cube("crate");
    driver.RunFrames(1);
    ASSERT_EQ(DrawnNames(), (std::vector<std::string>{"ray", "crate"}));

    // The line's entry now describes the crate, and the crate's entry waits unused.
    line->SetEnabled(false);
    // One entry is needed now where two were before, so the first is filled again with another
    // kind of renderer.
    driver.RunFrames(1);
    ASSERT_EQ(DrawnNames(), (std::vector<std::string>{"crate"}));
    const RenderItem& item = RenderSystem::lastFrame().renderers.front();
    EXPECT_EQ(item.kind, RenderItemKind::Mesh);
    // Points and width belong to lines. Left over from the earlier frame, they would describe a
    // strip that the crate does not have.
    EXPECT_TRUE(item.points.empty());
    EXPECT_EQ(item.startWidth, 0.0f);
    EXPECT_EQ(item.bounds, crate->bounds());

    // Back to two: the spare entry comes back blank, then takes the line's points again.
    line->SetEnabled(true);
    driver.RunFrames(1);
    // Enabling the line again puts it behind the crate in enable order, so the two have swapped
    // places since the first frame.
    ASSERT_EQ(DrawnNames(), (std::vector<std::string>{"crate", "ray"}));
    const RenderItem& strip = RenderSystem::lastFrame().renderers.back();
    EXPECT_EQ(strip.kind, RenderItemKind::Line);
    EXPECT_EQ(strip.points, (std::vector<Vector3>{Vector3::zero(), {0.0f, 0.0f, 10.0f}}));
    // This entry held the crate in the first frame, so a mesh found here would be a leftover.
    EXPECT_EQ(strip.mesh, nullptr);
}

TEST_F(RenderSystemTest, WithTheRecordOffRenderersStillTakeTheirStepAndNothingIsRecorded) {
    Ref<MeshRenderer> wall = Cube("wall");
    GameObject::Create("sun")->AddComponent<Light>();
    driver.RunFrames(1);
    ASSERT_EQ(DrawnNames(), (std::vector<std::string>{"wall"}));

    RenderSystem::SetRecording(false);
    // Created while recording is off, so its visibility can only come from the step that renderers
    // take in the unrecorded frame.
    Ref<MeshRenderer> floor = Cube("floor");
    driver.RunFrames(1);
    RenderSystem::SetRecording(true); // before any assertion: the setting outlives the test
    EXPECT_TRUE(RenderSystem::lastFrame().renderers.empty()) << "what an earlier frame recorded is gone too";
    EXPECT_TRUE(RenderSystem::lastFrame().lights.empty());
    EXPECT_TRUE(floor->isVisible());

    driver.RunFrames(1);
    // The unrecorded frame did not disturb the enable order, and the light is back without being
    // enabled again.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"wall", "floor"}));
    EXPECT_EQ(RenderSystem::lastFrame().lights.size(), 1u);
}
