/*
 * Mirrors the engine's colliders and rigidbodies into a Bullet world and carries each step's
 * result back to their transforms. Changes to components mostly just mark a proxy dirty or queue
 * it as moved; Sync later rebuilds dirty colliders, then dirty bodies, then applies queued poses,
 * then joints, an order that matters because rebuilding a collider can dirty its body. Step runs
 * Sync, requested moves and drag, the simulation, the write-back, and last the pair callbacks.
 * Transform change versions tell a pose Bullet already holds from one it has yet to be given. The
 * ignore tables for layers and collider pairs live here too, with the lookups from a Bullet object
 * back to its colliders.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <span>

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsBullet.h"
#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

constexpr float DefaultFriction = 0.6f;
constexpr std::size_t ReservedBodyColliders = 4; // room for a body's usual colliders
constexpr std::size_t ReservedPairContacts = 16; // room for the contacts of a pair's manifolds
constexpr std::size_t ReservedReceivers = 32;    // room for the components of an object told of a contact

GameObject* OwnerOf(const Collider& collider) {
    return collider.gameObject().get();
}

} // namespace

// Returns a reference to the pointer itself, so Instance can fill it in while RunFixedStep can
// look without making a world.
PhysicsWorld*& PhysicsWorld::Made() {
    static PhysicsWorld* instance = nullptr;
    return instance;
}

PhysicsWorld& PhysicsWorld::Instance() {
    // Kept to the end of the process: colliders destroyed at exit still find it.
    PhysicsWorld*& instance = Made();
    if (instance == nullptr) {
        instance = new PhysicsWorld();
    }
    return *instance;
}

// Steps a world only if Instance has made one already; with none there is nothing to simulate.
void PhysicsWorld::RunFixedStep() {
    if (PhysicsWorld* world = Made()) {
        world->Step(Time::fixedDeltaTime());
    }
}

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>(this)) {
    collision.contacts.reserve(ReservedPairContacts);
    receivers.reserve(ReservedReceivers);
}

// Each Remove erases its entry from the list, which is what ends these loops. Colliders go first,
// so each leaves its body's children and no body removed afterwards has a collider to turn static
// again.
PhysicsWorld::~PhysicsWorld() {
    while (!colliders.empty()) {
        Remove(*colliders.back());
    }
    while (!bodies.empty()) {
        Remove(*bodies.back());
    }
}

// membership

void PhysicsWorld::Add(Collider& collider) {
    // The proxy outlives Remove, so a collider added again reuses it. Nothing enters Bullet here:
    // the dirty mark leaves that to the next Sync.
    if (!collider.proxy) {
        collider.proxy = std::make_unique<Collider::Proxy>();
    }
    if (collider.proxy->registered) {
        return;
    }
    Collider::Proxy& p = *collider.proxy;
    p.registered = true;
    p.watch.world = this;
    p.watch.owner = &collider;
    p.watch.Watch(collider.owner().transformRef());
    colliders.push_back(&collider);
    // Reserving the capacity, not the size, means these lists grow only when the collider list
    // itself does.
    movedColliders.reserve(colliders.capacity()); // room for all to move in one frame
    rebuilding.reserve(colliders.capacity());     // and to be rebuilt in one sync
    overlapping.reserve(colliders.capacity());    // and to be reached by one overlap query
    MarkDirty(collider);
}

// Takes the collider out of Bullet, the move queue, the member list and the touching pairs, each
// of which could otherwise still lead to it. Does nothing for a collider that is not registered.
void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.proxy || !collider.proxy->registered) {
        return;
    }
    DetachCollider(collider);
    Collider::Proxy& p = *collider.proxy;
    p.registered = false;
    p.watch.Unwatch();
    // The queue holds raw pointers that SyncPoses follows. The flag is set exactly while the
    // collider is in the queue, so the find cannot come back empty.
    if (p.queued) {
        p.queued = false;
        movedColliders.erase(std::find(movedColliders.begin(), movedColliders.end(), &collider));
    }
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
    auto ends = [&collider](const Pair& pair) {
        return pair.a.get() == &collider || pair.b.get() == &collider;
    };
    // Pairs with this collider are handed to departed, contacts included, before they are erased.
    // The contact array itself is not compacted, so firstContact stays right for the pairs that
    // remain.
    for (const Pair& pair : touching.pairs) {
        if (ends(pair)) {
            departed.Add(pair, touching.contacts.data() + pair.firstContact, pair.contactCount);
        }
    }
    touching.pairs.erase(std::remove_if(touching.pairs.begin(), touching.pairs.end(), ends),
                         touching.pairs.end());
}

// The flag allows one entry per collider however often its transform changes, which keeps the
// queue within the room reserved in Add. SyncPoses clears it.
void PhysicsWorld::QueueMoved(Collider& collider) {
    if (!collider.proxy->queued) {
        collider.proxy->queued = true;
        movedColliders.push_back(&collider);
    }
}

void PhysicsWorld::QueueMoved(Rigidbody& body) {
    if (!body.proxy->queued) {
        body.proxy->queued = true;
        movedBodies.push_back(&body);
    }
}

// A collider that is not registered is skipped, since Add marks it anyway. The shared anyDirty
// flag lets Sync pass over both lists when nothing has changed.
void PhysicsWorld::MarkDirty(Collider& collider) {
    if (collider.proxy && collider.proxy->registered) {
        collider.proxy->dirty = true;
        anyDirty = true;
    }
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (!body.proxy) {
        body.proxy = std::make_unique<Rigidbody::Proxy>();
        // A body made and put away at once (a warm pool's) has had no rebuild yet: its first one,
        // in play, allocates nothing.
        body.proxy->children.reserve(ReservedBodyColliders);
    }
    if (body.proxy->registered) {
        return;
    }
    Rigidbody::Proxy& p = *body.proxy;
    p.registered = true;
    p.watch.world = this;
    p.watch.owner = &body;
    p.watch.Watch(body.owner().transformRef());
    bodies.push_back(&body);
    movedBodies.reserve(bodies.capacity()); // room for all to move in one frame
    MarkDirty(body);
    // The object's colliders now move with the body.
    for (Collider* c : colliders) {
        // RebuildCollider looks for the body on the collider's own object, so only colliders of
        // this same object change hands.
        if (OwnerOf(*c) == body.gameObject().get()) {
            MarkDirty(*c);
        }
    }
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body.proxy || !body.proxy->registered) {
        return;
    }
    Rigidbody::Proxy& p = *body.proxy;
    // Joints go before the body: a Bullet constraint refers to the bodies it ties, and they must
    // not be freed under it.
    DropJointsOf(body);
    // The velocities are kept on the component, and RebuildBody starts from them if the body is
    // added again.
    if (p.body) {
        body.storedVelocity = FromBullet(p.body->getLinearVelocity());
        body.storedAngularVelocity = FromBullet(p.body->getAngularVelocity());
        bullet->world.removeRigidBody(p.body.get());
    }
    // Each collider loses its link to the body now and gets an object of its own at the next Sync.
    // By then registered is false, which is what makes RebuildCollider choose the static path.
    for (Collider* c : p.children) {
        c->proxy->body = nullptr;
        c->proxy->child = -1;
        MarkDirty(*c); // static again
    }
    p.children.clear();
    // The rigid body points at the compound, so it is freed first.
    p.body.reset();
    p.compound.reset();
    p.registered = false;
    p.watch.Unwatch();
    if (p.queued) {
        p.queued = false;
        movedBodies.erase(std::find(movedBodies.begin(), movedBodies.end(), &body));
    }
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
}

void PhysicsWorld::MarkDirty(Rigidbody& body) {
    if (body.proxy && body.proxy->registered) {
        body.proxy->dirty = true;
        anyDirty = true;
    }
}

// A registered collider is in Bullet either through its own object or as a child of a body, not
// both, and this undoes whichever holds. RebuildCollider relies on it to start from a blank state.
void PhysicsWorld::DetachCollider(Collider& collider) {
    Collider::Proxy& p = *collider.proxy;
    if (p.object) {
        // The world keeps a raw pointer to the object, so it is taken out before it is freed.
        bullet->world.removeCollisionObject(p.object.get());
        p.object.reset();
    }
    if (p.body != nullptr) {
        auto& children = p.body->proxy->children;
        children.erase(std::remove(children.begin(), children.end(), &collider), children.end());
        // The body's shape still has a slot for this collider until the next rebuild, and the
        // remaining children are renumbered there.
        MarkDirty(*p.body);
        p.body = nullptr;
        p.child = -1;
    }
}

// sync

// Where Bullet holds a collider's own object: at its shape's centre, turned with the transform.
// A character capsule stays upright and unscaled, its centre a world-axis offset.
btTransform PhysicsWorld::PoseOf(const Collider& collider, const Transform& t, const Vector3& scale) {
    if (collider.IsController()) {
        return btTransform(btQuaternion::getIdentity(), ToBullet(t.position() + collider.ShapeCenter()));
    }
    // Scale first, then turn: a centre of (0, 1, 0) under scale (1, 3, 1) gives the offset (0, 3,
    // 0), and a half turn about z makes it (0, -3, 0) from the position.
    Vector3 centre = t.position() + t.rotation() * Vector3::Scale(collider.ShapeCenter(), scale);
    return btTransform(ToBullet(t.rotation()), ToBullet(centre));
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    Collider::Proxy& p = *collider.proxy;
    p.dirty = false;
    DetachCollider(collider);
    Transform& t = *collider.transform();
    Ref<Rigidbody> body = collider.GetComponent<Rigidbody>();
    // A collider on a registered body gets no object here; it only joins the children, at the end
    // of the list, and BuildBodyShape makes its shape. A character controller keeps its own object
    // even beside a body.
    if (body && body->proxy && body->proxy->registered && !collider.IsController()) {
        p.body = body.get();
        body->proxy->children.push_back(&collider);
        MarkDirty(*body);
        return;
    }
    // The scale is baked into the shape, so it is remembered for SyncPose to notice when it
    // changes.
    p.scale = t.lossyScale();
    p.shape = collider.CreateShape(p.scale);
    // Without a shape the collider stays registered but absent from Bullet, and it is tried again
    // when next marked dirty.
    if (!p.shape) {
        return;
    }
    p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(p.shape.get());
    // Pointer and index go together: the index says which type the pointer is, and Resolve,
    // IgnoresAll and MayHoldTrigger cast by it.
    p.object->setUserPointer(&collider);
    p.object->setUserIndex(static_cast<int>(PhysicsOwnerKind::Collider));
    p.object->setFriction(DefaultFriction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.IsController()) {
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips a pair whose two sides are both asleep, so a controller, moved by its
        // transform and not by forces, is kept awake.
        p.object->setActivationState(DISABLE_DEACTIVATION);
    }
    // Contacts are still found and reported, but the solver does not push anything apart for them.
    if (collider.isTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    p.object->setCollisionFlags(flags);
    p.object->setWorldTransform(PoseOf(collider, t, p.scale));
    p.syncedVersion = t.changeVersion();
    // Static colliders never pair with each other in the broadphase.
    bool moves = collider.IsController();
    // AllFilter has every bit set, so the xor clears the static bit alone. Two static objects then
    // fail Bullet's group-against-mask test, while the DefaultFilter of controllers and bodies
    // still passes.
    bullet->world.addCollisionObject(
        p.object.get(), moves ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter,
        moves ? btBroadphaseProxy::AllFilter
              : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

// The body's colliders' shapes, made anew. A kinematic body with one convex collider at its origin
// (a hit box) is that shape itself: Bullet pairs it without a compound's per-pair bookkeeping.
// Any other body is a compound of its colliders, in list order.
btCollisionShape* PhysicsWorld::BuildBodyShape(Rigidbody& body, const Vector3& scale, bool& allTriggers) {
    Rigidbody::Proxy& p = *body.proxy;
    // The old compound points at the children's old shapes, which the loop below replaces, so it
    // goes first.
    p.compound.reset();
    // A body without colliders does not count as all triggers, and a single solid collider is
    // enough to make this false.
    allTriggers = !p.children.empty();
    for (size_t i = 0; i < p.children.size(); ++i) {
        Collider& c = *p.children[i];
        c.proxy->scale = scale;
        c.proxy->shape = c.CreateShape(scale);
        c.proxy->child = static_cast<int>(i);
        allTriggers = allTriggers && c.isTrigger();
    }
    // The centre must be zero because a bare shape sits exactly at the body's pose, with no child
    // transform to hold an offset. The compound stays null on this path, which RebuildBody checks
    // for.
    if (body.kinematic && p.children.size() == 1) {
        Collider& only = *p.children.front();
        const Vector3 centre = only.ShapeCenter();
        btCollisionShape* shape = only.proxy->shape.get();
        if (shape != nullptr && shape->isConvex() && centre.x == 0.0f && centre.y == 0.0f &&
            centre.z == 0.0f) {
            return shape;
        }
    }
    p.compound = std::make_unique<btCompoundShape>();
    for (Collider* c : p.children) {
        btCollisionShape* shape = c->proxy->shape.get();
        if (shape != nullptr && !shape->isConvex() && !body.kinematic) {
            Log::Error("physics: mesh collider on '" + c->gameObject()->name() +
                       "' cannot move with a body that is not kinematic; it is left out");
            shape = nullptr;
        }
        // An empty slot keeps child indices equal to list positions.
        static btEmptyShape empty;
        // The child sits at the scaled centre, unturned, since the body itself carries the
        // rotation: a centre of (0, 0.5, 0) at scale 2 lands at (0, 1, 0).
        btTransform local(btQuaternion::getIdentity(), ToBullet(Vector3::Scale(c->ShapeCenter(), scale)));
        p.compound->addChildShape(local, shape != nullptr ? shape : &empty);
    }
    return p.compound.get();
}

// Makes the rigid body anew from the component's settings and its children. The velocity carries
// over from the live body when there is one, else from the values stored by Remove, so a change of
// settings does not stop a moving body.
void PhysicsWorld::RebuildBody(Rigidbody& body) {
    Rigidbody::Proxy& p = *body.proxy;
    p.dirty = false;
    Vector3 velocity = body.storedVelocity, angular = body.storedAngularVelocity;
    DropJointsOf(body);
    if (p.body) {
        velocity = FromBullet(p.body->getLinearVelocity());
        angular = FromBullet(p.body->getAngularVelocity());
        bullet->world.removeRigidBody(p.body.get());
        p.body.reset();
    }
    Transform& t = *body.transform();
    bool allTriggers = false;
    btCollisionShape* shape = BuildBodyShape(body, t.lossyScale(), allTriggers);
    // Bullet takes mass 0 to mean immovable, so a body that is not kinematic is held to at least
    // 1e-4 and stays dynamic.
    float mass = body.kinematic ? 0.0f : std::max(body.bodyMass, 1e-4f);
    // Used as it stands only when there are no child shapes to work the inertia out from: a mass
    // of 10 then gives 4 about each axis.
    btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);
    if (mass > 0.0f && p.compound && p.compound->getNumChildShapes() > 0) {
        p.compound->calculateLocalInertia(mass, inertia);
    }
    // No motion state is passed, so poses are exchanged through the body's world transform
    // directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_friction = DefaultFriction;
    info.m_startWorldTransform = btTransform(ToBullet(t.rotation()), ToBullet(t.position()));
    p.body = std::make_unique<btRigidBody>(info);
    p.body->setUserPointer(&body);
    p.body->setUserIndex(static_cast<int>(PhysicsOwnerKind::Body));
    int flags = p.body->getCollisionFlags();
    if (body.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        p.body->setActivationState(DISABLE_DEACTIVATION);
    }
    // The flag covers the whole Bullet body, so a body mixing solid colliders and triggers does
    // not get it.
    if (allTriggers) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    p.body->setCollisionFlags(flags);
    // A zero angular factor keeps contacts and torques from turning the body.
    if (body.frozenRotation) {
        p.body->setAngularFactor(0.0f);
    }
    bullet->world.addRigidBody(p.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // This has to follow addRigidBody, which gives the body the world's gravity. The flag keeps a
    // later SetGravity from handing it back.
    if (!body.gravity) {
        p.body->setFlags(p.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        p.body->setGravity(btVector3(0, 0, 0));
    }
    if (!body.kinematic) {
        p.body->setLinearVelocity(ToBullet(velocity));
        p.body->setAngularVelocity(ToBullet(angular));
    }
}

void PhysicsWorld::SyncPose(Collider& collider) {
    Collider::Proxy& p = *collider.proxy;
    Transform& t = collider.owner().transformRef();
    // The transform may have been queued by a move whose pose is already in Bullet, such as one
    // made just before a rebuild.
    if (t.changeVersion() == p.syncedVersion) {
        return;
    }
    p.syncedVersion = t.changeVersion();
    if (!p.object) {
        return; // part of a body (which moves it) or without a shape
    }
    // A shape cannot follow a new scale, so the collider is rebuilt, which also sets its pose.
    // Controllers ignore scale and only move.
    if (t.lossyScale() != p.scale && !collider.IsController()) {
        RebuildCollider(collider);
        return;
    }
    p.object->setWorldTransform(PoseOf(collider, t, p.scale));
    // The bounds are refreshed at once, so a query before the next step finds the object in its
    // new place.
    bullet->world.updateSingleAabb(p.object.get());
}

void PhysicsWorld::SyncPose(Rigidbody& body) {
    Rigidbody::Proxy& p = *body.proxy;
    Transform& t = body.owner().transformRef();
    if (t.changeVersion() == p.syncedVersion) {
        return; // moved by the step itself: Bullet already holds this pose
    }
    p.syncedVersion = t.changeVersion();
    if (p.body) {
        p.body->setWorldTransform(btTransform(ToBullet(t.rotation()), ToBullet(t.position())));
        // A sleeping body moved by its transform has to wake, or it would hang where it was put.
        p.body->activate(true);
        bullet->world.updateSingleAabb(p.body.get());
    }
}

void PhysicsWorld::SyncPoses() {
    // Runs before every query: only what the transform watches queued since the last sync.
    for (size_t i = 0; i < movedColliders.size(); ++i) {
        movedColliders[i]->proxy->queued = false;
        SyncPose(*movedColliders[i]);
    }
    // Clearing keeps the capacity reserved in Add, so queueing moves in the next frame need not
    // allocate.
    movedColliders.clear();
    for (size_t i = 0; i < movedBodies.size(); ++i) {
        movedBodies[i]->proxy->queued = false;
        SyncPose(*movedBodies[i]);
    }
    movedBodies.clear();
}

void PhysicsWorld::Sync() {
    if (anyDirty) {
        // Cleared before the rebuilds because these can set it again by marking a body. That body
        // is still rebuilt below, and the flag left set only makes the next Sync walk the lists
        // once more.
        anyDirty = false;
        rebuilding.assign(colliders.begin(), colliders.end()); // a rebuild may change the list
        for (Collider* c : rebuilding) {
            if (c->proxy->dirty) {
                RebuildCollider(*c);
            }
        }
        rebuilding.clear();
        // Bodies come after colliders, when every dirty collider has joined or left its body's
        // children, so one rebuild takes in all the changes.
        for (Rigidbody* b : bodies) {
            if (b->proxy->dirty) {
                RebuildBody(*b);
            }
        }
    }
    SyncPoses();
    // Joints come last, when the bodies they tie have been rebuilt and posed.
    if (jointsDirty) {
        SyncJoints();
    }
}

// step

void PhysicsWorld::ApplyDragAndMoves(float seconds) {
    for (Rigidbody* b : bodies) {
        Rigidbody::Proxy& p = *b->proxy;
        if (!p.body) {
            continue;
        }
        // A requested move or turn is applied as a jump to the new pose. Either may come alone:
        // the other half keeps what Bullet holds.
        if (p.hasMove || p.hasRotate) {
            btTransform pose = p.body->getWorldTransform();
            if (p.hasMove) {
                pose.setOrigin(ToBullet(p.movePosition));
            }
            if (p.hasRotate) {
                pose.setRotation(ToBullet(p.moveRotation));
            }
            p.body->setWorldTransform(pose);
            p.body->activate(true);
            p.hasMove = p.hasRotate = false;
            b->transform()->SetPositionAndRotation(FromBullet(pose.getOrigin()),
                                                   FromBullet(pose.getRotation()));
            p.syncedVersion = b->transform()->changeVersion(); // Bullet already holds this pose
        }
        if (!b->kinematic && p.body->isActive()) {
            // Dividing, instead of subtracting a share, means drag slows a body but cannot reverse
            // it, however large the drag or the step. With drag 2 and a 0.02 s step, 10 m/s
            // becomes 10 / 1.04, about 9.62.
            p.body->setLinearVelocity(p.body->getLinearVelocity() / (1.0f + b->linearDrag * seconds));
            p.body->setAngularVelocity(p.body->getAngularVelocity() / (1.0f + b->rotationDrag * seconds));
        }
    }
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* b : bodies) {
        Rigidbody::Proxy& p = *b->proxy;
        // A kinematic body follows its transform, not the reverse, and a sleeping one has not
        // moved.
        if (!p.body || b->kinematic || !p.body->isActive()) {
            continue;
        }
        const btTransform& pose = p.body->getWorldTransform();
        Transform& t = *b->transform();
        // A body that did not move since its last write-back leaves its transform (and the
        // transform's watchers) alone: the transform already holds this very pose.
        if (t.changeVersion() == p.writtenVersion && pose == p.writtenPose) {
            continue;
        }
        t.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        p.syncedVersion = t.changeVersion(); // Bullet already holds this pose
        p.writtenPose = pose;
        p.writtenVersion = t.changeVersion();
    }
}

// The write-back comes before the callbacks, so these see the transforms as the step left them.
// Pairs are gathered in full before any callback runs, since callbacks may add, remove or change
// colliders.
void PhysicsWorld::Step(float seconds) {
    Sync();
    ApplyDragAndMoves(seconds);
    // With 0 substeps allowed, Bullet simulates the whole of `seconds` as one step and carries no
    // remainder over to the next call.
    bullet->world.stepSimulation(seconds, 0, seconds);
    WriteBackBodies();
    GatherPairs();
    RaisePairCallbacks();
}

// settings

Vector3 PhysicsWorld::gravity() const {
    return FromBullet(bullet->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    bullet->world.setGravity(ToBullet(value));
}

void PhysicsWorld::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("physics: IgnoreLayerCollision with layers " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + ": layers are 0 to 31");
        return;
    }
    // The matrix is kept symmetric, so a lookup may give the layers in either order. Ignoring
    // layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    if (ignore) {
        ignoreMatrix[layer1] |= 1u << layer2;
        ignoreMatrix[layer2] |= 1u << layer1;
    } else {
        ignoreMatrix[layer1] &= ~(1u << layer2);
        ignoreMatrix[layer2] &= ~(1u << layer1);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        return false;
    }
    return (ignoreMatrix[layer1] & (1u << layer2)) != 0;
}

// The complement of the ignore row, in LayerMask's form: a layer that ignores only layer 5 gets
// every bit but 0x20. A layer out of range collides with nothing.
int32_t PhysicsWorld::CollisionMask(int32_t layer) const {
    return layer < 0 || layer > 31 ? 0 : static_cast<int32_t>(~ignoreMatrix[layer]);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Returning when the state is already as asked keeps duplicates out of the two lists.
    if (&a == &b || Ignores(a, b) == ignore) {
        return;
    }
    if (ignore) {
        // Each ignored pair is recorded three times, in the set by instance id and in each
        // collider's own list, and the three must change together.
        ignoredPairs.Insert(a.GetInstanceID(), b.GetInstanceID());
        a.ignored.push_back(&b);
        b.ignored.push_back(&a);
    } else {
        ignoredPairs.Erase(a.GetInstanceID(), b.GetInstanceID());
        std::erase(a.ignored, &b);
        std::erase(b.ignored, &a);
    }
    // The rebuild takes both out of Bullet and puts them back, so a pair it already holds is
    // judged afresh.
    MarkDirty(a);
    MarkDirty(b);
}

bool PhysicsWorld::Ignores(const Collider& a, const Collider& b) const {
    // Most colliders ignore nothing, so the two empty lists settle it before the set is searched.
    return !a.ignored.empty() && !b.ignored.empty() &&
           ignoredPairs.Contains(a.GetInstanceID(), b.GetInstanceID());
}

void PhysicsWorld::ForgetIgnoredPairs(Collider& collider) {
    // A collider is never in its own list, as IgnoreCollision refuses a pair with itself, so
    // erasing from the others leaves the list being walked alone.
    for (Collider* other : collider.ignored) {
        ignoredPairs.Erase(collider.GetInstanceID(), other->GetInstanceID());
        std::erase(other->ignored, &collider);
    }
    collider.ignored.clear();
}

// True only if every collider of one side ignores every collider of the other: a body with two
// colliders against a wall needs both pairs ignored, or the objects must still be tested.
bool PhysicsWorld::IgnoresAll(const btCollisionObject* a, const btCollisionObject* b) const {
    // The colliders a Bullet object stands for: its own collider (held in `own`), or its body's.
    auto collidersOf = [](const btCollisionObject* object, Collider*& own) -> std::span<Collider* const> {
        if (object->getUserPointer() == nullptr) {
            return {};
        }
        if (object->getUserIndex() == static_cast<int>(PhysicsOwnerKind::Collider)) {
            own = static_cast<Collider*>(object->getUserPointer());
            return {&own, 1};
        }
        return static_cast<const Rigidbody*>(object->getUserPointer())->proxy->children;
    };
    Collider *ownA = nullptr, *ownB = nullptr;
    const std::span<Collider*const> collidersA = collidersOf(a, ownA), collidersB = collidersOf(b, ownB);
    // Empty sides are turned away here because all_of over nothing would be true. If the first
    // collider ignores nothing the answer is already no.
    if (collidersA.empty() || collidersB.empty() || collidersA.front()->ignored.empty()) {
        return false;
    }
    return std::all_of(collidersA.begin(), collidersA.end(), [this, collidersB](const Collider* x) {
        return std::all_of(collidersB.begin(), collidersB.end(),
                           [this, x](const Collider* y) { return Ignores(*x, *y); });
    });
}

bool PhysicsWorld::LayersCollide(const Collider& a, const Collider& b) const {
    return !GetIgnoreLayerCollision(a.gameObject()->layer(), b.gameObject()->layer());
}

// Finds the collider behind a Bullet hit. A child index works as a list position because
// BuildBodyShape keeps a slot for every child, even one without a usable shape.
Collider* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) const {
    if (object == nullptr || object->getUserPointer() == nullptr) {
        return nullptr;
    }
    if (object->getUserIndex() == static_cast<int>(PhysicsOwnerKind::Collider)) {
        return static_cast<Collider*>(object->getUserPointer());
    }
    auto* body = static_cast<Rigidbody*>(object->getUserPointer());
    const auto& children = body->proxy->children;
    if (children.empty()) {
        return nullptr;
    }
    // An index out of range falls back to the first child, which is the right one for a body held
    // as a single bare shape.
    return childIndex >= 0 && childIndex < static_cast<int>(children.size()) ? children[childIndex]
                                                                             : children.front();
}

// One trigger among a body's colliders is enough, unlike the all-triggers flag set in RebuildBody.
// The object must have its user pointer set.
bool PhysicsWorld::MayHoldTrigger(const btCollisionObject* object) const {
    if (object->getUserIndex() == static_cast<int>(PhysicsOwnerKind::Collider)) {
        return static_cast<const Collider*>(object->getUserPointer())->isTrigger();
    }
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    const auto& children = body->proxy->children;
    return std::any_of(children.begin(), children.end(), [](const Collider* c) { return c->isTrigger(); });
}

bool PhysicsWorld::PassesQuery(const Collider& collider, int32_t layerMask, bool hitTriggers) const {
    // The mask is tested by the layer's bit, so with DefaultRaycastLayers a collider on layer 2 is
    // passed over, trigger or not.
    return (hitTriggers || !collider.isTrigger()) &&
           LayerMask::Contains(layerMask, collider.gameObject()->layer());
}

} // namespace engine
