/*
 * Builds the physical frame of a melee body: a root with the movement and behaviour components, a
 * tree of hit boxes, a strike box and the places for weapon, shadow and health bar. Build goes
 * from the root outwards because each limb needs its parent's transform. The ragdoll is created
 * before the limbs and gets its hip and head links once they exist. The returned struct hands over
 * the parts a caller would otherwise have to search for by name.
 */
#include "actors/melee/MeleeBodyFrame.h"

#include "actors/Ragdoll.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/combat/MeleeAttackObject.h"
#include "platform/kit/combat/MeleeManager.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"
#include "weapons/AutoLockTarget.h"

namespace game {

using engine::Ref;
using engine::Vector3;

namespace {

constexpr int32_t BodyPartLayer = 15;
constexpr std::string_view Controller = "Animators/AI/MeleeBody";

// A limb: a kinematic body with a hit box on layer 15 and its receiver.
Ref<engine::GameObject> Limb(std::string name, const Ref<engine::Transform>& parent, Vector3 at, Vector3 size,
                             int32_t reaction, float multiplier, bool overrides) {
    Ref<engine::GameObject> limb = MeleeBodyFrame::Child(std::move(name), parent, at);
    limb->SetLayer(BodyPartLayer);
    limb->AddComponent<engine::BoxCollider>()->SetSize(size);
    Ref<engine::Rigidbody> body = limb->AddComponent<engine::Rigidbody>();
    body->SetMass(5.0f);
    body->SetIsKinematic(true);
    Ref<kit::BodyPartDamageReceiver> receiver = limb->AddComponent<kit::BodyPartDamageReceiver>();
    receiver->reactionID = reaction;
    // Passed separately from the reaction: the legs give 0 with the override off, the other limbs
    // 1 or 3 with it on.
    receiver->overrideReactionID = overrides;
    receiver->damageMultiplier = multiplier;
    limb->AddComponent<engine::MeshRenderer>()->SetMesh(engine::PrimitiveType::Cube);
    return limb;
}

void BuildRoot(const Ref<engine::GameObject>& root) {
    // Mover and hull are one shape, radius 0.35 and height 1.8 centred at 0.9, which puts the
    // root's origin at the feet and the top at 1.8. A change to one belongs in the other, or
    // movement and bullet hits would use different outlines.
    Ref<engine::CharacterController> mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.35f);
    mover->SetHeight(1.8f);
    mover->SetCenter({0, 0.9f, 0});
    Ref<engine::CapsuleCollider> hull = root->AddComponent<engine::CapsuleCollider>();
    hull->SetRadius(0.35f);
    hull->SetHeight(1.8f);
    hull->SetCenter({0, 0.9f, 0});
    root->AddComponent<kit::BodyPartDamageReceiver>(); // bot bullets hit the root capsule
    root->AddComponent<kit::NavigationAgent>();
    root->AddComponent<kit::RagdollSwitch>();
    root->AddComponent<kit::FSMBehaviourController>();
    root->AddComponent<kit::MeleeManager>();
    root->AddComponent<AutoLockTarget>();
    Ref<engine::Animator> animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(AnimatorControllerDocuments::Load(Controller));
}

// The strike box: a trigger from the chest forward, live only while a strike is.
Ref<kit::MeleeAttackObject> BuildStrike(const Ref<engine::GameObject>& chest, float strikeLength) {
    // Half the length plus 0.15 keeps the near face 0.15 ahead of the chest's centre whatever the
    // length: at 2.0 the centre lies at 1.15 and the box runs from 0.15 to 2.15. The box size uses
    // the same length, so the two must change together.
    Ref<engine::GameObject> strike =
        MeleeBodyFrame::Child("Strike", chest->transform(), {0, 0, 0.15f + 0.5f * strikeLength});
    Ref<engine::BoxCollider> box = strike->AddComponent<engine::BoxCollider>();
    box->SetSize({0.7f, 1.2f, strikeLength});
    // As a trigger it reports overlaps without pushing what it touches.
    box->SetIsTrigger(true);
    return strike->AddComponent<kit::MeleeAttackObject>();
}

} // namespace

Ref<engine::GameObject> MeleeBodyFrame::Child(std::string name, const Ref<engine::Transform>& parent,
                                              Vector3 at) {
    Ref<engine::GameObject> object = engine::GameObject::Create(std::move(name));
    // Attached with false and before the position is set, so the offset counts from the parent.
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(at);
    return object;
}

MeleeBodyFrame MeleeBodyFrame::Build(std::string name, float strikeLength) {
    MeleeBodyFrame frame;
    frame.root = engine::GameObject::Create(std::move(name));
    // Layer and tag are starting values; AIMeleeBody::JoinSide replaces both with those of the
    // body's side.
    frame.root->SetLayer(9);
    frame.root->SetTag("Enemy");
    BuildRoot(frame.root);

    Ref<Ragdoll> ragdoll = frame.root->AddComponent<Ragdoll>();
    ragdoll->autoTrigger = false;
    // Local heights add up from here: hips 1.0, chest 1.35, head 1.73, whose box reaches 1.86, a
    // little over the capsule's 1.8. The legs centre at 0.5 and span 0.1 to 0.9.
    Ref<engine::GameObject> hips =
        Limb("Hips", frame.root->transform(), {0, 1.0f, 0}, {0.36f, 0.3f, 0.24f}, 1, 1.0f, true);
    frame.chest = Limb("Chest", hips->transform(), {0, 0.35f, 0}, {0.42f, 0.4f, 0.26f}, 1, 1.0f, true);
    const Ref<engine::Transform> chest = frame.chest->transform();
    Ref<engine::GameObject> head = Limb("Head", chest, {0, 0.38f, 0}, {0.24f, 0.26f, 0.24f}, 3, 4.0f, true);
    Limb("LeftArm", chest, {-0.3f, 0.05f, 0}, {0.12f, 0.5f, 0.12f}, 1, 1.0f, true);
    Ref<engine::GameObject> rightArm =
        Limb("RightArm", chest, {0.3f, 0.05f, 0}, {0.12f, 0.5f, 0.12f}, 1, 1.0f, true);
    Limb("LeftLeg", hips->transform(), {-0.12f, -0.5f, 0}, {0.15f, 0.8f, 0.15f}, 0, 0.75f, false);
    Limb("RightLeg", hips->transform(), {0.12f, -0.5f, 0}, {0.15f, 0.8f, 0.15f}, 0, 0.75f, false);
    ragdoll->characterHips = hips->transform();
    ragdoll->headBone = head->transform();
    // Hung on the right arm so that a weapon model moves with it: the arm's centre at 1.40 less
    // 0.25 puts it 1.15 above the feet, and 0.1 forward.
    frame.rightHand = Child("WeaponContainer", rightArm->transform(), {0, -0.25f, 0.1f});
    frame.strike = BuildStrike(frame.chest, strikeLength);

    frame.shadow = Child("Shadow", frame.root->transform(), {0, 0.02f, 0});
    // Without the resource the frame is returned with no bar.
    if (Ref<engine::GameObject> bar = engine::Resources::Load<engine::GameObject>("UI/HealthBar")) {
        engine::Object::Instantiate(bar, frame.root->transform())
            ->transform()
            ->SetLocalPosition({0, 2.1f, 0});
    }
    return frame;
}

} // namespace game
