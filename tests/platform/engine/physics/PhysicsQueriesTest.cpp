/*
 * Places colliders at known coordinates and checks what rays, lines, sphere casts, overlaps and
 * closest-point calls report about them. Expected distances come from the box faces: a box of size
 * 2 centred at z 5 is met at z 4. No test here steps the world, so a collider that was just made,
 * moved, disabled or destroyed has to be seen correctly by the very next query. Tables of rows
 * cover the cases that differ in a few values.
 */
#include "platform/engine/physics/Physics.h"

#include <cmath>

#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class PhysicsQueries : public PhysicsFixture {};

} // namespace

TEST_F(PhysicsQueries, ARayReportsTheNearestColliderWithItsPointNormalAndDistance) {
    // The far box is made first, so taking the first collider created would give the wrong answer.
    Box("far", {0, 0, 10}, {2, 2, 2});
    auto near = Box("near", {0, 0, 5}, {2, 2, 2});
    auto body = near->gameObject()->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject(), near->gameObject());
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
    EXPECT_NEAR(hit.point.z, 4.0f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
    // The near face is at distance 4, so a range of 3.5 ends short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.5f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
}

TEST_F(PhysicsQueries, LayerMasksAndTheTriggerSwitchFilterHits) {
    auto trigger = Box("trigger", {0, 0, 3}, {2, 2, 2});
    trigger->SetIsTrigger(true);
    auto player = Box("player", {0, 0, 6}, {2, 2, 2}, 8);
    auto wall = Box("wall", {0, 0, 9}, {2, 2, 2});
    struct Row {
        const char* name;
        int32_t mask;
        QueryTriggerInteraction triggers;
        Ref<BoxCollider> expected;
    };
    // Along the ray the trigger's face is at z 2, the player's at 5 and the wall's at 8. A row
    // expects the nearest of these that passes both its mask and its trigger choice, so a wrongly
    // filtered collider shows up as a different hit.
    const Row rows[] = {
        {"default mask ignores the trigger", LayerMask::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, player},
        {"collide reports the trigger", LayerMask::DefaultRaycastLayers, QueryTriggerInteraction::Collide,
         trigger},
        {"a mask without layer 8 skips the player", LayerMask::GetMask(0), QueryTriggerInteraction::Ignore,
         wall},
        {"a mask of layer 8 only", LayerMask::GetMask(8), QueryTriggerInteraction::Collide, player},
    };
    for (const Row& row : rows) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, row.mask, row.triggers)) << row.name;
        EXPECT_EQ(hit.collider, row.expected) << row.name;
    }
    // The call below passes no trigger choice, so it follows this switch; the first row, with
    // UseGlobal, ran while it was off.
    Physics::SetQueriesHitTriggers(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, trigger);
    // The switch belongs to Physics and not to this test, so it is put back.
    Physics::SetQueriesHitTriggers(false);
}

TEST_F(PhysicsQueries, ACastStartingInsideAColliderDoesNotReportIt) {
    auto beyond = Box("beyond", {0, 0, 10}, {2, 2, 2});
    auto object = GameObject::Create("shell");
    auto sphere = object->AddComponent<SphereCollider>();
    sphere->SetRadius(1.5f);
    auto capsuleObject = GameObject::Create("capsule");
    capsuleObject->transform()->SetPosition({0, 0, 4});
    capsuleObject->AddComponent<CapsuleCollider>();
    auto meshObject = GameObject::Create("mesh");
    meshObject->transform()->SetPosition({0, 0, 7});
    meshObject->AddComponent<MeshCollider>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    auto box = Box("box", {0, 0, -4}, {2, 2, 2});
    struct Row {
        const char* name;
        Vector3 origin;
        Ref<Collider> next; // what the ray meets after leaving the collider it starts in
    };
    // Along z the colliders stand in the order box (-4), sphere (0), capsule (4), mesh (7), beyond
    // (10). A ray from the middle of one must skip it and meet the next: from z -4 it leaves the
    // box at -3 and meets the sphere at -1.5.
    const Row rows[] = {
        {"inside a sphere", {0, 0, 0}, capsuleObject->GetComponent<Collider>()},
        {"inside a capsule", {0, 0, 4}, meshObject->GetComponent<Collider>()},
        {"inside a mesh (back faces do not count)", {0, 0, 7}, beyond},
        {"inside a box", {0, 0, -4}, sphere},
    };
    for (const Row& row : rows) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(row.origin, {0, 0, 1}, hit)) << row.name;
        EXPECT_EQ(hit.collider, row.next) << row.name << " reported " << hit.collider->gameObject()->name();
        // The list query must leave out the starting collider too, or it would come first here.
        auto all = Physics::RaycastAll(row.origin, {0, 0, 1});
        ASSERT_FALSE(all.empty()) << row.name;
        EXPECT_EQ(all.front().collider, row.next) << row.name;
    }
    (void)box;
}

TEST_F(PhysicsQueries, ALineStartingOnABoxFaceMeetsItHeadingInAndNotHeadingOut) {
    auto wall = Box("wall", {0, 0, 5}, {2, 2, 2}); // faces at z 4 and 6
    RaycastHit hit;
    // A start exactly on the face counts as outside when the line heads in, so the hit has
    // distance 0; a mover that stopped on a surface would otherwise pass through it on its next
    // step.
    ASSERT_TRUE(Physics::Linecast({0, 0, 4}, {0, 0, 4.5f}, hit)) << "a step that ended on the face";
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Linecast({0, 0, 4}, {0, 0, 3}, hit)) << "heading away from the face";
    EXPECT_FALSE(Physics::Linecast({0, 0, 6}, {0, 0, 7}, hit)) << "leaving through the far face";
}

TEST_F(PhysicsQueries, RaycastAllListsEveryHitNearestFirstAndLinecastEndsAtItsEnd) {
    // Made in the order c, a, b, so neither creation order nor its reverse is nearest first.
    Box("c", {0, 0, 9}, {1, 1, 1});
    Box("a", {0, 0, 3}, {1, 1, 1});
    Box("b", {0, 0, 6}, {1, 1, 1});
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "a");
    EXPECT_EQ(all[1].collider->name(), "b");
    EXPECT_EQ(all[2].collider->name(), "c");
    RaycastHit hit;
    // The face of "a" is at 3 - 0.5 = 2.5, just past the line's end at 2.4.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 2.4f}));
    // This line runs towards smaller z, so it meets the far side of "b", at 6 + 0.5.
    ASSERT_TRUE(Physics::Linecast({0, 0, 7}, {0, 0, 4}, hit));
    EXPECT_EQ(hit.collider->name(), "b");
    EXPECT_NEAR(hit.point.z, 6.5f, 0.01f);
}

TEST_F(PhysicsQueries, ASphereCastHitsWhatARayMissesAndSkipsWhatItStartsIn) {
    Box("start", {0, 0, 0}, {1, 1, 1});
    // This box spans x 0.65 to 1.15 and z 4.75 to 5.25. A ray along x 0 passes it, but a sphere of
    // radius 0.7 reaches 0.05 into it. The sphere meets the edge when its centre is sqrt(0.49 -
    // 0.4225), about 0.26, short of z 4.75, so after about 4.49.
    auto side = Box("side", {0.9f, 0, 5}, {0.5f, 0.5f, 0.5f});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0.6f}, {0, 0, 1}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.7f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, side);
    EXPECT_GT(hit.distance, 4.0f);
    EXPECT_LT(hit.distance, 5.0f);
}

// A sphere meets a box on a face, an edge or a corner, turned or not; the hit point is on the box
// and the normal points from it to the sphere's centre at contact.
TEST_F(PhysicsQueries, ASphereCastMeetsABoxOnItsFaceEdgeOrCorner) {
    struct Row {
        const char* name;
        float turn; // the box's turn about y, degrees
        Vector3 origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        Vector3 point, normal;
    };
    // At contact the centre is 0.5 from the corner: 0.09 + 0.09 + h * h = 0.25 gives h of about
    // 0.265. Doubling that offset, which is dividing by the radius, makes the unit normal.
    const float corner = std::sqrt(0.25f - 0.18f); // centre over the corner at (0.3, _, 0.3) off it
    const float diagonal = std::sqrt(2.0f);
    // The box spans -1 to 1. On the edge, 0.3 across and 0.4 up make the radius 0.5, so the centre
    // stops at y 1.4 after 3.6. Past the corner, 0.4 both ways is about 0.57 from it, more than
    // the radius. Turned 45 degrees, the box's edge reaches x -1.414 and the centre stops 0.5
    // before that. The last row starts with the sphere already 0.2 into the top face and moves
    // away.
    const Row rows[] = {
        {"a face", 0, {0, 0, -5}, {0, 0, 1}, 10, true, 3.5f, {0, 0, -1}, {0, 0, -1}},
        {"an edge", 0, {1.3f, 5, 0}, {0, -1, 0}, 10, true, 3.6f, {1, 1, 0}, {0.6f, 0.8f, 0}},
        {"a corner",
         0,
         {1.3f, 5, 1.3f},
         {0, -1, 0},
         10,
         true,
         4 - corner,
         {1, 1, 1},
         Vector3(0.3f, corner, 0.3f) * 2.0f},
        {"past a corner", 0, {1.4f, 5, 1.4f}, {0, -1, 0}, 10, false, 0, {}, {}},
        {"a turned box's edge",
         45,
         {-5, 0, 0},
         {1, 0, 0},
         10,
         true,
         4.5f - diagonal,
         {-diagonal, 0, 0},
         {-1, 0, 0}},
        {"short of a face", 0, {0, 0, -5}, {0, 0, 1}, 3, false, 0, {}, {}},
        {"from within reach of a face", 0, {0, 1.3f, 0}, {0, 1, 0}, 10, false, 0, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a world holding its own box alone, so the fixture's reset is run by hand
        // between rows.
        TearDown();
        SetUp();
        auto box = Box("box", {0, 0, 0}, {2, 2, 2});
        box->transform()->SetRotation(Quaternion::Euler(0, row.turn, 0));
        RaycastHit hit;
        ASSERT_EQ(Physics::SphereCast(row.origin, 0.5f, row.direction, hit, row.maxDistance), row.hits);
        if (row.hits) {
            EXPECT_NEAR(hit.distance, row.distance, 1e-3f);
            EXPECT_LT(Vector3::Distance(hit.point, row.point), 1e-3f);
            EXPECT_LT(Vector3::Distance(hit.normal, row.normal), 1e-3f);
            EXPECT_EQ(hit.collider, box);
        }
    }
}

TEST_F(PhysicsQueries, OverlapSphereFindsCollidersTouchingTheSphereOnTheMaskedLayers) {
    Box("inside", {0, 0, 0}, {1, 1, 1});
    // The near face is at 2.2 - 1 = 1.2, inside the radius of 1.5, though the centre is not.
    Box("touching", {2.2f, 0, 0}, {2, 2, 2});
    Box("outside", {5, 0, 0}, {1, 1, 1});
    Box("other layer", {0, 1, 0}, {1, 1, 1}, 9);
    auto trigger = Box("trigger", {0, -1, 0}, {1, 1, 1});
    trigger->SetIsTrigger(true);
    auto names = [](const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> list;
        for (const auto& c : found) {
            list.push_back(c->name());
        }
        // Sorted because these checks are about which colliders are found, not their order.
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f, LayerMask::GetMask(0))),
              (std::vector<std::string>{"inside", "touching"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f, LayerMask::GetMask(0),
                                           QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"inside", "touching", "trigger"}));
    // Without a mask the box on layer 9 counts as well, while the trigger is still left out.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f)),
              (std::vector<std::string>{"inside", "other layer", "touching"}));
}

TEST_F(PhysicsQueries, ClosestPointFollowsTheShapeAndClosestPointOnBoundsTheBox) {
    auto box = Box("turned", {0, 0, 0}, {2, 2, 2});
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    Vector3 onShape = Physics::ClosestPoint({5, 0, 0}, *box);
    // Turned 45 degrees, the box of half size 1 points a vertical edge along x, at sqrt(2). Its
    // world bounds reach equally far there.
    EXPECT_NEAR(onShape.x, std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR(onShape.z, 0.0f, 0.01f);
    Vector3 onBounds = box->ClosestPointOnBounds({5, 0, 0});
    EXPECT_NEAR(onBounds.x, std::sqrt(2.0f), 0.02f);
    Vector3 inside(0.2f, 0.1f, 0);
    // A point inside the shape is its own closest point and comes back unchanged.
    EXPECT_EQ(box->ClosestPoint(inside), inside);
}

TEST_F(PhysicsQueries, AMovedStaticColliderIsFoundWhereItNowIs) {
    auto box = Box("mover", {0, 0, 5}, {1, 1, 1});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->transform()->SetPosition({0, 10, 5});
    // No step runs between the move and this ray, so the query itself must take up the new
    // position.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 0, 1}));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQueries, QueriesSeeCollidersWhereverTheirOwnOrAParentsTransformMovedThem) {
    auto parent = GameObject::Create("parent");
    auto box = Box("box", {0, 0, 5}, {1, 1, 1});
    box->transform()->SetParent(parent->transform());
    // The boxes are met at positive z, so -1 can stand for a miss.
    auto hitZ = [] {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.point.z : -1.0f;
    };
    EXPECT_NEAR(hitZ(), 4.5f, 0.01f);
    parent->transform()->SetPosition({0, 0, 2});
    EXPECT_NEAR(hitZ(), 6.5f, 0.01f);
    box->transform()->SetLocalPosition({0, 0, 1});
    EXPECT_NEAR(hitZ(), 2.5f, 0.01f);
    // The scale stretches both the child's offset and its size: the centre goes to 2 + 1 * 4 = 6
    // and the half depth to 2, so the near face is at 4.
    parent->transform()->SetLocalScale({1, 1, 4}); // a new size is a new shape
    EXPECT_NEAR(hitZ(), 4.0f, 0.01f);
    // Moved and then gone before any query: the world forgets it.
    box->transform()->SetPosition({0, 0, 9});
    Object::DestroyImmediate(box->gameObject());
    EXPECT_EQ(hitZ(), -1.0f);
}

TEST_F(PhysicsQueries, ListQueriesFillTheCallersListAfterClearingIt) {
    Box("a", {0, 0, 3}, {1, 1, 1});
    Box("b", {0, 0, 6}, {1, 1, 1});
    std::vector<RaycastHit> hits(5); // stale entries from an earlier use
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits), 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "a");
    EXPECT_EQ(hits[1].collider->name(), "b");
    // A miss must empty the list too, or the two hits from the call before would look like
    // results.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, -1}, hits), 0);
    EXPECT_TRUE(hits.empty());
    std::vector<Ref<Collider>> found(3);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3}, 0.2f, found), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "a");
}

TEST_F(PhysicsQueries, CastsFromInsideAMeshsBoundsButOutsideItsSurfaceReportIt) {
    // A floor quad with a wall quad standing on its far edge: the bounds hold the space above the
    // floor, which is outside the surface.
    auto mesh = MakeRef<Mesh>("corner");
    mesh->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 3, 5}, {5, 3, 5}};
    // The corner order sets the side a triangle faces: the floor's two face up and the wall's two
    // face -z, over the floor. Reversing it would turn them into back faces for the casts from
    // above.
    mesh->triangles = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
    mesh->RecalculateBounds();
    auto object = GameObject::Create("level");
    auto surface = object->AddComponent<MeshCollider>();
    surface->SetSharedMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, surface);
    EXPECT_NEAR(hit.distance, 1.0f, 0.01f);
    EXPECT_FALSE(Physics::Raycast({0, -1, 0}, {0, 1, 0})) << "a back face";
    ASSERT_TRUE(Physics::SphereCast({0, 2, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, surface);
    // The centre starts 2 above the floor and stops one radius, 0.5, over it.
    EXPECT_NEAR(hit.distance, 1.5f, 0.05f);
}
