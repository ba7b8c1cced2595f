/*
 * Turns a bot's weapon row into firing values and sends out the shots as pooled bullets.
 * UpdateData has to run before the first shot, because it sets the damage, the two rates and the
 * layers that ArmBullet and the aim rolls read. For each projectile ShootBullet settles the decal,
 * rolls the direction, spawns the bullet and arms it, which includes the head-shot roll. The decal
 * count lives on the weapon and carries over from shot to shot.
 */
#include "actors/aiweapons/AIShooterWeapon.h"

#include "actors/aiweapons/AIAttacker.h"
#include "actors/aiweapons/AIShooterBullet.h"
#include "battle/BattleData.h"
#include "core/framework/pool/PoolManager.h"
#include "data/config/BotWeaponsDefine.h"
#include "data/level/AISingleTData.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"

namespace game {

void AIShooterWeapon::RemapReferences(const engine::CloneMap& map) {
    RemapLinks(*this, map);
}

void AIShooterWeapon::UpdateData(const std::string& killerName, const AISingleTData& configData,
                                 const BotWeaponsDefine& data, int32_t layer) {
    damageType = killerName;
    damageLayers = layer;
    const bool arena = BattleData::Mode.IsPVPMode;
    // damageScale is left out in the arena modes. Elsewhere a row damage of 20 with a scale of 1.2
    // gives 24, and both ends of the damage range get that same value.
    const float value =
        arena ? static_cast<float>(data.PVPDamage) : damageScale * static_cast<float>(data.Damage);
    minDamage = maxDamage = engine::Mathf::RoundToInt(value);
    const auto proficiency = static_cast<float>(arena ? data.PVPProficiency : data.Proficiency);
    // A proficiency of 60 scaled by 0.5 gives a fail rate of 30: draws 0 to 29 miss, which is 30
    // of the 101 possible draws.
    shotFailRate = engine::Mathf::RoundToInt(configData.mouldData.proficiencyScale * proficiency);
    headshotRate = engine::Mathf::RoundToInt(configData.mouldData.headshotRateScale *
                                             static_cast<float>(data.HeadshotRate));
    clipSize = data.ClipSize;
    decalCreateCount = 0;
    createDecalFrequency = data.DecalFrequency;
}

bool AIShooterWeapon::IsExactShot(int32_t roll, int32_t shotFailRate, AIWeaponType type) {
    return roll >= shotFailRate && type != AIWeaponType::S1897;
}

engine::Vector3 AIShooterWeapon::CheckShotDir(const engine::Vector3& aimDir) {
    const int32_t roll = engine::Random::Range(0, 101);
    if (IsExactShot(roll, shotFailRate, weaponType)) {
        return aimDir;
    }
    return Dispersion(aimDir.normalized(), dropOffEnd, dispersion);
}

engine::Vector3 AIShooterWeapon::Dispersion(const engine::Vector3& aim, float distance, float variance) {
    const engine::Vector3 a = aim.normalized();
    engine::Vector3 u = engine::Random::insideUnitSphere();
    // A draw along the aim line has a cross product of zero and would give no sideways direction,
    // so it is drawn again.
    while (u == a || u == -a) {
        u = engine::Random::insideUnitSphere();
    }
    // The cross product is perpendicular to the aim and at most 1 long, so the offset stays within
    // the variance. A distance of 100 and a variance of 2 turn the shot by at most about 1.1
    // degrees. The result is not normalized; the caller uses it as a direction.
    return a * distance + engine::Vector3::Cross(a, u) * engine::Random::Range(0.0f, variance);
}

bool AIShooterWeapon::CheckHeadshot() {
    // The comparison includes the rate itself: a rate of 10 wins on 11 of 101 draws, and a rate of
    // 0 still wins on a draw of 0.
    return IsHeadshot(engine::Random::Range(0, 101), headshotRate);
}

bool AIShooterWeapon::NextDecalTurn() {
    decalCreateCount += 1;
    // The count has to exceed the frequency: 0 marks every bullet, 1 every second one, 3 every
    // fourth.
    canCreateDecal = decalCreateCount > createDecalFrequency;
    if (canCreateDecal) {
        decalCreateCount = 0;
    }
    return canCreateDecal;
}

const engine::Ref<engine::GameObject>& AIShooterWeapon::BulletTemplate() {
    // The template is loaded at the first shot that needs it. While the catalogue is not there the
    // reference stays empty, ShootBullet fires nothing and the next shot tries again.
    if (!bulletTemplate && AssetsData::Prefabs) {
        bulletTemplate = AssetsData::LoadTemplate(AssetsData::Prefabs->commonAssets.AIBulletShooter.prefab);
    }
    return bulletTemplate;
}

void AIShooterWeapon::ShootBullet(const engine::Vector3& aimPosition) {
    if (!BulletTemplate()) {
        return;
    }
    const kit::Attacker attacker = AttackerOf(damage.sender);
    for (int32_t i = 0; i < projectilesPerShot; ++i) {
        const bool decal = NextDecalTurn();
        const engine::Vector3 muzzlePosition = MuzzlePosition();
        // Muzzle and direction are taken anew per projectile, so the pellets of one shot spread
        // independently.
        const engine::Vector3 direction = CheckShotDir(aimPosition - muzzlePosition);
        bulletObject = PoolManager::SpawnObject(bulletTemplate, muzzlePosition,
                                                engine::Quaternion::LookRotation(direction));
        engine::Ref<AIShooterBullet> bullet = bulletObject->GetComponent<AIShooterBullet>();
        if (!bullet) {
            // A template without the bullet component goes straight back to the pool, and the rest
            // of the shot is dropped.
            PoolManager::ReleaseObject(bulletObject);
            return;
        }
        ArmBullet(*bullet, attacker, decal);
        onProjectileCreated.Invoke(bullet);
    }
}

void AIShooterWeapon::ArmBullet(AIShooterBullet& bullet, const kit::Attacker& attacker, bool decal) {
    // The roll comes first because both the hit record and the battle's damage scale depend on the
    // reaction.
    const int32_t reaction = CheckHeadshot() ? kit::DamageInfo::HeadReaction : 1;
    bullet.shooter = damage.sender;
    bullet.ignoreTags = ignoreTags;
    bullet.hitLayers = damageLayers;
    kit::DamageInfo& record = bullet.damage;
    record.sender = damage.sender;
    record.reaction_id = reaction;
    record.damageType = damageType;
    record.killWeapon = static_cast<int32_t>(killType);
    record.armorCoefficient = armorCoefficient;
    record.attacker = attacker;
    bullet.startPosition = bullet.transform()->position();
    // the battle's scale, truncated
    const float scale = BattleData::GetDamageScale(reaction, attacker, killType);
    // A damage of 25 at a scale of 0.5 becomes 12. A result of 0 still flies, but the bullet then
    // applies no damage.
    bullet.maxDamage = static_cast<int32_t>(static_cast<float>(maxDamage) * scale);
    bullet.minDamage = static_cast<int32_t>(static_cast<float>(minDamage) * scale);
    bullet.dropOffDistance = dropOffStart;
    bullet.maxDistance = dropOffEnd;
    bullet.bulletReleaseTime = bulletReleaseTime;
    bullet.applyFouceToTarget = applyFouceToTarget;
    bullet.CanDecalFrequency = decal;
    // This call makes the bullet live, so it stays last; a pooled bullet carries its former
    // shooter's values until the lines above replace them.
    bullet.UpdateState();
}

} // namespace game
