/*
 * Makes the firearm, projectile and effect types known to the component registry by type, and
 * binds named animation events to the weapon methods they call. Register is the single entry
 * point: it goes through the component types first and then, on its first call only, through the
 * event table in RegisterAnimationEvents. The two lists are independent, so a type that needs both
 * a component entry and events has to appear in both.
 */
#include "weapons/FirearmComponents.h"

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "weapons/effects/FxAddForce.h"
#include "weapons/effects/HitDamageParticle.h"
#include "weapons/effects/ImmortalEffect.h"
#include "weapons/effects/ImpactManager.h"
#include "weapons/effects/UpdateShadowHandle.h"
#include "weapons/firearm/FPSAttackControl.h"
#include "weapons/firearm/FPSShooterWeaponChangelessGatling.h"
#include "weapons/firearm/FPSShooterWeaponDual.h"
#include "weapons/firearm/FPSShooterWeaponGatling.h"
#include "weapons/firearm/FPSShooterWeaponMultipleShot.h"
#include "weapons/firearm/FPSShooterWeaponRPG.h"
#include "weapons/firearm/FPSShooterWeaponShotgun.h"
#include "weapons/firearm/FPSShooterWeaponSilencer.h"
#include "weapons/firearm/FPSShooterWeaponSniper.h"
#include "weapons/firearm/FPSShooterWeaponWithScope.h"
#include "weapons/firearm/FPSShotDirectionControl.h"
#include "weapons/firearm/FPSWeaponSkin.h"
#include "weapons/projectile/FPSBulletRPG.h"

namespace game {

namespace {

// Each call ties one event name to one method of one type. The name is a plain literal that the
// compiler doesn't compare with the method: renaming a method breaks the build until the pointer
// is changed, but a mistyped name still compiles.
void RegisterAnimationEvents() {
    using engine::AnimationEventRegistry;
    AnimationEventRegistry::Register<FPSShotDirectionControl>("Shot", &FPSShotDirectionControl::Shot);
    AnimationEventRegistry::Register<FPSShotDirectionControl>("AttackBegin",
                                                              &FPSShotDirectionControl::AttackBegin);
    AnimationEventRegistry::Register<FPSShotDirectionControl>("AttackEnd",
                                                              &FPSShotDirectionControl::AttackEnd);
    // From here on the events belong to particular weapon types, while the three above go to
    // FPSShotDirectionControl.
    AnimationEventRegistry::Register<FPSShooterWeaponSniper>("ShotEndAndOpenScope",
                                                             &FPSShooterWeaponSniper::ShotEndAndOpenScope);
    AnimationEventRegistry::Register<FPSShooterWeaponSilencer>("OnInstallSilencer",
                                                               &FPSShooterWeaponSilencer::OnInstallSilencer);
    AnimationEventRegistry::Register<FPSShooterWeaponSilencer>(
        "OnUninstallSilencer", &FPSShooterWeaponSilencer::OnUninstallSilencer);
    AnimationEventRegistry::Register<FPSShooterWeaponShotgun>("OnSingleReloadStart",
                                                              &FPSShooterWeaponShotgun::OnSingleReloadStart);
    AnimationEventRegistry::Register<FPSShooterWeaponShotgun>("OnSingleReloadEnd",
                                                              &FPSShooterWeaponShotgun::OnSingleReloadEnd);
    AnimationEventRegistry::Register<FPSShooterWeaponShotgun>("OnShotgunReloadEnd",
                                                              &FPSShooterWeaponShotgun::OnShotgunReloadEnd);
    AnimationEventRegistry::Register<FPSShooterWeaponRPG>("ShowBulletObj",
                                                          &FPSShooterWeaponRPG::ShowBulletObj);
    AnimationEventRegistry::Register<FPSShooterWeaponRPG>("HideBulletObj",
                                                          &FPSShooterWeaponRPG::HideBulletObj);
}

} // namespace

void FirearmComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FPSAttackControl>();
    // This type and FPSBullet have no include of their own above; their definitions arrive through
    // the other weapon headers, so take care when trimming includes.
    ComponentRegistry::Register<FPSShooterWeapon>();
    ComponentRegistry::Register<FPSShooterWeaponSniper>();
    ComponentRegistry::Register<FPSShooterWeaponWithScope>();
    ComponentRegistry::Register<FPSShooterWeaponSilencer>();
    ComponentRegistry::Register<FPSShooterWeaponShotgun>();
    ComponentRegistry::Register<FPSShooterWeaponMultipleShot>();
    ComponentRegistry::Register<FPSShooterWeaponDual>();
    ComponentRegistry::Register<FPSShooterWeaponRPG>();
    ComponentRegistry::Register<FPSShooterWeaponGatling>();
    ComponentRegistry::Register<FPSShooterWeaponChangelessGatling>();
    // Projectile and effect types go through the same call as the weapons; a new type needs its
    // own line, even when it derives from one already listed.
    ComponentRegistry::Register<FPSBullet>();
    ComponentRegistry::Register<FPSBulletRPG>();
    ComponentRegistry::Register<ImpactManager>();
    ComponentRegistry::Register<HitDamageParticle>();
    ComponentRegistry::Register<FxAddForce>();
    ComponentRegistry::Register<ImmortalEffect>();
    ComponentRegistry::Register<UpdateShadowHandle>();
    ComponentRegistry::Register<FPSWeaponSkin>();
    // A function-local static is initialized once, the first time control gets here, so later
    // calls repeat the component registrations above but skip the events. If several threads
    // arrive together, the language makes the others wait until the lambda has returned. The
    // stored value carries no information; it exists to give the lambda its one run.
    static const bool eventsRegistered = [] {
        RegisterAnimationEvents();
        return true;
    }();
    (void)eventsRegistered;
}

} // namespace game
