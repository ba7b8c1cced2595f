/*
 * Steps the physics world in 0.02 s ticks and checks how bodies move and which contact callbacks
 * their objects receive. One fixture makes single bodies for forces, sleep and transform
 * write-back; another sets a trigger zone in a character's path; a third tries trigger shapes
 * against small kinematic hit boxes. ContactRecorder components log the callbacks as text, so
 * tests compare counts or whole sequences. Moves and changes made between steps turn into enter,
 * stay and exit calls in the next step, so a test has to step before it reads the log.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactRecorder;
using physics_test::PhysicsFixture;

namespace {

class PhysicsStep : public PhysicsFixture {
protected:
    // A dynamic 1 m box body of `mass` at `position`, with gravity off unless asked.
    Ref<Rigidbody> Body(const std::string& name, Vector3 position, float mass = 1.0f, bool gravity = false) {
        auto box = Box(name, position, {1, 1, 1});
        auto body = box->gameObject()->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(gravity);
        return body;
    }
};

} // namespace

TEST_F(PhysicsStep, AddForceReadsItsVectorByMode) {
    struct Row {
        const char* name;
        ForceMode mode;
        float expectedSpeed; // after one 0.02 s step, mass 2, a push of 10
    };
    // For the push of 10 on mass 2 these come to 0.1, 0.2, 5 and 10 m/s: the first two modes are
    // scaled by the 0.02 s step, and the first and third divided by the mass.
    const Row rows[] = {
        {"force: newtons over the step", ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {"acceleration: mass ignored", ForceMode::Acceleration, 10.0f * 0.02f},
        {"impulse: newton-seconds at once", ForceMode::Impulse, 10.0f / 2.0f},
        {"velocity change: metres per second at once", ForceMode::VelocityChange, 10.0f},
    };
    for (const Row& row : rows) {
        auto body = Body(row.name, {0, 0, 0}, 2.0f);
        body->AddForce({10, 0, 0}, row.mode);
        Step();
        EXPECT_NEAR(body->velocity().x, row.expectedSpeed, 1e-3f) << row.name;
        // The next row's body starts at the same place, so this one must go or the two would
        // collide.
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(PhysicsStep, AnExplosionPushesBodiesAwayWithFalloffAndNothingBeyondItsRadius) {
    auto left = Body("left", {-2, 0, 0});
    auto right = Body("right", {4, 0, 0});
    auto far = Body("far", {20, 0, 0});
    for (const auto& body : {left, right, far}) {
        body->AddExplosionForce(100.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    }
    // The velocity is read before any step, since an impulse acts at once. With mass 1, 100 * (1 -
    // 2/10) is 80, and the body 4 m away gets 100 * (1 - 4/10) = 60.
    EXPECT_NEAR(left->velocity().x, -80.0f, 0.5f); // 1 - 2/10 of the force, away from the centre
    EXPECT_NEAR(right->velocity().x, 60.0f, 0.5f);
    EXPECT_EQ(far->velocity(), Vector3::zero());
    Step(5);
    EXPECT_LT(left->transform()->position().x, -2.5f);
    EXPECT_GT(right->transform()->position().x, 4.5f);
    auto lifted = Body("lifted", {0, 0, 3});
    // Radius 0, then an upward shift of 3. The push comes from (0, -3, 0) towards (0, 0, 3), so
    // its y and z parts are equal.
    lifted->AddExplosionForce(10.0f, {0, 0, 0}, 0.0f, 3.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(lifted->velocity().y, lifted->velocity().z, 1e-3f); // from 3 m below: 45 degrees up
    EXPECT_NEAR(lifted->velocity().magnitude(), 10.0f, 1e-3f);      // radius 0: no fall-off
}

TEST_F(PhysicsStep, ABodyFallsOntoTheFloorAndItsTransformFollows) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto body = Body("crate", {0, 3, 0}, 1.0f, true);
    auto recorder = body->gameObject()->AddComponent<ContactRecorder>();
    Step(150);
    // The floor's top is at y 0, so a resting 1 m box has its centre at 0.5.
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
    // One Enter for the whole landing: the steps in which the crate rests on the floor must not
    // add more.
    EXPECT_EQ(recorder->Count("CollisionEnter floor"), 1);
    // 8 m/s upwards for 0.2 s lifts the crate over a metre, well clear of the floor, so the
    // contact has to end.
    body->AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_EQ(recorder->Count("CollisionExit floor"), 1);
}

TEST_F(PhysicsStep, KinematicBodiesIgnoreForcesAndMoveWhereTold) {
    auto body = Body("platform", {0, 0, 0});
    body->SetIsKinematic(true);
    // One push is given before the step that carries out the move and one after it, so a force
    // kept back for a later step would show as well.
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    body->MovePosition({1, 2, 3});
    EXPECT_EQ(body->transform()->position(), Vector3(0, 0, 0)); // applied in the step
    Step();
    EXPECT_EQ(body->transform()->position(), Vector3(1, 2, 3));
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Step(3);
    EXPECT_EQ(body->transform()->position(), Vector3(1, 2, 3)); // neither the pushes nor gravity moved it
}

TEST_F(PhysicsStep, ASleepingBodyStaysPutUntilWoken) {
    auto body = Body("sleeper", {0, 5, 0}, 1.0f, true);
    body->SetVelocity({3, 0, 0});
    // The body has both a speed and gravity when it is put to sleep, so standing still for 10
    // steps is due to the sleep and not to a lack of anything to move it.
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Step(10);
    EXPECT_EQ(body->transform()->position(), Vector3(0, 5, 0));
    body->WakeUp();
    Step(10);
    EXPECT_LT(body->transform()->position().y, 5.0f);
}

TEST_F(PhysicsStep, OnlyAnAwakeBodyThatMovedHasItsTransformWrittenBack) {
    auto still = Body("still", {0, 5, 0});
    auto mover = Body("mover", {5, 5, 0});
    mover->SetVelocity({1, 0, 0});
    Step(1);
    ASSERT_FALSE(still->IsSleeping()); // awake, yet nothing moves it
    // The versions are read after a first step, so whatever that step writes is not counted. They
    // are compared for change alone, not for a particular value.
    const uint64_t stillVersion = still->transform()->changeVersion();
    const uint64_t moverVersion = mover->transform()->changeVersion();
    Step(5);
    EXPECT_EQ(still->transform()->changeVersion(), stillVersion);
    EXPECT_NE(mover->transform()->changeVersion(), moverVersion);
    EXPECT_GT(mover->transform()->position().x, 5.0f);
}

// A trigger zone on layer 0, spanning z 4 to 6, and a character on layer 8 that starts at z 0 and
// walks towards it. Both carry a recorder, so a test can check the two sides of a contact
// separately.
class PhysicsTriggers : public PhysicsStep {
protected:
    Ref<BoxCollider> zone;
    Ref<ContactRecorder> zoneCalls;
    Ref<CharacterController> walker;
    Ref<ContactRecorder> walkerCalls;

    void SetUp() override {
        // The base resets the engine, so it has to run before the zone and the walker are made.
        PhysicsStep::SetUp();
        zone = Box("pickup", {0, 1, 5}, {2, 2, 2});
        zone->SetIsTrigger(true);
        zoneCalls = zone->gameObject()->AddComponent<ContactRecorder>();
        auto object = GameObject::Create("player");
        object->SetLayer(8);
        object->transform()->SetPosition({0, 0, 0});
        walker = object->AddComponent<CharacterController>();
        walker->SetCenter({0, 1, 0});
        walkerCalls = object->AddComponent<ContactRecorder>();
    }
    // Walks the controller along z in 0.1 m moves, one physics step after each.
    void Walk(int moves) {
        for (int i = 0; i < moves; ++i) {
            walker->Move({0, 0, 0.1f});
            // Contacts are worked out in the step, so stepping after every move lets the zone see
            // the walker at each 0.1 m.
            Step();
        }
    }
};

TEST_F(PhysicsTriggers, AMoverThroughATriggerRaisesEnterAndExitOnceOnBothSides) {
    // 100 moves end near z 10, past the zone's far face at 6. Crossing 2 m in 0.1 m moves takes at
    // least 20 steps, so more than 10 Stay calls are certain to be due.
    Walk(100);
    EXPECT_EQ(zoneCalls->Count("Enter player"), 1);
    EXPECT_EQ(zoneCalls->Count("Exit player"), 1);
    EXPECT_EQ(walkerCalls->Count("Enter pickup"), 1);
    EXPECT_EQ(walkerCalls->Count("Exit pickup"), 1);
    EXPECT_GT(zoneCalls->Count("Stay player"), 10);
    EXPECT_EQ(zoneCalls->calls.front(), "Enter player");
    EXPECT_EQ(zoneCalls->calls.back(), "Exit player");
    EXPECT_GT(walker->transform()->position().z, 9.0f); // a trigger does not block
}

TEST_F(PhysicsTriggers, StaticCollidersTouchingATriggerRaiseNothing) {
    // The floor's top and the zone's bottom are both at y 0, so they touch, but neither has a
    // body. The walker stands too far off to add a call of its own.
    Box("floor", {0, -0.5f, 5}, {10, 1, 10});
    Step(5);
    EXPECT_TRUE(zoneCalls->calls.empty());
}

TEST_F(PhysicsTriggers, IgnoredLayerPairsRaiseNothing) {
    Physics::IgnoreLayerCollision(0, 8);
    Walk(100);
    // The layer rule is set on Physics, not on this test's objects, so it is lifted again.
    Physics::IgnoreLayerCollision(0, 8, false);
    EXPECT_TRUE(zoneCalls->calls.empty());
    EXPECT_TRUE(walkerCalls->calls.empty());
}

// An ignored pair is never made: the controller walks through the pick-up unheard and through a
// wall unblocked; the ignore outlasts the walker's object going inactive, and lifting it brings
// the pair back.
TEST_F(PhysicsTriggers, IgnoredColliderPairsRaiseNothingAndBlockNothingUntilLifted) {
    // The wall spans z 2.75 to 3.25, across the way to the zone. Reaching z 4.5 below therefore
    // shows that it did not block.
    auto wall = Box("wall", {0, 1, 3}, {4, 2, 0.5f});
    Physics::IgnoreCollision(*walker, *zone);
    Physics::IgnoreCollision(*wall, *walker);
    // Asked the other way round from the call that set it, since an ignore holds for the pair
    // whichever collider is named first.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*zone, *walker));
    walker->gameObject()->SetActive(false);
    walker->gameObject()->SetActive(true);
    Walk(50);
    EXPECT_GT(walker->transform()->position().z, 4.5f);
    EXPECT_TRUE(zoneCalls->calls.empty());
    EXPECT_TRUE(walkerCalls->calls.empty());
    Physics::IgnoreCollision(*zone, *walker, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*walker, *zone));
    // The walker stands in the zone without moving, so this Enter comes from lifting the ignore
    // alone. Ignoring the pair again while it touches ends it with an Exit.
    Step();
    EXPECT_EQ(zoneCalls->calls, (std::vector<std::string>{"Enter player"}));
    Physics::IgnoreCollision(*zone, *walker);
    Step();
    EXPECT_EQ(zoneCalls->calls, (std::vector<std::string>{"Enter player", "Exit player"}));
}

TEST_F(PhysicsTriggers, AColliderThatLeavesTheWorldInsideATriggerIsReportedAsExitedToTheOtherSide) {
    // 50 moves of 0.1 m put the walker at about z 5, the middle of the zone.
    Walk(50);
    ASSERT_EQ(zoneCalls->Count("Enter player"), 1);
    walker->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(zoneCalls->Count("Exit player"), 1);
    EXPECT_EQ(walkerCalls->Count("Exit pickup"), 0); // an inactive object hears nothing
    walker->gameObject()->SetActive(true);
    Step();
    // Coming back while still inside the zone is a new contact, so it is a second Enter and not a
    // Stay.
    EXPECT_EQ(zoneCalls->Count("Enter player"), 2);
}

TEST_F(PhysicsTriggers, ACallbackThatDestroysItsOwnObjectEndsThePairQuietly) {
    // Destroys the zone from inside the world's own reporting, so the pair loses one collider
    // while its callbacks are being made.
    struct Taker : Behaviour {
        void OnTriggerEnter(Collider&) override { Object::DestroyImmediate(gameObject()); }
    };
    zone->gameObject()->AddComponent<Taker>();
    Walk(60);
    EXPECT_EQ(walkerCalls->Count("Enter pickup"), 1);
    // The walker still gets its Exit although the zone is gone. The zone's recorder went with its
    // object, so it is not asked.
    EXPECT_EQ(walkerCalls->Count("Exit pickup"), 1);
    // The walker's own collider is the one left.
    EXPECT_EQ(PhysicsWorld::Instance().colliderCount(), 1u);
}

// Movers placed by their transforms jump in and out. Bullet drops a pair that no longer overlaps
// only now and then and keeps a contact point that was left along its normal, so a trigger must
// not trust points kept from an earlier step: a box gate (one convex pair) and a mesh gate (its
// triangles share one manifold) alike.
TEST_F(PhysicsTriggers, EachMoverPlacedOutOfATriggerIsReportedAsExitedWhateverCameAndWentMeanwhile) {
    auto mover = [this](const char* name, Vector3 at) {
        auto object = GameObject::Create(name);
        object->SetLayer(8);
        object->transform()->SetPosition(at);
        auto capsule = object->AddComponent<CharacterController>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        return object;
    };
    // Jumps by transform instead of Move, so the capsule goes from clear of the gate to inside it
    // with no path between. The gate at x 20 and the waiting places at x 30 keep clear of the zone
    // and walker made in SetUp.
    auto place = [](const Ref<GameObject>& object, Vector3 at) {
        object->transform()->SetPosition(at);
        Step(2);
    };
    // A 2 x 1 x 2 m mesh slab the capsules poke through (inside a closed mesh nothing touches).
    auto meshGate = [] {
        auto object = GameObject::Create("gate");
        object->transform()->SetPosition({20, 1, 0});
        object->transform()->SetLocalScale({2, 1, 2});
        auto mesh = object->AddComponent<MeshCollider>();
        mesh->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
        return Ref<Collider>(mesh);
    };
    for (const bool mesh : {false, true}) {
        SCOPED_TRACE(mesh ? "mesh gate" : "box gate");
        // The movers join before the trigger, as a player and his limbs do before a pick-up drops.
        auto first = mover("first", {30, 0, 0});
        auto second = mover("second", {30, 0, 3});
        Ref<Collider> gate = mesh ? meshGate() : Ref<Collider>(Box("gate", {20, 1, 0}, {2, 2, 2}));
        gate->SetIsTrigger(true);
        auto gateCalls = gate->gameObject()->AddComponent<ContactRecorder>();
        // Both movers are put in the same spot and the second leaves while the first is still
        // inside. Its Exit must come though the gate still has a live contact, and it must not end
        // the first one's.
        place(first, {20, 0, 0});
        place(second, {20, 0, 0});
        place(second, {30, 0, 3});
        place(first, {30, 0, 0});
        Step(5);
        EXPECT_EQ(gateCalls->Count("Enter first"), 1);
        EXPECT_EQ(gateCalls->Count("Exit first"), 1);
        EXPECT_EQ(gateCalls->Count("Exit second"), 1);
        EXPECT_EQ(gateCalls->calls.back(), "Exit first");
        place(first, {20, 0, 0}); // and back in
        EXPECT_EQ(gateCalls->Count("Enter first"), 2);
        // The next pass uses the same names and places, so these objects are removed and a step is
        // run before the other gate is built.
        for (const Ref<GameObject>& object : {first, second, gate->gameObject()}) {
            Object::DestroyImmediate(object);
        }
        Step();
    }
}

// A trigger touches what its shape overlaps or comes within 5 mm of, whatever the two shapes are
// and however deep one sits in the other; hit boxes are kinematic bodies of one box each.
class PhysicsTriggerShapes : public PhysicsStep {
protected:
    enum class Shape { Box, Sphere, Capsule };
    // The size is an edge length for a box and a radius for a sphere or capsule; the capsule is 2
    // m high whatever its radius.
    Ref<GameObject> Trigger(Shape shape, float size) {
        auto object = GameObject::Create("zone");
        if (shape == Shape::Box) {
            object->AddComponent<BoxCollider>()->SetSize({size, size, size});
        } else if (shape == Shape::Sphere) {
            object->AddComponent<SphereCollider>()->SetRadius(size);
        } else {
            auto capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetRadius(size);
            capsule->SetHeight(2.0f);
        }
        object->GetComponent<Collider>()->SetIsTrigger(true);
        return object;
    }
    // A 0.4 m hit box at `position`, on a kinematic body.
    Ref<GameObject> HitBox(Vector3 position) {
        auto limb = Box("limb", position, {0.4f, 0.4f, 0.4f}, 15);
        limb->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return limb->gameObject();
    }
};

TEST_F(PhysicsTriggerShapes, ATriggerTouchesWhatItsShapeOverlapsOrNearlyTouches) {
    struct Row {
        const char* name;
        Shape shape;
        float size;
        // Against the sphere, the limb at 0.65 reaches in to 0.45, inside the radius of 0.5, while
        // at 0.72 it stops at 0.52. On the diagonal its nearest corner is (0.4, 0.4, 0.4), about
        // 0.69 from the centre: the bounding boxes overlap but the shapes do not. The capsule's
        // top is at y 1 and the limb over it begins at 1.02.
        Vector3 limb;
        bool touches;
        // A 45 degree turn about y points an edge of the limb at the box's face, so it reaches
        // 0.2828 instead of 0.2; the same turn about z lays the limb's face against the box's
        // edge.
        float limbTurnY = 0.0f, limbTurnZ = 0.0f; // degrees
    };
    // The 2 m box has its face at x 1, so an unturned limb touches it at 1.2 and an edge-on one at
    // 1.2828; the rows add 2 mm or 2 cm to these. For the box's edge, 1.1428 both ways is 1.616
    // along the diagonal; less the 0.2 half size and the edge's own 1.414, that leaves about 2 mm.
    const Row rows[] = {
        {"a hit box wholly inside a box", Shape::Box, 4.0f, {0.3f, 0, 0}, true},
        {"a hit box through a box's face", Shape::Box, 2.0f, {1.1f, 0, 0}, true},
        {"a hit box 2 mm off a box's face", Shape::Box, 2.0f, {1.202f, 0, 0}, true},
        {"a hit box 2 cm off a box's face", Shape::Box, 2.0f, {1.22f, 0, 0}, false},
        {"a turned hit box's edge 2 mm off a box's face", Shape::Box, 2.0f, {1.2848f, 0, 0}, true, 45},
        {"a turned hit box's edge 2 cm off a box's face", Shape::Box, 2.0f, {1.3028f, 0, 0}, false, 45},
        {"a turned hit box's face 2 mm off a box's edge",
         Shape::Box,
         2.0f,
         {1.1428f, 1.1428f, 0},
         true,
         0,
         45},
        {"a turned hit box's face 2 cm off a box's edge",
         Shape::Box,
         2.0f,
         {1.1556f, 1.1556f, 0},
         false,
         0,
         45},
        {"a hit box at a sphere's centre", Shape::Sphere, 0.5f, {0, 0, 0}, true},
        {"a hit box through a sphere", Shape::Sphere, 0.5f, {0.65f, 0, 0}, true},
        {"a hit box 2 cm off a sphere", Shape::Sphere, 0.5f, {0.72f, 0, 0}, false},
        {"a hit box off a sphere's diagonal", Shape::Sphere, 0.5f, {0.6f, 0.6f, 0.6f}, false},
        {"a hit box through a capsule's side", Shape::Capsule, 0.3f, {0.45f, 0.5f, 0}, true},
        {"a hit box 2 cm over a capsule's top", Shape::Capsule, 0.3f, {0, 1.22f, 0}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        auto zone = Trigger(row.shape, row.size);
        auto zoneCalls = zone->AddComponent<ContactRecorder>();
        auto limb = HitBox(row.limb);
        // Turned before the first step, so no contact is reported for the unturned pose.
        limb->transform()->SetRotation(Quaternion::Euler(0, row.limbTurnY, row.limbTurnZ));
        auto limbCalls = limb->AddComponent<ContactRecorder>();
        Step(3);
        EXPECT_EQ(zoneCalls->Count("Enter limb"), row.touches ? 1 : 0);
        // Of the three steps, the first reports Enter and the other two Stay.
        EXPECT_EQ(zoneCalls->Count("Stay limb"), row.touches ? 2 : 0);
        EXPECT_EQ(limbCalls->Count("Enter zone"), row.touches ? 1 : 0);
    }
}

TEST_F(PhysicsTriggerShapes, AHitBoxMovedOutOfATriggerExitsAndItsBodyBoundsFollowIt) {
    auto zone = Trigger(Shape::Box, 2.0f);
    auto zoneCalls = zone->AddComponent<ContactRecorder>();
    auto limb = HitBox({0.5f, 0, 0});
    Step();
    // The body is kinematic, yet it is moved here by its transform and not by MovePosition; the
    // step must still carry the collider along.
    limb->transform()->SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(zoneCalls->calls, (std::vector<std::string>{"Enter limb", "Exit limb"}));
    const Bounds bounds = limb->GetComponent<Collider>()->bounds();
    EXPECT_NEAR(bounds.center.x, 3.0f, 1e-4f);
    // Extents are half sizes: 0.2 for a 0.4 m box.
    EXPECT_NEAR(bounds.extents.x, 0.2f, 1e-4f);
}

// A body of several colliders: its trigger child hears what touches it, its solid child (which
// meets only static colliders) hears nothing.
TEST_F(PhysicsTriggerShapes, ABodysTriggerChildHearsWhatTouchesItAndItsSolidChildDoesNot) {
    auto body = GameObject::Create("body");
    body->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    auto sensor = body->AddComponent<SphereCollider>();
    sensor->SetCenter({3, 0, 0});
    sensor->SetRadius(0.5f);
    sensor->SetIsTrigger(true);
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto calls = body->AddComponent<ContactRecorder>();
    // The sensor reaches x 3.5 and this box begins at 3.4, so they overlap by 0.1. The box below
    // overlaps the solid child in the same way, and the one recorder would hear both, so comparing
    // the whole list proves that the solid child's contact stays silent.
    Box("near the sensor", {3.6f, 0, 0}, {0.4f, 0.4f, 0.4f});
    Box("near the box", {0.3f, 0, 0}, {0.4f, 0.4f, 0.4f});
    Step(2);
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"Enter near the sensor", "Stay near the sensor"}));
}

// A body of two trigger children inside a zone: ignoring one child leaves the other's pair.
TEST_F(PhysicsTriggerShapes, IgnoringOneChildOfABodyLeavesItsOtherChildsPairs) {
    auto zone = Trigger(Shape::Box, 10.0f);
    auto zoneCalls = zone->AddComponent<ContactRecorder>();
    auto body = GameObject::Create("body");
    auto core = body->AddComponent<BoxCollider>();
    core->SetIsTrigger(true);
    auto sensor = body->AddComponent<SphereCollider>();
    // Moved 2 m aside, the sensor is still well inside the zone, which reaches 5 m each way, so
    // both children overlap it at once.
    sensor->SetCenter({2, 0, 0});
    sensor->SetIsTrigger(true);
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Physics::IgnoreCollision(*sensor, *zone->GetComponent<Collider>());
    Step();
    // Both children are reported under the object's name, so this Enter is from the core, whose
    // pair is the one not ignored. Ignoring that one as well leaves no pair, and the Exit follows.
    EXPECT_EQ(zoneCalls->calls, (std::vector<std::string>{"Enter body"}));
    Physics::IgnoreCollision(*core, *zone->GetComponent<Collider>());
    Step();
    EXPECT_EQ(zoneCalls->calls, (std::vector<std::string>{"Enter body", "Exit body"}));
}

// Only types that override a contact callback (or whose base does) are told of contacts.
TEST_F(PhysicsTriggerShapes, BehavioursHearTheContactCallbacksTheyOrTheirBasesOverride) {
    // Overrides nothing itself, so it hears contacts through its base's callbacks. ExitOnly has no
    // Enter callback and must still be told of the exit.
    struct Subclass : ContactRecorder {};
    struct ExitOnly : Behaviour {
        int exits = 0;
        void OnTriggerExit(Collider&) override { ++exits; }
    };
    auto zone = Trigger(Shape::Box, 2.0f);
    auto inherited = zone->AddComponent<Subclass>();
    auto exitOnly = zone->AddComponent<ExitOnly>();
    auto limb = HitBox({0, 0, 0});
    Step();
    limb->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(inherited->calls, (std::vector<std::string>{"Enter limb", "Exit limb"}));
    EXPECT_EQ(exitOnly->exits, 1);
}
