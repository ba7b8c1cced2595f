#pragma once

// The Bullet objects behind PhysicsWorld (private to platform/engine/physics).

#include <new>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/physics/PhysicsTriggerOverlap.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

inline bool IsStaticObject(const btCollisionObject* object) {
    return object->isStaticObject() && !object->isKinematicObject();
}

inline bool MovesByForces(const btCollisionObject* object) {
    return !object->isStaticOrKinematicObject();
}

// A collider's own object that is kinematic is a character controller's upright capsule.
inline bool IsCharacterObject(const btCollisionObject* object) {
    return object->getUserIndex() == static_cast<int>(PhysicsOwnerKind::Collider) &&
           object->isKinematicObject();
}

// The contact algorithm of two ignored colliders: they never touch.
struct NoContactAlgorithm : btCollisionAlgorithm {
    explicit NoContactAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
        : btCollisionAlgorithm(info) {}
    void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*,
                          const btDispatcherInfo&, btManifoldResult*) override {}
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray&) override {}
};

// Bullet's objects, with the world's own pair rules in the dispatcher.
struct PhysicsWorld::Bullet {
    struct Dispatcher : btCollisionDispatcher {
        PhysicsWorld* world;
        Dispatcher(btCollisionConfiguration* config, PhysicsWorld* owner)
            : btCollisionDispatcher(config), world(owner) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            if (IsStaticObject(a) && IsStaticObject(b)) {
                return false;
            }
            if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) {
                return false; // two bodies of one joint
            }
            Collider* ca = world->Resolve(a, -1);
            Collider* cb = world->Resolve(b, -1);
            if (ca == nullptr || cb == nullptr || !world->LayersCollide(*ca, *cb)) {
                return false;
            }
            // Without a body that forces move and without a trigger the pair is never told
            // (character capsules against the level): no contacts to work out.
            if (!MovesByForces(a) && !MovesByForces(b) && !world->MayHoldTrigger(a) &&
                !world->MayHoldTrigger(b)) {
                return false;
            }
            // Kinematic against kinematic or static only matters for triggers, which Bullet does not
            // tell apart here: let the pair through, the solver gives it no response.
            return a->isActive() || b->isActive() || a->isKinematicObject() || b->isKinematicObject();
        }
        // Ignored colliders (children of bodies that do pair) get no contacts; convex shapes with
        // a trigger on one side only need to know whether they touch.
        btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a,
                                            const btCollisionObjectWrapper* b, btPersistentManifold* shared,
                                            ebtDispatcherQueryType type) override {
            if (type != BT_CONTACT_POINT_ALGORITHMS) {
                return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
            }
            const Collider* partA = ColliderOf(a);
            const Collider* partB = ColliderOf(b);
            if (partA != nullptr && partB != nullptr && world->Ignores(*partA, *partB)) {
                btCollisionAlgorithmConstructionInfo info(this, -1);
                return new (allocateCollisionAlgorithm(sizeof(NoContactAlgorithm))) NoContactAlgorithm(info);
            }
            const bool trigger =
                (partA != nullptr && partA->isTrigger()) || (partB != nullptr && partB->isTrigger());
            const bool convex = a->getCollisionShape()->isConvex() && b->getCollisionShape()->isConvex();
            if (trigger && convex) {
                return TriggerOverlapAlgorithm::Create(*this, shared, a, b);
            }
            btCollisionAlgorithm* found = btCollisionDispatcher::findAlgorithm(a, b, shared, type);
            // A trigger against a mesh (or a mesh trigger): its triangles share one manifold. A
            // body's compound is left to its parts' pairs, each of which comes back here.
            if (found != nullptr && trigger && !convex && !a->getCollisionShape()->isCompound() &&
                !b->getCollisionShape()->isCompound()) {
                return TriggerRefreshAlgorithm::Create(*this, found);
            }
            return found;
        }
        // The collider a shape belongs to: a body's child shape (or a triangle of a mesh) is told
        // apart by its child index, one level below the body's compound shape.
        const Collider* ColliderOf(const btCollisionObjectWrapper* part) const {
            while (part->m_parent != nullptr &&
                   part->m_parent->getCollisionShape()->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
                part = part->m_parent;
            }
            return world->Resolve(part->getCollisionObject(), part->m_index);
        }
    };

    // Drops the pairs of objects whose colliders all ignore each other before Bullet makes them.
    struct PairFilter : btOverlapFilterCallback {
        const PhysicsWorld* world;
        explicit PairFilter(const PhysicsWorld* owner) : world(owner) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                   (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 &&
                   !world->IgnoresAll(static_cast<const btCollisionObject*>(a->m_clientObject),
                                      static_cast<const btCollisionObject*>(b->m_clientObject));
        }
    };

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter pairFilter;

    explicit Bullet(PhysicsWorld* owner)
        : dispatcher(&config, owner), world(&dispatcher, &broadphase, &solver, &config), pairFilter(owner) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    }
};

} // namespace engine
