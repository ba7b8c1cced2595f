// The world's joints: constraints between two bodies, made at a sync once both bodies stand in
// Bullet, and taken out before either body's Bullet object is rebuilt or leaves.

#include <algorithm>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/PhysicsBullet.h"
#include "platform/engine/physics/PhysicsJointProxy.h"
#include "platform/engine/physics/PhysicsProxies.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

// A frame at the world anchor whose `along` axis points along the world axis.
btTransform AnchorFrame(const btVector3& anchor, const btVector3& axis, const btVector3& along) {
    // shortestArcQuat expects unit vectors, hence the normalizing; the turn left about the axis
    // itself is arbitrary, which does no harm because both bodies take their frames from this one
    // transform.
    return btTransform(shortestArcQuat(along, axis.normalized()), anchor);
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                  const Joint::Proxy& p) {
    if (joint.kind == JointKind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(a, b, p.frameA, p.frameB);
        // Angles count from the rest pose, where both frames coincide: a highLimit of 90 degrees
        // becomes about 1.571 radians past it.
        hinge->setLimit(joint.lowLimit * Mathf::Deg2Rad, joint.highLimit * Mathf::Deg2Rad);
        return hinge;
    }
    auto cone = std::make_unique<btConeTwistConstraint>(a, b, p.frameA, p.frameB);
    const float swing = joint.swingLimit * Mathf::Deg2Rad;
    // The same angle for both swing axes gives a round cone; twist is limited separately.
    cone->setLimit(swing, swing, joint.twistLimit * Mathf::Deg2Rad);
    return cone;
}

} // namespace

// Only lists the joint; the constraint is made later by SyncJoint. The list keeps a raw pointer,
// so Remove has to run before the joint is destroyed.
void PhysicsWorld::Add(Joint& joint) {
    if (!joint.proxy) {
        joint.proxy = std::make_unique<Joint::Proxy>();
    }
    if (joint.proxy->registered) {
        return;
    }
    joint.proxy->registered = true;
    // A fresh registration gives a refused joint another try.
    joint.proxy->refused = false;
    joints.push_back(&joint);
    jointsDirty = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    if (!joint.proxy || !joint.proxy->registered) {
        return;
    }
    DropJoint(joint);
    joint.proxy->registered = false;
    joints.erase(std::remove(joints.begin(), joints.end(), &joint), joints.end());
}

size_t PhysicsWorld::connectedJointCount() const {
    return static_cast<size_t>(
        std::count_if(joints.begin(), joints.end(), [](const Joint* joint) { return joint->isConnected(); }));
}

void PhysicsWorld::DropJoint(Joint& joint) {
    if (joint.proxy->constraint) {
        // The world holds a plain pointer to the constraint, so it is taken out there before the
        // reset frees it.
        bullet->world.removeConstraint(joint.proxy->constraint.get());
        joint.proxy->constraint.reset();
    }
}

// Has to run while the old Bullet object still exists, since constraints are matched by its
// address. The joints stay listed; just their constraints go.
void PhysicsWorld::DropJointsOf(Rigidbody& body) {
    jointsDirty = true; // remade at the next sync
    if (!body.proxy || !body.proxy->body) {
        return;
    }
    const btRigidBody* gone = body.proxy->body.get();
    for (Joint* joint : joints) {
        const btTypedConstraint* c = joint->proxy->constraint.get();
        if (c != nullptr && (&c->getRigidBodyA() == gone || &c->getRigidBodyB() == gone)) {
            DropJoint(*joint);
        }
    }
}

void PhysicsWorld::SyncJoints() {
    jointsDirty = false;
    for (Joint* joint : joints) {
        SyncJoint(*joint);
    }
}

void PhysicsWorld::SyncJoint(Joint& joint) {
    Joint::Proxy& p = *joint.proxy;
    if (p.refused) {
        return;
    }
    if (const std::string problem = joint.Problem(); !problem.empty()) {
        // Remembered so that the error is logged once and not at each sync.
        p.refused = true;
        DropJoint(joint);
        Log::Error("physics: the joint on '" + joint.gameObject()->name() + "' is refused: " + problem);
        return;
    }
    Ref<Rigidbody> own = joint.GetComponent<Rigidbody>();
    btRigidBody* a = own->proxy && own->proxy->registered ? own->proxy->body.get() : nullptr;
    const Rigidbody& other = *joint.connectedBody;
    btRigidBody* b = other.proxy && other.proxy->registered ? other.proxy->body.get() : nullptr;
    if (a == nullptr || b == nullptr) {
        DropJoint(joint); // waits for both bodies
        return;
    }
    // Taken once and kept when the constraint is dropped, so a remade joint returns to its first
    // rest pose instead of adopting any drift.
    if (!p.framed) {
        // The rest pose: the anchor frame as both bodies hold it now.
        const Transform& t = joint.owner().transformRef();
        const btVector3 anchor = ToBullet(t.TransformPoint(joint.anchor));
        const btVector3 axis = ToBullet(t.TransformDirection(joint.axis));
        // Bullet's hinge turns about its frame's Z axis, and the cone twist twists about X.
        const btVector3 along = joint.kind == JointKind::Hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
        const btTransform world = AnchorFrame(anchor, axis, along);
        // The shared frame in each body's own space: with unrotated bodies at heights 2 and 5 and
        // the anchor at 3, the frames sit at +1 and -2.
        p.frameA = a->getWorldTransform().inverse() * world;
        p.frameB = b->getWorldTransform().inverse() * world;
        p.framed = true;
    }
    // A constraint can move nothing unless one of the bodies is dynamic. The frames are already
    // stored by now, so a later change to dynamic still uses them.
    const bool needed = !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
    if (!needed) {
        DropJoint(joint);
        return;
    }
    // An existing constraint is left as it is, so changed limits take effect only once it is
    // dropped and remade.
    if (p.constraint) {
        return;
    }
    p.constraint = MakeConstraint(joint, *a, *b, p);
    bullet->world.addConstraint(p.constraint.get(), true); // jointed bodies do not collide
    // A sleeping body would not respond to the new constraint until something else woke it.
    a->activate(true);
    b->activate(true);
}

} // namespace engine
