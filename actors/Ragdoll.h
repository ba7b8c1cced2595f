#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/enums/FactionType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/kit/damage/TagList.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
} // namespace engine

namespace game {

// A body's ragdoll: while the body lives its limbs are kinematic and their colliders only detect
// hits (triggers, or off with disableColliders), never paired with each other or with the body's
// own colliders; activated once per life, the limbs become
// physical bodies that inherit the body's velocity (scaled per axis) and the head may get a push.
// The limbs carry the tag of the side they belong to (SetBodypartTag). The hips and head bones
// are authored links of the body template.
class Ragdoll : public engine::Behaviour {
public:
    // authored
    bool autoTrigger = true; // go limp as soon as created
    bool disableColliders = false;
    float horizontalMultiplier = 1.0f;
    float verticalMultiplier = 0.5f;
    kit::TagList ignoreTags{"Weapon", "Ignore Ragdoll"};
    bool applyFouce = true;
    float fouceMin = 20.0f;
    float fouceMax = 60.0f;
    engine::Ref<engine::Transform> characterHips;
    engine::Ref<engine::Transform> headBone;

    // The authored settings (ignoreTags keeps its default).
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&Ragdoll::autoTrigger>("autoTrigger"),
                          engine::Field<&Ragdoll::disableColliders>("disableColliders"),
                          engine::Field<&Ragdoll::horizontalMultiplier>("horizontalMultiplier"),
                          engine::Field<&Ragdoll::verticalMultiplier>("verticalMultiplier"),
                          engine::Field<&Ragdoll::applyFouce>("applyFouce"),
                          engine::Field<&Ragdoll::fouceMin>("fouceMin"),
                          engine::Field<&Ragdoll::fouceMax>("fouceMax"),
                          engine::Field<&Ragdoll::characterHips>("characterHips"),
                          engine::Field<&Ragdoll::headBone>("headBone")};
    }

    struct BodyPart {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Rigidbody> rigidbody;
        engine::Ref<engine::Collider> collider;
        engine::Vector3 storedPosition;
        engine::Quaternion storedRotation;
    };

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Once per life.
    void ActivateRagdoll();
    void ResetRagdoll();
    bool ragdolled() const { return state != 0; }
    bool isActive() const { return active; }
    // Every limb's tag becomes the side's ("Enemy", "CompanionAI", "Zombie"; any other "DeadAI").
    void SetBodypartTag(FactionType faction);
    const std::vector<BodyPart>& bodyParts() const { return parts; }

private:
    void GoLimp();
    void SetAliveState();
    void IgnoreOwnParts(bool ignore);
    bool Skipped(const BodyPart& part) const;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> parentRigidbody;
    engine::Ref<engine::Rigidbody> headRigidbody;
    engine::Ref<engine::Transform> hipsParent;
    std::vector<BodyPart> parts;
    // Each limb's local pose when the body was made: animators pose no bones here, so a reset
    // puts the limbs back there (a pooled body would otherwise live on with its limbs where they
    // fell, its hit boxes on the floor).
    std::vector<std::pair<engine::Vector3, engine::Quaternion>> restPose;
    bool active = false;
    int32_t state = 0; // 0 animated, 1 limp
};

} // namespace game
