#include "platform/engine/physics/PhysicsTriggerOverlap.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

namespace {

// The largest gap between two boxes along the separating axes of their faces and edge pairs
// (negative when they overlap): the boxes are apart by at least this much. Half extents with
// their margins, as the queries see a box.
btScalar BoxGap(const btBoxShape& boxA, const btTransform& poseA, const btBoxShape& boxB,
                const btTransform& poseB) {
    const btVector3 a = boxA.getHalfExtentsWithMargin(), b = boxB.getHalfExtentsWithMargin();
    const btMatrix3x3& basisA = poseA.getBasis();
    // B's axes and centre in A's frame.
    const btMatrix3x3 r = basisA.transposeTimes(poseB.getBasis());
    const btVector3 t = basisA.transpose() * (poseB.getOrigin() - poseA.getOrigin());
    btMatrix3x3 absR;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            absR[i][j] = std::abs(r[i][j]) + 1e-6f; // parallel edges give a zero cross product
        }
    }
    btScalar gap = -BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i) { // A's faces
        gap = std::max(gap,
                       std::abs(t[i]) - (a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2]));
    }
    for (int j = 0; j < 3; ++j) { // B's faces
        const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        gap = std::max(gap,
                       std::abs(along) - (a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j] + b[j]));
    }
    for (int i = 0; i < 3; ++i) { // A's edge i across B's edge j
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar length = std::sqrt(std::max(1.0f - r[i][j] * r[i][j], 0.0f));
            if (length < 1e-3f) {
                continue; // edges (nearly) parallel: the faces' axes decide
            }
            const btScalar centres = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            const btScalar reach =
                a[i1] * absR[i2][j] + a[i2] * absR[i1][j] + b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            gap = std::max(gap, (centres - reach) / length);
        }
    }
    return gap;
}

} // namespace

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
    // A manifold of its own holds this pair's answer of the last test only; one shared with the
    // other triangles of a mesh is cleared by the mesh pair's algorithm (TriggerRefreshAlgorithm).
    if (ownsManifold) {
        manifold->clearManifold();
    }
    const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
    const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
    const btTransform& poseA = a->getWorldTransform();
    const btTransform& poseB = b->getWorldTransform();
    btVector3 guess = poseA.getOrigin() - poseB.getOrigin();
    if (guess.length2() < SIMD_EPSILON) {
        guess.setValue(0.0f, 1.0f, 0.0f);
    }
    if (shapeA->getShapeType() == BOX_SHAPE_PROXYTYPE && shapeB->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Two boxes (hit boxes, most trigger pairs of a battle) in closed form.
        const btScalar gap = BoxGap(static_cast<const btBoxShape&>(*shapeA), poseA,
                                    static_cast<const btBoxShape&>(*shapeB), poseB);
        if (gap <= TouchingDistance) {
            result->addContactPoint(guess.normalized(), poseB.getOrigin(), std::max(gap, btScalar(0.0f)));
        }
        return;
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
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold != nullptr && ownsManifold) {
        manifolds.push_back(manifold);
    }
}

TriggerRefreshAlgorithm::TriggerRefreshAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 btCollisionAlgorithm* inner)
    : btCollisionAlgorithm(info), inner(inner) {}

TriggerRefreshAlgorithm::~TriggerRefreshAlgorithm() {
    inner->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(inner);
}

btCollisionAlgorithm* TriggerRefreshAlgorithm::Create(btDispatcher& dispatcher, btCollisionAlgorithm* inner) {
    btCollisionAlgorithmConstructionInfo info(&dispatcher, -1);
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerRefreshAlgorithm));
    return new (memory) TriggerRefreshAlgorithm(info, inner);
}

void TriggerRefreshAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                               const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo& info, btManifoldResult* result) {
    static btManifoldArray manifolds; // steps run on one thread; keeps its capacity
    manifolds.resizeNoInitialize(0);
    inner->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        manifolds[m]->clearManifold();
    }
    inner->processCollision(a, b, info, result);
}

btScalar TriggerRefreshAlgorithm::calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b,
                                                        const btDispatcherInfo& info,
                                                        btManifoldResult* result) {
    return inner->calculateTimeOfImpact(a, b, info, result);
}

void TriggerRefreshAlgorithm::getAllContactManifolds(btManifoldArray& found) {
    inner->getAllContactManifolds(found);
}

} // namespace engine
