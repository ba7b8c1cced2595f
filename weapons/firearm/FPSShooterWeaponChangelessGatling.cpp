/*
 * Copies the view's pitch onto the mount each frame, then runs the inherited spin; equipping
 * stores the arm animator and refreshes skin and parameters.
 */
#include "weapons/firearm/FPSShooterWeaponChangelessGatling.h"

#include "battle/BattleData.h"

namespace game {

void FPSShooterWeaponChangelessGatling::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void FPSShooterWeaponChangelessGatling::UpdateAnimator(const engine::Ref<engine::Animator>& arm) {
    armAnimator = arm; // no controllers: the skin, and the speeds, which go nowhere
    UpdateSkin();
    UpdateParam();
}

void FPSShooterWeaponChangelessGatling::Update() {
    if (upDownRotateRoot) {
        const engine::Vector3 euler = upDownRotateRoot->eulerAngles();
        // Replaces x alone: y and z are read back first, so pitching leaves the mount's heading
        // and roll unchanged.
        upDownRotateRoot->SetEulerAngles({BattleData::Player.GlobalCameraRotate, euler.y, euler.z});
    }
    FPSShooterWeaponGatling::Update();
}

} // namespace game
