/*
 * Builds the player's object tree in code and registers the function that does so. Build works
 * from the root down: body and health first, then the camera chain, and last the controller and
 * weapon manager, because these two take references to the cameras and transforms made before
 * them.
 */
#include "battle/player/PlayerRigTemplate.h"

#include "battle/player/FPSController.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "weapons/FPSWeaponManager.h"

#include <string>

namespace game {

using engine::Ref;

namespace {

// Parents first and sets the local position after, so `at` is an offset from the parent, not a
// world position.
Ref<engine::GameObject> Child(std::string name, const Ref<engine::GameObject>& parent, engine::Vector3 at) {
    Ref<engine::GameObject> object = engine::GameObject::Create(std::move(name));
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetLocalPosition(at);
    return object;
}

} // namespace

void PlayerRigTemplate::Register() {
    // Passes the function itself, so no rig is built at registration.
    engine::Resources::RegisterTemplate(std::string(TemplatePath), &Build);
}

Ref<engine::GameObject> PlayerRigTemplate::Build() {
    Ref<engine::GameObject> root = engine::GameObject::Create(std::string(TemplatePath));
    root->SetTag("Player");
    root->SetLayer(8);
    Ref<engine::CharacterController> mover = root->AddComponent<engine::CharacterController>();
    mover->SetRadius(0.4f);
    mover->SetHeight(1.7f);
    // Half the height of 1.7 puts the capsule's bottom at the root's origin; the hit capsule does
    // the same with 0.95 of 1.9 and so reaches 0.2 higher.
    mover->SetCenter({0.0f, 0.85f, 0.0f});
    mover->SetStepOffset(0.3f);
    Ref<engine::CapsuleCollider> hitCapsule = root->AddComponent<engine::CapsuleCollider>();
    hitCapsule->SetRadius(0.4f);
    hitCapsule->SetHeight(1.9f);
    hitCapsule->SetCenter({0.0f, 0.95f, 0.0f});
    root->AddComponent<kit::HealthControllerBase>();

    Ref<engine::GameObject> pivot = Child("CameraPivot", root, {0.0f, EyeHeight, 0.0f});
    Ref<engine::GameObject> world = Child("WorldCamera", pivot, {});
    world->SetTag("MainCamera");
    Ref<engine::Camera> worldCamera = world->AddComponent<engine::Camera>();
    Ref<engine::GameObject> weapon = Child("WeaponCamera", world, {});
    Ref<engine::Camera> weaponCamera = weapon->AddComponent<engine::Camera>();
    // With no offset from the world camera, it sits at eye height and turns with the view.
    Ref<engine::GameObject> shoot = Child("ShootPoint", world, {});

    Ref<FPSController> controller = root->AddComponent<FPSController>();
    controller->crouchSpeed = 3.0f;
    controller->crouchAnimSpeed = 10.0f;
    controller->walkSpeed = 6.0f;
    controller->jumpSpeed = 8.0f;
    controller->gravity = 20.0f;
    controller->walkClipDuration = 0.4f;
    controller->antiBumpFactor = 0.75f;
    controller->worldCamera = worldCamera;
    controller->weaponCamera = weaponCamera;
    controller->cameraPivot = pivot->transform();
    controller->shootPoint = shoot->transform();

    Ref<FPSWeaponManager> weapons = root->AddComponent<FPSWeaponManager>();
    weapons->shootPoint = shoot->transform();
    // A mask with one bit per layer: 1 + 32768 = 32769. The root's layer 8 has no bit in it.
    weapons->hitLayers = (1 << 0) | (1 << 15); // obstacles and body parts
    return root;
}

} // namespace game
