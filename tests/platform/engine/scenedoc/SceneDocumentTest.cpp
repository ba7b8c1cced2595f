/*
 * Checks scene documents from JSON text to live objects. One table test calls Parse directly and
 * compares the JSON path of each refusal. The fixture's tests write a document into a scratch
 * folder, or point at the project's own content folder, register the folder, load the scene by
 * name and run one frame, because the objects exist only after that frame. Errors in the
 * document's structure stop the whole scene, while a bad component setting costs only that
 * component.
 */
#include "platform/engine/scenedoc/SceneDocument.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Log.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using nlohmann::json;

// Gives the JSON path carried by the refusal. The fallback text cannot equal a real path, so a
// document that is wrongly accepted fails its row. Only SceneDocumentError is caught: text that is
// not valid JSON throws another type, which escapes and fails the test.
std::string ErrorPathOf(const char* text) {
    try {
        SceneDocument::Parse(json::parse(text), "test.json");
    } catch (const SceneDocumentError& error) {
        return error.jsonPath();
    }
    return "(no error)";
}

TEST(SceneDocumentTest, ABadDocumentIsRefusedWithTheJsonPathOfTheBadValue) {
    struct Row {
        const char* name;
        const char* document;
        const char* path;
    };
    // Paths count array elements from 0. In the fourth row BoxCollider is component 0 and is
    // accepted, so "Nope" is reported at /objects/0/components/1/$type. The misspelt "postion" in
    // the last row is deliberate: an unknown key is refused, not ignored.
    const Row rows[] = {
        {"no scene type", R"({"objects":[]})", "/$type"},
        {"an object without a name", R"({"$type":"Scene","objects":[{"position":[0,0,0]}]})",
         "/objects/0/name"},
        {"a vector of two components",
         R"({"$type":"Scene","objects":[{"name":"a","children":[{"name":"b","scale":[1,1]}]}]})",
         "/objects/0/children/0/scale"},
        {"an unregistered component type",
         R"({"$type":"Scene","objects":[{"name":"a","components":[{"$type":"BoxCollider"},{"$type":"Nope"}]}]})",
         "/objects/0/components/1/$type"},
        {"a navigation flag that is no boolean", R"({"$type":"Scene","navigation":"yes","objects":[]})",
         "/navigation"},
        {"a layer above 31", R"({"$type":"Scene","objects":[{"name":"a","layer":40}]})", "/objects/0/layer"},
        {"an unknown field", R"({"$type":"Scene","objects":[{"name":"a","postion":[0,0,0]}]})",
         "/objects/0/postion"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ErrorPathOf(row.document), row.path) << row.name;
    }
}

// Runtime, the scene registry and the active navigation mesh are shared state, so they are reset
// around each test. The mesh is cleared beforehand as well, because two tests judge their scene by
// whether a mesh is active afterwards, and one left over would decide the answer.
class SceneDocumentLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        NavMesh::SetActive(nullptr);
    }
    void TearDown() override {
        SceneManager::ClearRegistry();
        NavMesh::SetActive(nullptr);
        Runtime::Reset();
    }
    testing_support::ScratchFolder folder;
};

TEST_F(SceneDocumentLoadTest, ALoadedDocumentBuildsItsObjectsTransformsAndColliders) {
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the folder is registered and read.
    std::ofstream(folder.File("Yard.json")) << R"({"$type":"Scene","name":"Yard","objects":[
        {"name":"Geometry","children":[
            {"name":"Ground","position":[0,-0.5,0],"components":[{"$type":"BoxCollider","size":[20,1,20]}]},
            {"name":"Ramp","position":[5,1,0],"rotation":[-20,90,0],"layer":0,
             "components":[{"$type":"BoxCollider","size":[3,0.3,8]}]}]},
        {"name":"BombArea_A","position":[4,1,4],"components":[{"$type":"BoxCollider","size":[6,2,6],"isTrigger":true}]},
        {"name":"Hidden","active":false}]})";
    SceneDocument::RegisterSceneFolder(folder.Path());
    SceneManager::LoadScene("Yard");
    HeadlessDriver().RunFrames(1);

    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Yard");
    // The slash steps from parent to child: Ground is looked up beneath the root object Geometry.
    Ref<GameObject> ground = GameObject::Find("Geometry/Ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->transform()->position(), Vector3(0.0f, -0.5f, 0.0f));
    ASSERT_TRUE(ground->GetComponent<BoxCollider>());
    EXPECT_EQ(ground->GetComponent<BoxCollider>()->size(), Vector3(20.0f, 1.0f, 20.0f));
    Ref<GameObject> ramp = GameObject::Find("Geometry/Ramp");
    ASSERT_TRUE(ramp);
    // The rotation [-20, 90, 0] is read as angles in degrees. Only y is compared, with a tolerance
    // for rounding; x is left out, as -20 and 340 describe the same turn.
    EXPECT_NEAR(ramp->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    Ref<GameObject> site = GameObject::Find("BombArea_A");
    ASSERT_TRUE(site);
    EXPECT_TRUE(site->GetComponent<BoxCollider>()->isTrigger());
    // An inactive object is not returned by Find, so this check cannot tell a hidden object from
    // one that was never built.
    EXPECT_FALSE(GameObject::Find("Hidden"));
}

TEST_F(SceneDocumentLoadTest, RenderComponentsBuildFromTheirSettingsAndABadOneIsReportedAlone) {
    std::ofstream(folder.File("Lit.json")) << R"({"$type":"Scene","name":"Lit","objects":[
        {"name":"Crate","components":[{"$type":"MeshRenderer","mesh":"Sphere","shader":"Unlit/Color",
                                       "color":[1,0,0,0.5],"texture":"Wood"}]},
        {"name":"Sun","components":[{"$type":"Light","lightType":"Directional","intensity":2}]},
        {"name":"View","components":[{"$type":"Camera","fieldOfView":70,"depth":3,"clearFlags":"Depth",
                                      "backgroundColor":[0,0,1]}]},
        {"name":"Jet","components":[{"$type":"ParticleSystem","collision":true,"collidesWith":256}]},
        {"name":"Odd","components":[{"$type":"MeshRenderer","mesh":"Teapot"}]}]})";
    SceneDocument::RegisterSceneFolder(folder.Path());
    // The capture has to exist before the frame runs, since components are built, and bad ones
    // reported, during that frame.
    LogCapture log;
    SceneManager::LoadScene("Lit");
    HeadlessDriver().RunFrames(1);

    Ref<MeshRenderer> crate = GameObject::Find("Crate")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->mesh(), Mesh::Primitive(PrimitiveType::Sphere));
    EXPECT_EQ(crate->sharedMaterial()->shader(), "Unlit/Color");
    EXPECT_EQ(crate->sharedMaterial()->color(), Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(crate->sharedMaterial()->mainTexture(), "Wood");
    Ref<Light> sun = GameObject::Find("Sun")->GetComponent<Light>();
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_FLOAT_EQ(sun->intensity, 2.0f);
    Ref<Camera> view = GameObject::Find("View")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(view->fieldOfView, 70.0f);
    EXPECT_FLOAT_EQ(view->depth, 3.0f);
    EXPECT_EQ(view->clearFlags, CameraClearFlags::Depth);
    // The document gives three numbers here and four for the crate: alpha may be left out, and the
    // result equals a Color made from three values.
    EXPECT_EQ(view->backgroundColor, Color(0.0f, 0.0f, 1.0f));
    Ref<ParticleSystem> jet = GameObject::Find("Jet")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(jet->collision.enabled);
    EXPECT_EQ(jet->collision.collidesWith, 256);
    // The object itself is still built, or Find would have nothing to call GetComponent on; only
    // its renderer is left off.
    EXPECT_FALSE(GameObject::Find("Odd")->GetComponent<MeshRenderer>());
    // Odd is the fifth object, hence index 4. The expected text stops after two mesh names, so the
    // rest of the list may change without breaking the test.
    EXPECT_TRUE(log.Contains("/objects/4/components/0: \"mesh\" must be one of Sphere, Capsule"));
}

TEST_F(SceneDocumentLoadTest, ABrokenDocumentIsLoggedWithItsFileAndBuildsNothing) {
    std::ofstream(folder.File("Broken.json")) << R"({"$type":"Scene","objects":[{"name":"A"},{"name":7}]})";
    SceneDocument::RegisterSceneFolder(folder.Path());
    LogCapture log;
    // This document has no "name" field, so the scene is found by its file name without the
    // extension.
    SceneManager::LoadScene("Broken");
    HeadlessDriver().RunFrames(1);
    EXPECT_TRUE(log.Contains("Broken.json"));
    EXPECT_TRUE(log.Contains("/objects/1/name"));
    // "A" is valid and comes before the bad entry, yet it is not built: the whole document is
    // checked before the first object is made.
    EXPECT_FALSE(GameObject::Find("A"));
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST_F(SceneDocumentLoadTest, TheShippedBombMapBuildsItsGeometryAndBombSites) {
    // Reads the real map from the source tree, so renaming the objects looked up below, or
    // dropping their colliders, fails this test. FPS_SOURCE_DIR has to be defined by the build.
    SceneDocument::RegisterSceneFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" / "scenes");
    SceneManager::LoadScene("Dust2");
    HeadlessDriver().RunFrames(1);
    Ref<GameObject> ground = GameObject::Find("LevelGeometry/Ground");
    ASSERT_TRUE(ground);
    EXPECT_TRUE(ground->GetComponent<BoxCollider>());
    EXPECT_FALSE(ground->GetComponent<BoxCollider>()->isTrigger());
    for (const char* site : {"BombArea_A", "BombArea_B"}) {
        Ref<GameObject> area = GameObject::Find(site);
        // ASSERT_TRUE leaves the test at once, which keeps the next line from using an empty
        // handle; the streamed name tells which of the two sites failed.
        ASSERT_TRUE(area) << site;
        EXPECT_TRUE(area->GetComponent<BoxCollider>()->isTrigger()) << site;
    }
    EXPECT_TRUE(GameObject::Find("AIWaypointConfig/WayPoint01/Point01"));

    // A level scene asks for its navigation mesh: bodies can find the ground.
    ASSERT_TRUE(NavMesh::active());
    NavMeshHit hit;
    // The probe point lies at height 1 and the search reaches 3 units, so the mesh need not pass
    // exactly through the point.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0.0f, 1.0f, 0.0f), hit, 3.0f, NavMesh::AllAreas));
}

TEST_F(SceneDocumentLoadTest, ASceneThatAsksForNoNavigationLeavesTheMeshAlone) {
    std::ofstream(folder.File("Menu.json")) << R"({"$type":"Scene","name":"Menu","objects":[
        {"name":"Ground","components":[{"$type":"BoxCollider","size":[20,1,20]}]}]})";
    SceneDocument::RegisterSceneFolder(folder.Path());
    SceneManager::LoadScene("Menu");
    HeadlessDriver().RunFrames(1);
    // Confirms that the scene did load; otherwise the missing mesh below would prove nothing. The
    // ground has a collider like Yard's, so a walkable surface alone does not bring a mesh; the
    // document has no "navigation" key.
    ASSERT_TRUE(GameObject::Find("Ground"));
    EXPECT_FALSE(NavMesh::active());
}

} // namespace
} // namespace engine
