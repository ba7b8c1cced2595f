#include "platform/engine/physics/PhysicsTriggerOverlap.h"

#include <new>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

TriggerOverlapAlgorithm::TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b), manifold(info.m_manifold) {}

TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() {
    if (ownsManifold && manifold != nullptr) {
        m_dispatcher->releaseManifold(manifold);
    }
}

btCollisionAlgorithm* TriggerOverlapAlgorithm::Create(btDispatcher& dispatcher, btPersistentManifold* shared,
                                                      const btCollisionObjectWrapper* a,
                                                      const btCollisionObjectWrapper* b) {
    btCollisionAlgorithmConstructionInfo info(&dispatcher, -1);
    info.m_manifold = shared;
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (memory) TriggerOverlapAlgorithm(info, a, b);
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                               const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                                               btManifoldResult* result) {
    if (manifold == nullptr) {
        manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        ownsManifold = true;
    }
    result->setPersistentManifold(manifold);
    const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    btVector3 guess = poseA.getOrigin() - poseB.getOrigin();
    if (guess.length2() < SIMD_EPSILON) {
        guess.setValue(0.0f, 1.0f, 0.0f);
    }
    // GJK on the shapes without their margins: their distance less both margins is the distance
    // of the shapes themselves. Only when the cores overlap (or GJK gives up) does it say nothing
    // more: the shapes overlap then.
    btGjkEpaSolver2::sResults found;
    btVector3 normal = guess.normalized(); // on B, towards A
    btVector3 pointOnB = poseB.getOrigin();
    btScalar distance = 0.0f;
    if (btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, guess, found)) {
        distance = found.distance - shapeA->getMargin() - shapeB->getMargin();
        if (distance > TouchingDistance) {
            if (ownsManifold) {
                result->refreshContactPoints();
            }
            return;
        }
        if (found.distance > SIMD_EPSILON) {
            normal = found.normal;
        }
        pointOnB = found.witnesses[1] + normal * shapeB->getMargin();
    } else if (found.status != btGjkEpaSolver2::sResults::Penetrating &&
               !btGjkEpaSolver2::Penetration(shapeA, poseA, shapeB, poseB, guess, found)) {
        return; // GJK failed and the shapes do not overlap either
    }
    result->addContactPoint(normal, pointOnB, distance);
    if (ownsManifold) {
        result->refreshContactPoints();
    }
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold != nullptr && ownsManifold) {
        manifolds.push_back(manifold);
    }
}

} // namespace engine
