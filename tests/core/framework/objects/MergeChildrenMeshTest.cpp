/*
 * Merges the meshes of a group's active children into one renderer on the group and checks the
 * mesh, its settings and what becomes of the children. The fixture builds the group, then a test
 * picks a merge type and calls TirggerMerge. Both merge types must give the same merged mesh, so
 * they share one check and differ only in how the children end up.
 */
#include "core/framework/objects/MergeChildrenMesh.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// An obstacle group at x = 10 with two unit cubes at local x = -1 and +1 (the second tagged
// "Wall", with its own material) and an inactive third cube that is not merged.
class MergeChildrenMeshTest : public ::testing::Test {
protected:
    MergeChildrenMeshTest() {
        engine::Runtime::Reset();
        group = GameObject::Create("Group");
        // The offset tells the two spaces apart: in world space the merged bounds would run from
        // 8.5 to 11.5, not from -1.5 to 1.5.
        group->transformRef().SetPosition({10.0f, 0.0f, 0.0f});
        AddCube("Left", -1.0f, "Untagged", engine::MakeRef<engine::Material>("Standard", "Stone"));
        // wallMaterial is declared further down but already set here, since default member
        // initialisers run before the constructor body.
        AddCube("Right", 1.0f, "Wall", wallMaterial);
        // Were this cube merged, the bounds would reach x = 5.5 and the triangle count would be
        // three cubes' worth.
        AddCube("Hidden", 5.0f, "Untagged", nullptr)->SetActive(false);
        merge = group->AddComponent<MergeChildrenMesh>();
    }
    ~MergeChildrenMeshTest() override { engine::Runtime::Reset(); }

    // The position is local to the group, because SetParent is told not to keep the world pose.
    // The cube is returned so that the caller can change it further.
    Ref<GameObject> AddCube(const char* name, float x, const char* tag, Ref<engine::Material> material) {
        Ref<GameObject> cube = GameObject::Create(name);
        cube->transformRef().SetParent(group->transform(), false);
        cube->transformRef().SetLocalPosition({x, 0.0f, 0.0f});
        cube->SetTag(tag);
        auto renderer = cube->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::PrimitiveType::Cube);
        renderer->SetSharedMaterial(std::move(material));
        return cube;
    }
    // Looks on the group itself and not on its children, so it is null until a merge has added the
    // renderer.
    Ref<engine::MeshRenderer> Merged() const { return group->GetComponent<engine::MeshRenderer>(); }
    void ExpectMergedMeshOfTheTwoActiveCubes() const {
        // A failed ASSERT leaves only this helper, not the test that called it; here it prevents
        // the null access below.
        ASSERT_TRUE(Merged());
        const engine::Mesh& mesh = *Merged()->mesh();
        EXPECT_EQ(mesh.name(), "Group");
        EXPECT_EQ(mesh.triangleCount(),
                  2 * engine::Mesh::Primitive(engine::PrimitiveType::Cube)->triangleCount());
        // The left cube is centred on -1 and a unit cube reaches 0.5 to each side, hence -1.5; the
        // right one gives 1.5 in the same way.
        EXPECT_FLOAT_EQ(mesh.bounds().min().x, -1.5f) << "in the group's own space";
        EXPECT_FLOAT_EQ(mesh.bounds().max().x, 1.5f);
        EXPECT_EQ(Merged()->sharedMaterial(), wallMaterial) << "the last part's material";
        // The group takes its tag from a merged part too: "Wall" is the tag of the right cube,
        // whereas the left one is "Untagged".
        EXPECT_EQ(group->tag(), "Wall");
        EXPECT_EQ(Merged()->shadowCastingMode, engine::ShadowCastingMode::Off);
        EXPECT_FALSE(Merged()->receiveShadows);
        EXPECT_EQ(Merged()->reflectionProbeUsage, engine::ReflectionProbeUsage::Off);
    }

    engine::HeadlessDriver driver;
    Ref<GameObject> group;
    Ref<MergeChildrenMesh> merge;
    Ref<engine::Material> wallMaterial = engine::MakeRef<engine::Material>("Standard", "Wall");
};

TEST_F(MergeChildrenMeshTest, HidingKeepsTheChildrenButDrawsOnlyTheMergedMesh) {
    merge->mergeType = MergeChildType::HideMeshRender;
    merge->TirggerMerge();
    ExpectMergedMeshOfTheTwoActiveCubes();
    EXPECT_EQ(group->transformRef().childCount(), 3);
    // Passing true includes inactive objects, so the hidden cube's renderer must be off as well,
    // although it was not merged.
    for (const auto& renderer : group->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_EQ(renderer->enabled(), renderer == Merged()) << renderer->owner().name();
    }
}

TEST_F(MergeChildrenMeshTest, DestroyingRemovesTheChildren) {
    merge->mergeType = MergeChildType::Destroy;
    merge->TirggerMerge();
    ExpectMergedMeshOfTheTwoActiveCubes();
    // Destroyed children leave the hierarchy when the frame is completed, so one frame has to run
    // before they are counted.
    driver.RunFrames(1);
    // The inactive cube is removed too, even though its mesh is not part of the result.
    EXPECT_EQ(group->transformRef().childCount(), 0);
    EXPECT_TRUE(Merged()->enabled());
}

TEST_F(MergeChildrenMeshTest, NothingToMergeLeavesTheObjectAlone) {
    Ref<GameObject> empty = GameObject::Create("Empty");
    empty->AddComponent<MergeChildrenMesh>()->TirggerMerge();
    // No empty renderer may be left behind when there are no parts.
    EXPECT_FALSE(empty->GetComponent<engine::MeshRenderer>());
}

} // namespace
} // namespace game
