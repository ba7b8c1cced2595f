#pragma once

// The Bullet objects behind PhysicsWorld (private to platform/engine/physics).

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
        // Convex shapes with a trigger on one side only need to know whether they touch.
        btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a,
                                            const btCollisionObjectWrapper* b, btPersistentManifold* shared,
                                            ebtDispatcherQueryType type) override {
            if (type == BT_CONTACT_POINT_ALGORITHMS && a->getCollisionShape()->isConvex() &&
                b->getCollisionShape()->isConvex() && (IsTriggerPart(a) || IsTriggerPart(b))) {
                return TriggerOverlapAlgorithm::Create(*this, shared, a, b);
            }
            return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
        }
        // Whether the shape belongs to a trigger collider: a body's child shape (or a triangle of
        // a mesh) is told apart by its child index, one level below the body's compound shape.
        bool IsTriggerPart(const btCollisionObjectWrapper* part) const {
            while (part->m_parent != nullptr &&
                   part->m_parent->getCollisionShape()->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
                part = part->m_parent;
            }
            const Collider* collider = world->Resolve(part->getCollisionObject(), part->m_index);
            return collider != nullptr && collider->isTrigger();
        }
    };

    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    explicit Bullet(PhysicsWorld* owner)
        : dispatcher(&config, owner), world(&dispatcher, &broadphase, &solver, &config) {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    }
};

} // namespace engine
