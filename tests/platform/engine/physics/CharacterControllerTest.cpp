/*
 * Steps a capsule character through a level of boxes with explicit Move calls, reading position,
 * grounding and collision flags after them. No frames are run: a Move acts on the transform at
 * once, so loops stand in for time. The walking tests place the player slightly above the floor
 * and settle it with a few downward moves before measuring. A resting capsule may hover by its
 * skin width, so heights are compared with that allowance.
 */
#include "platform/engine/physics/CharacterController.h"

#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// A level of boxes: a floor, a 0.25 m step, a 0.6 m ledge, a wall, a 25-degree ramp and a
// 60-degree ramp, and a player capsule (1.7 m, centre 0.85 m up) standing at the origin.
class CharacterControllerTest : public PhysicsFixture {
protected:
    Ref<CharacterController> player;

    void SetUp() override {
        PhysicsFixture::SetUp();
        Box("floor", {0, -0.5f, 0}, {100, 1, 100});
        auto object = GameObject::Create("player");
        // Player and other bodies get separate layers, 8 and 9, so that a ray can select the
        // player and the pair can be set to ignore each other.
        object->SetLayer(8);
        player = object->AddComponent<CharacterController>();
        player->SetHeight(1.7f);
        player->SetRadius(0.4f);
        // Half the height puts the feet at the object's origin, so Position().y reads directly as
        // height above the floor.
        player->SetCenter({0, 0.85f, 0});
        player->SetStepOffset(0.3f);
    }

    void Ramp(const std::string& name, Vector3 foot, float degrees) {
        // A 10 m long slab tilted about x, rising along +z from `foot`.
        auto box = Box(name, {0, 0, 0}, {4, 0.2f, 10});
        float a = degrees * Mathf::Deg2Rad;
        Vector3 along(0, std::sin(a), std::cos(a));
        Vector3 normal(0, std::cos(a), -std::sin(a));
        // `foot` lies on the top face: the centre is half the length (5 m) up the slope and half
        // the thickness (0.1 m) below the surface. At 25 degrees the far end of the top is about
        // 4.2 m up.
        box->transform()->SetPosition(foot + along * 5.0f - normal * 0.1f);
        // The angle is negated because a positive turn about x tips +z downwards.
        box->transform()->SetRotation(Quaternion::Euler(-degrees, 0, 0));
    }

    // One frame of walking: the horizontal motion plus the grounded push-down the movement
    // controller uses (0.75 × 6 m/s × 1/60 s), or gravity in the air.
    CollisionFlags Walk(Vector3 horizontal, int frames = 1) {
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < frames; ++i) {
            // Grounding is read again before each move, so the push follows the latest contact.
            // Flags are overwritten, not merged: the caller gets those of the last move.
            flags = player->Move(horizontal + Vector3(0, player->isGrounded() ? -0.075f : -0.1f, 0));
        }
        return flags;
    }
    Vector3 Position() const { return player->transform()->position(); }
};

} // namespace

TEST_F(CharacterControllerTest, AnIdleCapsulePushedDownStaysGroundedAndExactlyStill) {
    Walk({}, 10); // settle
    ASSERT_TRUE(player->isGrounded());
    Vector3 rest = Position();
    EXPECT_NEAR(rest.y, 0.0f, player->skinWidth() + 1e-3f);
    for (int i = 0; i < 300; ++i) {
        Walk({});
        ASSERT_TRUE(player->isGrounded()) << "frame " << i;
        // Compared exactly on purpose: a tolerance would hide a tiny creep in each frame that adds
        // up over time.
        ASSERT_EQ(Position().x, rest.x);
        ASSERT_EQ(Position().y, rest.y);
        ASSERT_EQ(Position().z, rest.z);
    }
}

TEST_F(CharacterControllerTest, AnIdleCapsuleOnAWalkableRampDoesNotSlideDown) {
    Ramp("ramp", {0, 0, 2}, 25.0f);
    // The surface is 2.5 m high at 2.5 / tan(25°), about 5.36 m, past the foot of the ramp, so the
    // feet start right on the slope.
    player->transform()->SetPosition({0, 2.5f, 2 + 2.5f / std::tan(25.0f * Mathf::Deg2Rad)});
    Walk({}, 30);
    ASSERT_TRUE(player->isGrounded());
    Vector3 rest = Position();
    Walk({}, 120);
    EXPECT_EQ(Position().z, rest.z);
    EXPECT_EQ(Position().y, rest.y);
}

TEST_F(CharacterControllerTest, WalkingClimbsAStepButNotALedgeAndStopsAtAWall) {
    // The step offset of 0.3 lies between the step's 0.25 m and the ledge's 0.6 m. All three
    // obstacles have their front face at z = 2, so one pair of limits serves both blocked rows.
    Box("step", {0, 0.125f, 3}, {4, 0.25f, 2});
    Box("ledge", {6, 0.3f, 3}, {4, 0.6f, 2});
    Box("wall", {-6, 1.5f, 3}, {4, 3, 2});
    struct Row {
        const char* name;
        float x;
        bool passes;
        float topY;
    };
    const Row rows[] = {{"a 0.25 m step is climbed", 0, true, 0.25f},
                        {"a 0.6 m ledge stops the walk", 6, false, 0.0f},
                        {"a wall stops the walk", -6, false, 0.0f}};
    for (const Row& row : rows) {
        player->transform()->SetPosition({row.x, 0.05f, 0});
        Walk({}, 5);
        // Forty moves of 0.1 m could cover 4 m. Stopping at z = 3 leaves a climbing player on the
        // middle of the step, which ends at z = 4.
        for (int i = 0; i < 40 && Position().z < 3.0f; ++i) {
            Walk({0, 0, 0.1f});
        }
        if (row.passes) {
            EXPECT_GE(Position().z, 3.0f) << row.name;
            EXPECT_NEAR(Position().y, row.topY, player->skinWidth() + 0.01f) << row.name;
            EXPECT_TRUE(player->isGrounded()) << row.name;
        } else {
            EXPECT_LT(Position().z, 2.0f - player->radius() + 0.01f) << row.name;
            EXPECT_GT(Position().z, 1.5f - player->radius()) << row.name; // walked up to it
            EXPECT_NEAR(Position().y, 0.0f, player->skinWidth() + 0.01f) << row.name;
        }
    }
}

TEST_F(CharacterControllerTest, WalkingIntoAWallAtAnAngleSlidesAlongIt) {
    Box("wall", {0, 1.5f, 3}, {20, 3, 1});
    player->transform()->SetPosition({0, 0.05f, 0});
    Walk({}, 5);
    // Unhindered, the walk would go 3 m sideways and 6 m forward. The wall's face at z = 2.5 ends
    // the forward part, while x > 2 shows that most of the sideways part survives.
    Walk({0.05f, 0, 0.1f}, 60);
    EXPECT_LT(Position().z, 2.5f - player->radius() + 0.01f);
    EXPECT_GT(Position().x, 2.0f);
    EXPECT_TRUE(HasFlag(player->collisionFlags(), CollisionFlags::Sides));
}

TEST_F(CharacterControllerTest, AWalkableRampIsClimbedAndASteepOneIsAWall) {
    Ramp("gentle", {-5, 0, 2}, 25.0f);
    Ramp("steep", {5, 0, 2}, 60.0f);
    player->transform()->SetPosition({-5, 0.05f, 0});
    Walk({}, 5);
    // 4.8 m of walking leaves about 2.8 m past the ramp's foot, a rise near 1.3 m at 25 degrees,
    // so 1 m is a fair lower bound.
    Walk({0, 0, 0.08f}, 60);
    EXPECT_GT(Position().y, 1.0f);
    EXPECT_TRUE(player->isGrounded());
    player->transform()->SetPosition({5, 0.05f, 0});
    Walk({}, 5);
    Walk({0, 0, 0.08f}, 60);
    EXPECT_LT(Position().y, 0.35f);
    EXPECT_LT(Position().z, 2.6f);
}

TEST_F(CharacterControllerTest, AJumpRisesLandsAndHitsACeilingOnTheWay) {
    Walk({}, 5);
    float vy = 8.0f;
    bool left = false;
    for (int i = 0; i < 120; ++i) {
        // Starting at 8 m/s and losing 20 m/s each second, the jump peaks after about 0.4 s and
        // lands near frame 48, well within the 120 allowed.
        vy -= 20.0f / 60.0f;
        player->Move({0, vy / 60.0f, 0});
        left = left || !player->isGrounded();
        // The speed check keeps a ground contact reported while still rising from ending the jump
        // early.
        if (player->isGrounded() && vy < 0) {
            break;
        }
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(Position().y, 0.0f, player->skinWidth() + 0.01f);

    Box("ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});
    CollisionFlags flags = CollisionFlags::None;
    for (int i = 0; i < 10; ++i) {
        // Merged over the ten moves, since each Move returns only its own flags. The ceiling's
        // underside is at 2.4 m, 0.7 m above the head, and the moves ask for 1 m, so contact is
        // certain to be sought.
        flags = flags | player->Move({0, 0.1f, 0});
    }
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_LT(Position().y + 1.7f, 2.4f);
}

TEST_F(CharacterControllerTest, HeightAndCentreChangeEveryFrameAndCrouchingFitsUnderALowBeam) {
    Box("beam", {0, 1.6f, 3}, {4, 0.6f, 1}); // underside at 1.3 m
    player->transform()->SetPosition({0, 0.05f, 0});
    Walk({}, 5);
    for (int i = 0; i < 40; ++i) {
        // Height alternates each frame until z = 1.5, then stays at 1.0 m, well before the beam
        // that spans z = 2.5 to 3.5.
        bool crouch = i % 2 == 0 || Position().z > 1.5f;
        player->SetHeight(crouch ? 1.0f : 1.7f);
        // The centre stays at half the height, so resizing leaves the feet in place; otherwise
        // they would lift off or sink into the floor.
        player->SetCenter({0, crouch ? 0.5f : 0.85f, 0});
        Walk({0, 0, 0.1f});
        ASSERT_TRUE(player->isGrounded()) << "frame " << i;
    }
    EXPECT_GT(Position().z, 3.5f); // passed under the beam crouched
    RaycastHit hit;
    // The ray starts 3 m behind the player at 0.5 m up, a height inside both the crouched and the
    // standing capsule.
    ASSERT_TRUE(
        Physics::Raycast(Position() + Vector3(0, 0.5f, -3), {0, 0, 1}, hit, 10, LayerMask::GetMask(8)));
    EXPECT_EQ(hit.collider, player); // rays hit the controller where it now is
}

TEST_F(CharacterControllerTest, AnotherBodysCapsuleStopsAMoveIntoItAndLetsOverlappingBodiesOnlyPart) {
    struct Row {
        const char* name;
        Vector3 other;  // the other body's feet
        Vector3 start;  // the player's feet
        Vector3 motion; // one move
        Vector3 reached;
    };
    // Capsules of radius 0.4 meet with centres 0.8 apart; a move stops skinWidth (0.08) short.
    // Standing players are skinWidth above the floor.
    const Vector3 floor(0, 0.08f, 0);
    // For the first row, 2 - 0.8 - 0.08 = 1.12. Landing on the head gives 1.7 + 0.08 = 1.78.
    // Overlapping pairs are judged by direction: a move that brings the bodies closer is refused
    // whole, and others run their full length.
    const Row rows[] = {
        {"walking into it stops a skin short", {2, 0, 0}, floor, {2, 0, 0}, {1.12f, 0.08f, 0}},
        {"walking past it is free", {2, 0, 1}, floor, {3, 0, 0}, {3, 0.08f, 0}},
        {"overlapping, a move deeper is blocked", {0.6f, 0, 0}, floor, {0.3f, 0, 0}, floor},
        {"overlapping, a move away is free", {0.6f, 0, 0}, floor, {-0.3f, 0, 0}, {-0.3f, 0.08f, 0}},
        {"overlapping, a move along it is free", {0.6f, 0, 0}, floor, {0, 0, 0.3f}, {0, 0.08f, 0.3f}},
        {"on one vertical line, bodies can part", {0, 0, 0}, floor, {0.3f, 0, 0}, {0.3f, 0.08f, 0}},
        {"falling onto its head lands a skin above it", {0, 0, 0}, {0, 2.5f, 0}, {0, -1, 0}, {0, 1.78f, 0}},
    };
    for (const Row& row : rows) {
        auto other = GameObject::Create("other");
        other->SetLayer(9);
        other->transform()->SetPosition(row.other);
        auto capsule = other->AddComponent<CharacterController>();
        capsule->SetHeight(1.7f);
        capsule->SetRadius(0.4f);
        capsule->SetCenter({0, 0.85f, 0});
        player->transform()->SetPosition(row.start);
        // A single move without settling, so the end point comes from this motion alone.
        player->Move(row.motion);
        EXPECT_NEAR(Position().x, row.reached.x, 0.01f) << row.name;
        EXPECT_NEAR(Position().y, row.reached.y, 0.01f) << row.name;
        EXPECT_NEAR(Position().z, row.reached.z, 0.01f) << row.name;
        Object::DestroyImmediate(other);
    }
}

TEST_F(CharacterControllerTest, BodiesOnLayersThatDoNotCollideWalkThroughEachOther) {
    auto other = GameObject::Create("other");
    other->SetLayer(9);
    other->transform()->SetPosition({1, 0, 0});
    other->AddComponent<CharacterController>();
    player->transform()->SetPosition({0, 0.08f, 0});
    Physics::IgnoreLayerCollision(8, 9);
    player->Move({2, 0, 0});
    // Restored for the move below, which needs the bodies to collide again.
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_NEAR(Position().x, 2.0f, 1e-4f);
    player->Move({-2, 0, 0});
    // The 0.1 m gap may shrink to the 0.08 m skin, which leaves 0.02 m of travel: 2 - 0.02 = 1.98.
    EXPECT_NEAR(Position().x, 1.98f, 0.01f); // 0.1 m apart, inside the skin: blocked at once
}

TEST_F(CharacterControllerTest, CollidersBesideTheMoverOnItsOwnObjectNeverBlockIt) {
    // A hit capsule taller and wider than the mover, as a player rig carries.
    auto hitCapsule = player->gameObject()->AddComponent<CapsuleCollider>();
    // This capsule encloses the mover, so if it counted as an obstacle it would be in the way in
    // each direction.
    hitCapsule->SetRadius(0.5f);
    hitCapsule->SetHeight(1.9f);
    hitCapsule->SetCenter({0, 0.95f, 0});
    Walk({}, 10);
    for (Vector3 direction : {Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, -1)}) {
        Vector3 start = Position();
        // Ten moves of a tenth add up to the direction vector itself, so the distance moved can be
        // compared with it directly.
        Walk(direction * 0.1f, 10);
        Vector3 moved = Position() - start;
        EXPECT_NEAR(moved.x, direction.x, 1e-3f);
        EXPECT_NEAR(moved.z, direction.z, 1e-3f);
    }
}
