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
// the shapes are at most TouchingDistance apart, at their distance, 0 when they overlap.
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

} // namespace engine
