#pragma once

// The narrow phase of a trigger pair (private to platform/engine/physics).

#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>

namespace engine {

// A manifold point this far apart still counts as touching (Bullet keeps points a little longer).
constexpr float TouchingDistance = 0.005f;

// Whether two convex shapes touch, for a pair with a trigger on one side: a trigger needs only
// that answer, not the contact points and depth the solver's algorithm works out (its penetration
// solver is the dearest part of a step when bodies' hit boxes overlap). Reports one point when
// the shapes are at most TouchingDistance apart, at their distance, 0 when they overlap. Its own
// manifold holds the last test's answer only, so the pair's state lasts from step to step with
// nothing to forget: the algorithm (and its manifold) goes when the pair's bounds part.
class TriggerOverlapAlgorithm : public btActivatingCollisionAlgorithm {
public:
    TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                            const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
    ~TriggerOverlapAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Made in the dispatcher's algorithm pool, as Bullet's own algorithms are.
    static btCollisionAlgorithm* Create(btDispatcher& dispatcher, btPersistentManifold* shared,
                                        const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);

private:
    btPersistentManifold* manifold;
    bool ownsManifold = false;
};

// A trigger's pair with a mesh on one side (or a mesh trigger): Bullet's own algorithm, its
// manifolds (all of them this pair's trigger points) cleared before each test.
// Bullet keeps a manifold's points for its solver, refreshed by the bodies' moves, and drops them
// only now and then: a trigger's point left along its normal would read as deeper and deeper
// inside, however far its mover went.
class TriggerRefreshAlgorithm : public btCollisionAlgorithm {
public:
    TriggerRefreshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, btCollisionAlgorithm* inner);
    ~TriggerRefreshAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* a, btCollisionObject* b, const btDispatcherInfo& info,
                                   btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& found) override;

    // Wraps `inner` (made in the dispatcher's pool, now owned by the wrapper).
    static btCollisionAlgorithm* Create(btDispatcher& dispatcher, btCollisionAlgorithm* inner);

private:
    btCollisionAlgorithm* inner;
};

} // namespace engine
