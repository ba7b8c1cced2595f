/*
 * Assembles a soldier object piece by piece and registers a factory for it under each model path.
 * Build makes the root with its movement and combat components, then the limbs, then the handles
 * that hang from the chest, and adds AIShooter last, once the handles it is wired to exist. The
 * limbs come before the handles because BuildLimbs stores the hips in the ragdoll, and the chest
 * is looked up from there.
 */
#include "actors/soldier/SoldierTemplate.h"

#include <string>

#include "actors/AIC4Manager.h"
#include "actors/Ragdoll.h"
#include "actors/soldier/AIShooter.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/navigation/NavigationAgent.h"
#include "platform/kit/perception/Noise.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"
#include "weapons/AutoLockTarget.h"

namespace game {

using engine::Ref;
using engine::Vector3;

namespace {

// Limbs have a layer of their own, apart from the root's layer 9, so a physics mask can select one
// without the other.
constexpr int32_t BodyPartLayer = 15;

Ref<engine::GameObject> Child(std::string name, const Ref<engine::Transform>& parent, Vector3 at) {
    Ref<engine::GameObject> object = engine::GameObject::Create(std::move(name));
    // Parented first, so that `at` is an offset in the parent's space.
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(at);
    return object;
}

// A limb: a kinematic body with a hit box on layer 15 and its receiver.
Ref<engine::GameObject> Limb(std::string name, const Ref<engine::Transform>& parent, Vector3 at, Vector3 size,
                             int32_t reaction, float multiplier, bool overrides) {
    Ref<engine::GameObject> limb = Child(std::move(name), parent, at);
    limb->SetLayer(BodyPartLayer);
    limb->AddComponent<engine::BoxCollider>()->SetSize(size);
    Ref<engine::Rigidbody> body = limb->AddComponent<engine::Rigidbody>();
    body->SetMass(5.0f);
    // Kinematic, so the limb follows its parent instead of being moved by forces and gravity.
    body->SetIsKinematic(true);
    Ref<kit::BodyPartDamageReceiver> receiver = limb->AddComponent<kit::BodyPartDamageReceiver>();
    receiver->reactionID = reaction;
    receiver->overrideReactionID = overrides;
    receiver->damageMultiplier = multiplier;
    limb->AddComponent<engine::MeshRenderer>()->SetMesh(engine::PrimitiveType::Cube);
    return limb;
}

// Offsets add up along the chain: the hips are at height 1.0, the chest at 1.35, the head at 1.73,
// the arms at 1.4 and the legs at 0.5. Moving the hips or chest therefore moves whatever hangs
// from them.
void BuildLimbs(const Ref<engine::GameObject>& root, Ragdoll& ragdoll) {
    Ref<engine::GameObject> hips =
        Limb("Hips", root->transform(), {0, 1.0f, 0}, {0.36f, 0.3f, 0.24f}, 1, 1.0f, true);
    Ref<engine::GameObject> chest =
        Limb("Chest", hips->transform(), {0, 0.35f, 0}, {0.42f, 0.4f, 0.26f}, 1, 1.0f, true);
    Ref<engine::GameObject> head =
        Limb("Head", chest->transform(), {0, 0.38f, 0}, {0.24f, 0.26f, 0.24f}, 3, 4.0f, true);
    Limb("LeftArm", chest->transform(), {-0.3f, 0.05f, 0}, {0.12f, 0.5f, 0.12f}, 1, 1.0f, true);
    Limb("RightArm", chest->transform(), {0.3f, 0.05f, 0}, {0.12f, 0.5f, 0.12f}, 1, 1.0f, true);
    Limb("LeftLeg", hips->transform(), {-0.12f, -0.5f, 0}, {0.15f, 0.8f, 0.15f}, 0, 0.75f, false);
    Limb("RightLeg", hips->transform(), {0.12f, -0.5f, 0}, {0.15f, 0.8f, 0.15f}, 0, 0.75f, false);
    // Build finds the chest through this link, so it must be set before the weapon and bomb
    // handles are made.
    ragdoll.characterHips = hips->transform();
    ragdoll.headBone = head->transform();
}

} // namespace

void SoldierTemplate::Register() {
    for (std::string_view path : ModelPaths) {
        // The factory keeps only a string_view, which stays valid because ModelPaths views string
        // literals.
        engine::Resources::RegisterTemplate(std::string(path), [path] { return Build(path); });
    }
}

// Lists the same models as ModelPaths, but separately: a model added to one has to be added to the
// other.
bool SoldierTemplate::IsSoldierModel(AIModelType type) {
    switch (type) {
    case AIModelType::Terrorist:
    case AIModelType::SAS_T:
    case AIModelType::SAS_VB:
    case AIModelType::GSG9_T:
    case AIModelType::GSG9_VB:
        return true;
    default:
        return false;
    }
}

Ref<engine::GameObject> SoldierTemplate::Build(std::string_view path) {
    // Names the object after the last part of the path: "AI/Models/SAS_T" gives "SAS_T". Without a
    // slash rfind returns npos, npos + 1 wraps to 0, and the whole path is used.
    Ref<engine::GameObject> root = engine::GameObject::Create(std::string(path.substr(path.rfind('/') + 1)));
    root->SetLayer(9);
    root->SetTag("Enemy");
    Ref<engine::CharacterController> mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.35f);
    mover->SetHeight(1.8f);
    // Half the height, so the capsule's bottom lies at the root's origin: 0.9 - 1.8 / 2 = 0.
    mover->SetCenter({0, 0.9f, 0});
    // Same radius, height and centre as the character controller; change them together to keep the
    // hit shape and the moving shape matched.
    Ref<engine::CapsuleCollider> hull = root->AddComponent<engine::CapsuleCollider>();
    hull->SetRadius(0.35f);
    hull->SetHeight(1.8f);
    hull->SetCenter({0, 0.9f, 0});
    root->AddComponent<kit::BodyPartDamageReceiver>(); // bot bullets hit the root capsule
    root->AddComponent<kit::NavigationAgent>();
    root->AddComponent<kit::RagdollSwitch>();
    root->AddComponent<kit::FSMBehaviourController>();
    root->AddComponent<kit::ShooterManager>();
    root->AddComponent<kit::NoiseListener>();
    root->AddComponent<AutoLockTarget>();

    Ref<Ragdoll> ragdoll = root->AddComponent<Ragdoll>();
    ragdoll->autoTrigger = false;
    BuildLimbs(root, *ragdoll);
    const Ref<engine::Transform> chest = ragdoll->characterHips->Find("Chest");
    // The handles are children of the chest, so they follow its movement; this one ends up at
    // height 1.4.
    Ref<engine::GameObject> gunHand = Child("WeaponHandle", chest, {0.2f, 0.05f, 0.35f});
    Ref<engine::GameObject> meleeHand = Child("MeleeWeaponHandle", chest, {0.3f, -0.1f, 0.2f});
    Ref<AIC4Manager> c4 = root->AddComponent<AIC4Manager>();
    c4->backC4Root = Child("BackC4", chest, {0, 0, -0.2f})->transform();
    c4->handC4Root = Child("HandC4", chest, {-0.25f, -0.1f, 0.3f})->transform();
    Ref<engine::GameObject> shadow = Child("Shadow", root->transform(), {0, 0.02f, 0});
    // The bar is optional: if the resource does not load, the soldier is built without it. At 2.1
    // it sits above the 1.8 capsule.
    if (Ref<engine::GameObject> bar = engine::Resources::Load<engine::GameObject>("UI/HealthBar")) {
        engine::Object::Instantiate(bar, root->transform())->transform()->SetLocalPosition({0, 2.1f, 0});
    }

    Ref<AIShooter> soldier = root->AddComponent<AIShooter>();
    soldier->weaponHandle = gunHand->transform();
    soldier->meleeWeaponHandle = meleeHand->transform();
    soldier->shadowRender = shadow;
    soldier->walkSpeed = 1.8f;
    soldier->runSpeed = 5.2f;
    soldier->sight.findTargetUpdateQuality = 2;
    soldier->minTargetDistance = 5.0f;
    soldier->centerOffset = {0, 1.2f, 0};
    return root;
}

} // namespace game
