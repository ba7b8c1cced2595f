/*
 * Assembles the hostage in code and registers that assembly under a resource path. Build makes the
 * root with its movement and behaviour components first, then a ragdoll whose hip and head links
 * BuildHitBoxes fills in, then the marker, the shadow and an optional health bar. AIHostage comes
 * last because it is handed the marker and shadow objects. Head and legs are children of the hips,
 * so moving the hips moves them too.
 */
#include "actors/hostage/HostageTemplate.h"

#include <string>

#include "actors/Ragdoll.h"
#include "actors/hostage/AIHostage.h"
#include "battle/player/FPSLayerController.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

namespace game {

using engine::Ref;
using engine::Vector3;

namespace {

Ref<engine::GameObject> Part(std::string name, const Ref<engine::Transform>& parent, Vector3 at) {
    Ref<engine::GameObject> object = engine::GameObject::Create(std::move(name));
    object->transform()->SetParent(parent, false);
    // Set after the parent, so the offset counts from the parent and not from the world origin.
    object->transform()->SetLocalPosition(at);
    return object;
}

// A hit box on layer 15 with its receiver, a kinematic body the ragdoll lets go at death.
Ref<engine::GameObject> HitBox(std::string name, const Ref<engine::Transform>& parent, Vector3 at,
                               Vector3 size, int32_t reaction, float multiplier) {
    Ref<engine::GameObject> box = Part(std::move(name), parent, at);
    box->SetLayer(FPSLayerController::BodypartMask);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    Ref<engine::Rigidbody> body = box->AddComponent<engine::Rigidbody>();
    body->SetMass(5.0f);
    body->SetIsKinematic(true);
    Ref<kit::BodyPartDamageReceiver> receiver = box->AddComponent<kit::BodyPartDamageReceiver>();
    receiver->reactionID = reaction;
    // A reaction of 0 leaves the override off: the legs pass 0, while the hips' 1 and the head's 3
    // switch it on.
    receiver->overrideReactionID = reaction != 0;
    receiver->damageMultiplier = multiplier;
    box->AddComponent<engine::MeshRenderer>()->SetMesh(engine::PrimitiveType::Cube);
    return box;
}

// Offsets are local, so heights add up: the head at 0.55 under hips at 0.75 is centred 1.30 above
// the feet and spans 1.17 to 1.43, inside the 1.5 capsule. The legs centre at 0.25 and span 0 to
// 0.5, overlapping the hips box, which starts at 0.4.
void BuildHitBoxes(const Ref<engine::GameObject>& root, Ragdoll& ragdoll) {
    Ref<engine::GameObject> hips =
        HitBox("Hips", root->transform(), {0, 0.75f, 0}, {0.4f, 0.7f, 0.26f}, 1, 1.0f);
    Ref<engine::GameObject> head =
        HitBox("Head", hips->transform(), {0, 0.55f, 0}, {0.24f, 0.26f, 0.24f}, 3, 4.0f);
    HitBox("Legs", hips->transform(), {0, -0.5f, 0}, {0.34f, 0.5f, 0.2f}, 0, 0.75f);
    ragdoll.characterHips = hips->transform();
    ragdoll.headBone = head->transform();
}

} // namespace

void HostageTemplate::Register() {
    // Only the builder is handed over here; the objects come into being when the lambda runs.
    engine::Resources::RegisterTemplate(std::string(Path), [] { return Build(); });
}

Ref<engine::GameObject> HostageTemplate::Build() {
    Ref<engine::GameObject> root = engine::GameObject::Create("Hostage");
    root->SetLayer(FPSLayerController::CompanionAIMask);
    root->SetTag(std::string(FPSLayerController::CompanionAI));
    // Mover and hull share one shape, radius 0.3 and height 1.5 centred at 0.75, so both run from
    // the feet at 0 up to 1.5. Change them together, or what moves the body and what bullets hit
    // will differ.
    Ref<engine::CharacterController> mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.3f);
    mover->SetHeight(1.5f);
    mover->SetCenter({0, 0.75f, 0});
    Ref<engine::CapsuleCollider> hull = root->AddComponent<engine::CapsuleCollider>();
    hull->SetRadius(0.3f);
    hull->SetHeight(1.5f);
    hull->SetCenter({0, 0.75f, 0});
    root->AddComponent<kit::BodyPartDamageReceiver>(); // enemy bullets hit the root capsule
    root->AddComponent<kit::NavigationAgent>();
    root->AddComponent<kit::RagdollSwitch>();
    root->AddComponent<kit::FSMBehaviourController>();
    Ref<kit::FollowTargetComponent> companion = root->AddComponent<kit::FollowTargetComponent>();
    companion->findTargetDuration = 0.25f; // picks the player up soon after the player comes near
    companion->maxFriendDistance = 4.0f;
    companion->minFriendDistance = 1.5f;

    Ref<Ragdoll> ragdoll = root->AddComponent<Ragdoll>();
    ragdoll->autoTrigger = false;
    BuildHitBoxes(root, *ragdoll);
    Ref<engine::GameObject> marker = Part("Marker", root->transform(), {0, 2.2f, 0});
    marker->AddComponent<engine::MeshRenderer>()->SetMesh(engine::PrimitiveType::Sphere);
    marker->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    Ref<engine::GameObject> shadow = Part("Shadow", root->transform(), {0, 0.02f, 0});
    // The bar is optional: without the resource the hostage is built with none.
    if (Ref<engine::GameObject> bar = engine::Resources::Load<engine::GameObject>("UI/HealthBar")) {
        engine::Object::Instantiate(bar, root->transform())->transform()->SetLocalPosition({0, 1.8f, 0});
    }

    Ref<AIHostage> hostage = root->AddComponent<AIHostage>();
    hostage->effectRender = marker;
    hostage->shadowRender = shadow;
    hostage->movesetID = {0, 1, 2};
    hostage->walkSpeed = 1.5f;
    hostage->runSpeed = 4.5f;
    hostage->centerOffset = {0, 1.0f, 0};
    return root;
}

} // namespace game
