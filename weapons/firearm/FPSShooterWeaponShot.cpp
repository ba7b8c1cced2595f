// The firearm's shot: the centre ray, pellets, projectiles, the hit on a target and the effects.

#include "battle/BattleData.h"
#include "core/framework/audio/AudioManager.h"
#include "core/framework/pool/PoolManager.h"
#include "data/config/ConstData.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "weapons/effects/DecalManager.h"
#include "weapons/firearm/FPSShooterWeapon.h"
#include "weapons/firearm/WeaponAnimatorStates.h"
#include "weapons/projectile/FPSBullet.h"

#include <algorithm>

namespace game {

namespace {

// Body-part hit boxes are triggers while their body lives.
constexpr auto ShotTriggers = engine::QueryTriggerInteraction::Collide;

// Compares whole strings with case, so a tag matches only when it is spelled exactly as listed.
bool HasTag(const std::vector<std::string>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Whether `target` is `root` or below it.
bool InHierarchy(const engine::Ref<engine::Transform>& target, const engine::Ref<engine::Transform>& root) {
    return root && target && target->IsChildOf(*root);
}

} // namespace

void FPSShooterWeapon::Shoot() {
    // An empty clip turns the shot into a reload. Returning here leaves fireTimeDt alone, so no
    // firing interval is charged for it.
    if (!rounds.HasAmmo()) {
        ReloadAmmo();
        return;
    }
    fireTimeDt = engine::Time::time() + firearm_math::ShotInterval(fireTime, pullBlotTime, fireIdleTime);
    UseAmmo(1);
    // Has to be set before HandleShot: ray hits use it to skip the shooter's own colliders, and
    // projectiles copy it as their shooter.
    sender = ShotSender();
    HandleShot();
}

// One ray along the shoot point's forward finds the aim point. The round then goes out either as
// ray hits or, with isEntity set, as projectiles that fly from the muzzle towards that point.
void FPSShooterWeapon::HandleShot() {
    TriggerAnimator(ConstData::Fire);
    engine::Ref<engine::Transform> point = ShootPoint();
    const engine::Vector3 origin = point->position();
    const engine::Vector3 forward = point->forward();
    engine::RaycastHit hit;
    engine::Vector3 aim;
    if (engine::Physics::Raycast(origin, forward, hit, FarClip(), hitLayer, ShotTriggers)) {
        aim = hit.point;
        if (isEntity) {
            ShootEntityBullet(aim);
        } else {
            ShotVirtualBullet(hit);
        }
    } else {
        // Nothing within reach: no round leaves, but the shot still shows and sounds.
        aim = origin + forward * FarClip();
    }
    ShotEffect(aim);
}

void FPSShooterWeapon::ShotVirtualBullet(const engine::RaycastHit& hit) {
    // The centre ray already hit, so it counts as the first pellet and the loop starts at 1. With
    // projectilesPerShot at 8 this makes one centred hit and seven scattered rays; at 1 the loop
    // does not run.
    VirtualBulletHitTarget(hit);
    engine::Ref<engine::Transform> point = ShootPoint();
    const engine::Vector3 origin = point->position();
    const engine::Vector3 aim = (hit.point - origin).normalized();
    for (int32_t pellet = 1; pellet < projectilesPerShot; ++pellet) {
        engine::RaycastHit spread;
        // Each pellet is scattered around the same centre direction, so deviations do not add up
        // from one pellet to the next. A pellet that meets nothing within FarClip is simply
        // dropped.
        if (engine::Physics::Raycast(origin, Dispersion(aim, DropOffEnd, dispersion).normalized(), spread,
                                     FarClip(), hitLayer, ShotTriggers)) {
            VirtualBulletHitTarget(spread);
        }
    }
}

void FPSShooterWeapon::VirtualBulletHitTarget(const engine::RaycastHit& hit) {
    if (!hit.collider) {
        return;
    }
    engine::Ref<engine::Transform> target = hit.collider->transform();
    engine::Ref<engine::GameObject> object = target->gameObject();
    // An ignored tag or a part of the shooter ends the pellet here, with no damage, push or decal.
    // The ray is not continued to whatever lies behind.
    if (HasTag(ignoreTags, object->tag()) || InHierarchy(target, sender)) {
        return;
    }
    kit::DamageInfo damage;
    damage.receiver = target;
    damage.hitPosition = hit.point;
    damage.hitReaction = true;
    damage.sender = sender;
    damage.direction = hit.normal;
    damage.damageType = DamageType();
    damage.killWeapon = static_cast<int32_t>(killType);
    damage.armorCoefficient = armorCoefficient;
    damage.isBigHit = isBeatBack;
    // Ray hits deal the full maxDamage; minDamage matters only to projectiles, which receive both
    // bounds.
    damage.value = maxDamage;
    damage.attacker = kit::Attacker::Player();
    // A weapon with no damage skips only this call; the push and the decal below still happen.
    if (damage.value > 0) {
        kit::ApplyDamage(object, damage);
    }
    // applyFouceLayer is a bit mask with one bit per layer, so an object on layer 3 is pushed only
    // if the bit worth 8 is set.
    if ((applyFouceLayer & (1 << object->layer())) != 0) {
        engine::Ref<engine::Rigidbody> body = hit.rigidbody();
        // The physics engine does not move kinematic bodies by force, so they are left out.
        if (body && !body->isKinematic()) {
            body->AddForce(ShootPoint()->forward() * hitForce, engine::ForceMode::Impulse);
        }
    }
    DecalManager::Instance()->CreateDecal(object, hit.point, hit.normal);
}

engine::Vector3 FPSShooterWeapon::Dispersion(const engine::Vector3& aim, float distance,
                                             float variance) const {
    return firearm_math::Dispersion(engine::Random::stream(), aim, distance, variance);
}

void FPSShooterWeapon::ShootEntityBullet(const engine::Vector3& aimPosition) {
    // Unlike the ray path, this loop starts at 0: every projectile gets its own scatter and none
    // is reserved for the exact centre.
    for (int32_t i = 0; i < projectilesPerShot; ++i) {
        if (engine::Ref<FPSBullet> bullet = LaunchProjectile(aimPosition, minDamage, maxDamage)) {
            bullet->damage.armorCoefficient = armorCoefficient;
            // Called once the damage range and armour coefficient are in place, so the projectile
            // starts with its final values.
            bullet->UpdateState();
        }
    }
}

// Returns a projectile with its damage range set but not yet started; the caller makes any last
// changes and then calls UpdateState. Null means that nothing was spawned.
engine::Ref<FPSBullet> FPSShooterWeapon::LaunchProjectile(const engine::Vector3& aimPosition, int32_t least,
                                                          int32_t most) {
    // Measured from the muzzle, not from the shoot point that cast the ray, so that the flight
    // path leads to the point aimed at even though the two positions differ.
    const engine::Vector3 aim = (aimPosition - shotMuzzleTrans->position()).normalized();
    engine::Ref<engine::GameObject> shot = SpawnProjectile(Dispersion(aim, DropOffEnd, dispersion));
    if (!shot) {
        return nullptr;
    }
    engine::Ref<FPSBullet> bullet = shot->GetComponent<FPSBullet>();
    bullet->minDamage = least;
    bullet->maxDamage = most;
    return bullet;
}

// Places the configured projectile at the muzzle, facing the given direction, and copies the
// weapon's settings onto it. An object is returned only if it carries an FPSBullet, which is why
// LaunchProjectile uses that component without a check.
engine::Ref<engine::GameObject> FPSShooterWeapon::SpawnProjectile(const engine::Vector3& direction) {
    if (projectile.empty()) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> prefab = AssetsData::LoadTemplate(TemplateRef{projectile});
    if (!prefab) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> shot =
        PoolManager::SpawnObject(prefab, shotMuzzleTrans->position(),
                                 engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
    engine::Ref<FPSBullet> bullet = shot->GetComponent<FPSBullet>();
    if (!bullet) {
        // The object has already been taken from the pool, so it must be handed back before giving
        // up.
        PoolManager::ReleaseObject(shot);
        return nullptr;
    }
    // A pooled object may still hold values from an earlier shot, so these fields are written on
    // every spawn.
    bullet->shooterTransform = sender;
    bullet->ignoreTags = ignoreTags;
    bullet->hitTags = hitTags;
    bullet->hitLayer = hitLayer;
    bullet->forceMultiplier = hitForce;
    bullet->applyFouceLayer = applyFouceLayer;
    bullet->velocity = velocity;
    // The flag is inverted: a penetrating weapon's projectile must not be destroyed by its first
    // hit.
    bullet->destroyOnCast = !isPenetrate;
    bullet->damage.sender = sender;
    bullet->damage.damageType = DamageType();
    bullet->damage.killWeapon = static_cast<int32_t>(killType);
    bullet->damage.attacker = kit::Attacker::Player();
    return shot;
}

void FPSShooterWeapon::ShotEffect(const engine::Vector3& aimPosition) {
    (void)aimPosition;
    StartEmitters();
    SetRecoil();
    if (fireClip) {
        AudioManager::Instance()->PlayClipForce(fireClip, AudioManager::AUDIO_BGM_MUSK, false, 1.0f);
    }
    if (onShot) {
        // Runs last, so a listener already finds this shot's recoil in the player data.
        onShot();
    }
}

void FPSShooterWeapon::StartEmitters() {
    for (const auto& flash : emittShurykenParticle) {
        if (flash) {
            flash->Emit(1);
        }
    }
}

void FPSShooterWeapon::StopEmitters() {
    for (const auto& flash : emittShurykenParticle) {
        if (flash) {
            flash->Stop();
        }
    }
}

// Writes the kick to the shared player data instead of moving the camera itself. With applyRecoil
// off, the values of an earlier shot stay there untouched.
void FPSShooterWeapon::SetRecoil() {
    if (!applyRecoil) {
        return;
    }
    const firearm_math::RecoilKick kick = firearm_math::DrawRecoil(engine::Random::stream(), recoil);
    PlayerData& player = BattleData::Player;
    player.CameraFireOffsetAble = true;
    player.CameraFireOffsetHor = kick.horizontal;
    player.CameraFireOffsetVer = kick.vertical;
    player.CameraFireRecoverSpeed = recoverSpeed;
}

} // namespace game
