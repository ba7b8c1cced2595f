#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Rigidbody.h"

namespace engine {

// How a joint lets its two bodies turn about the anchor: a cone (swing each way about the
// twist axis, and twist about it) or a hinge (one axis, between two angles).
enum class JointKind : int32_t { ConeTwist = 0, Hinge = 1 };

// Holds the rigid body on its object to `connectedBody` at an anchor point, as the two lay when
// both first stood in the world (the rest pose). The world makes the constraint only while one
// of the two moves by forces (two kinematic limbs need none). Two jointed bodies do not collide
// with each other. Bad settings are refused with an error naming the object, and the joint stays
// apart until it is enabled again.
class Joint : public Behaviour {
public:
    Joint();
    // Copies the settings; the copy makes its own constraint.
    Joint(const Joint& other);
    ~Joint() override;

    JointKind kind = JointKind::ConeTwist;
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;               // on this object, in its local space
    Vector3 axis = Vector3::up(); // twist or hinge axis, in this object's local space
    float swingLimit = 45.0f;     // degrees each way from the axis (cone)
    float twistLimit = 20.0f;     // degrees each way about the axis (cone)
    float lowLimit = -90.0f;      // degrees (hinge)
    float highLimit = 0.0f;       // degrees (hinge)

    static constexpr auto Fields() {
        return std::tuple{Field<&Joint::kind>("kind"),
                          Field<&Joint::connectedBody>("connectedBody"),
                          Field<&Joint::anchor>("anchor"),
                          Field<&Joint::axis>("axis"),
                          Field<&Joint::swingLimit>("swingLimit"),
                          Field<&Joint::twistLimit>("twistLimit"),
                          Field<&Joint::lowLimit>("lowLimit"),
                          Field<&Joint::highLimit>("highLimit")};
    }

    // What is wrong with the settings, or empty when they can be built.
    std::string Problem() const;
    // Whether the world holds the constraint now (after its last sync).
    bool isConnected() const;
    // Whether the world refused the settings since the joint was last enabled.
    bool isRefused() const;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

    // world bookkeeping (used only inside the physics folder)
    struct Proxy;

private:
    friend class PhysicsWorld;
    std::unique_ptr<Proxy> proxy; // not copied
};

} // namespace engine
