#pragma once

#include <cstdint>
#include <tuple>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// Sets up a body's limbs for its ragdoll: masses and drags by limb group, each limb's damage
// multiplier and hit reaction, the head's sphere radius, and a joint from each limb to the limb
// it hangs from, so the dead fall as one jointed body. The bones are found by name in the body's
// own limb list (the objects with a rigid body under the hips) when none is linked. Runs once as
// the body is made; a copied body keeps its copied joints.
class ConfigRagdoll : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    float massHead = 5.0f, dragHead = 1.0f, angleDragHead = 0.5f;
    float massLeg = 10.0f, dragLeg = 1.0f, angleDragLeg = 0.5f;
    float massArm = 5.0f, dragArm = 1.0f, angleDragArm = 0.5f;
    float massBody = 20.0f, dragBody = 1.0f, angleDragBody = 0.5f;
    float damageMutHead = 4.0f;
    int32_t overrideIDHead = 3; // reaction 3 marks head shots
    float damageMutBody = 1.0f;
    int32_t overrideIDBody = 1;
    float damageMutArm = 1.0f;
    int32_t overrideIDArm = 1;
    float damageMutLeg = 0.75f;
    int32_t overrideIDLeg = 0; // 0: the legs keep their own reaction
    float headColliderRad = 0.2f;
    engine::Ref<engine::Transform> head, leftHips, leftKnee, rightHips, rightKnee, root, middleSpine;
    engine::Ref<engine::Transform> leftArm, leftElbow, rightArm, rightElbow;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple_cat(
            std::tuple{
                Field<&ConfigRagdoll::animator>("animator"), Field<&ConfigRagdoll::massHead>("massHead"),
                Field<&ConfigRagdoll::dragHead>("dragHead"),
                Field<&ConfigRagdoll::angleDragHead>("angleDragHead"),
                Field<&ConfigRagdoll::massLeg>("massLeg"), Field<&ConfigRagdoll::dragLeg>("dragLeg"),
                Field<&ConfigRagdoll::angleDragLeg>("angleDragLeg"),
                Field<&ConfigRagdoll::massArm>("massArm"), Field<&ConfigRagdoll::dragArm>("dragArm"),
                Field<&ConfigRagdoll::angleDragArm>("angleDragArm"),
                Field<&ConfigRagdoll::massBody>("massBody"), Field<&ConfigRagdoll::dragBody>("dragBody"),
                Field<&ConfigRagdoll::angleDragBody>("angleDragBody")},
            std::tuple{Field<&ConfigRagdoll::damageMutHead>("damageMutHead"),
                       Field<&ConfigRagdoll::overrideIDHead>("overrideIDHead"),
                       Field<&ConfigRagdoll::damageMutBody>("damageMutBody"),
                       Field<&ConfigRagdoll::overrideIDBody>("overrideIDBody"),
                       Field<&ConfigRagdoll::damageMutArm>("damageMutArm"),
                       Field<&ConfigRagdoll::overrideIDArm>("overrideIDArm"),
                       Field<&ConfigRagdoll::damageMutLeg>("damageMutLeg"),
                       Field<&ConfigRagdoll::overrideIDLeg>("overrideIDLeg"),
                       Field<&ConfigRagdoll::headColliderRad>("headColliderRad")},
            std::tuple{
                Field<&ConfigRagdoll::head>("head"), Field<&ConfigRagdoll::leftHips>("leftHips"),
                Field<&ConfigRagdoll::leftKnee>("leftKnee"), Field<&ConfigRagdoll::rightHips>("rightHips"),
                Field<&ConfigRagdoll::rightKnee>("rightKnee"), Field<&ConfigRagdoll::root>("root"),
                Field<&ConfigRagdoll::middleSpine>("middleSpine"), Field<&ConfigRagdoll::leftArm>("leftArm"),
                Field<&ConfigRagdoll::leftElbow>("leftElbow"), Field<&ConfigRagdoll::rightArm>("rightArm"),
                Field<&ConfigRagdoll::rightElbow>("rightElbow")});
    }

    // The bones, by name, from the limbs under the hips (the Ragdoll's, else this object).
    void AutoConfig();
    void ConfigRigidbody();
    void ConfigDamageSetting();
    // A joint from every limb under `root` to the nearest limb above it; limbs that have one
    // keep it.
    void ConfigJoints();

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace game
