/*
 * Drives the planting animation from two global events and a timer. InstallC4 starts the timer,
 * and Update triggers the end animation once it runs out. The animation event InstallC4End then
 * reports completion, provided PlayerInstallingC4 is still set. This class only ever clears that
 * shared flag.
 */
#include "weapons/melee/FPSMeleeC4.h"

#include "battle/BattleData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/config/ConstData.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/Time.h"

namespace game {

namespace {

constexpr const char* InstallEvent = "INPUT_InstallC4";
constexpr const char* CancelInstallEvent = "INPUT_CancelInstallC4";

} // namespace

void FPSMeleeC4::Awake() {
    FPSMeleeWeapon::Awake();
    vp_GlobalEvent<>::Register(InstallEvent, {this, &FPSMeleeC4::InstallC4});
    vp_GlobalEvent<>::Register(CancelInstallEvent, {this, &FPSMeleeC4::CancelInstallC4});
}

void FPSMeleeC4::OnDestroy() {
    // The same object and method pairs as in Awake; a registration left behind would call into a
    // destroyed weapon.
    vp_GlobalEvent<>::Unregister(InstallEvent, {this, &FPSMeleeC4::InstallC4});
    vp_GlobalEvent<>::Unregister(CancelInstallEvent, {this, &FPSMeleeC4::CancelInstallC4});
    FPSMeleeWeapon::OnDestroy();
}

void FPSMeleeC4::Update() {
    FPSMeleeWeapon::Update();
    if (!installAble) {
        return;
    }
    installTimeDt += engine::Time::deltaTime();
    if (installTimeDt > InstallDuration) {
        // Cleared before the trigger so the end animation is requested once, not on each later
        // frame.
        installAble = false;
        TriggerAnimator(ConstData::MeleeInstallEnd);
    }
}

void FPSMeleeC4::SwitchWeapon() {
    FPSMeleeWeapon::SwitchWeapon();
    CancelInstallC4();
}

void FPSMeleeC4::InstallC4() {
    // Triggers left over from an earlier planting are cleared first; a pending cancel or end could
    // otherwise cut the new animation short.
    TriggerAnimator(ConstData::MeleeCancelInstall, true);
    TriggerAnimator(ConstData::MeleeInstallEnd, true);
    TriggerAnimator(ConstData::MeleeAttack, true);
    SetAnimatorParam(ConstData::MeleeAttackId, 0);
    TriggerAnimator(ConstData::MeleeAttack);
    installTimeDt = 0.0f;
    installAble = true;
}

void FPSMeleeC4::CancelInstallC4() {
    installAble = false;
    BattleData::Settlement.PlayerInstallingC4 = false;
    TriggerAnimator(ConstData::MeleeCancelInstall);
}

void FPSMeleeC4::InstallC4End() {
    installAble = false;
    // A cancel clears the flag, so an end event arriving after it plays no sound and reports
    // nothing.
    if (!BattleData::Settlement.PlayerInstallingC4) {
        return;
    }
    PlayWeaponClip(installEndClip);
    BattleData::Settlement.PlayerInstallingC4 = false;
    vp_GlobalEvent<>::Send("INPUT_InstallC4End");
    // Called directly because AttackEnd is overridden to do nothing for this weapon.
    if (onAttackEnd) {
        onAttackEnd();
    }
}

void FPSMeleeC4::RegisterAnimationEvents() {
    static const bool registered = [] {
        engine::AnimationEventRegistry::Register<FPSMeleeC4>("InstallC4End", &FPSMeleeC4::InstallC4End);
        return true;
    }();
    (void)registered;
}

} // namespace game
