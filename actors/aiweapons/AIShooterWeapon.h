#pragma once

#include <cstdint>
#include <string>

#include "data/enums/AIWeaponType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/kit/combat/ShooterWeaponBase.h"

namespace game {

class AIShooterBullet;
struct AISingleTData;
struct BotWeaponsDefine;

// The gun of a computer-controlled soldier, on its pooled weapon model. The soldier arms it
// with UpdateData (bot name, spawn entry, scaled weapon row, damage layers); the kit's firing
// operation spends the round and calls ShootBullet, which sends each projectile of the shot as
// a pooled AIShooterBullet after a miss roll (against the row's proficiency) and a head-shot
// roll, carrying the battle's damage scale and, on every n-th bullet, a decal.
class AIShooterWeapon : public kit::ShooterWeaponBase {
public:
    // authored on the model
    AIWeaponType weaponType = AIWeaponType::None; // S1897 spreads every projectile
    KillWeaponType killType = KillWeaponType::None;
    bool applyFouceToTarget = false; // bullets push the rigid bodies they hit
    float damageScale = 1.0f;        // multiplies the row's damage outside the arena modes
    float bulletReleaseTime = 3.0f;  // seconds each bullet lives
    float armorCoefficient = 1.0f;
    // from the row (UpdateData)
    int32_t createDecalFrequency = 1; // bullets without a decal between two with one
    int32_t headshotRate = 10;        // head shot when a draw of 0..100 is at most this
    int32_t shotFailRate = 10;        // miss when a draw of 0..100 is below this
    std::string damageType;           // the bot's name
    // per shot
    int32_t decalCreateCount = 0; // bullets since the last decal
    engine::Ref<engine::GameObject> bulletObject;
    bool canCreateDecal = false;
    // The bullet template; the catalogue's `AIBulletShooter` when unset.
    engine::Ref<engine::GameObject> bulletTemplate;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using W = AIShooterWeapon;
        return std::tuple_cat(ShooterWeaponBase::Fields(),
                              std::tuple{engine::Field<&W::weaponType>("weaponType"),
                                         engine::Field<&W::killType>("killType"),
                                         engine::Field<&W::applyFouceToTarget>("applyFouceToTarget"),
                                         engine::Field<&W::damageScale>("damageScale"),
                                         engine::Field<&W::bulletReleaseTime>("bulletReleaseTime"),
                                         engine::Field<&W::armorCoefficient>("armorCoefficient")});
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Arming: name, damage, miss and head-shot rates, clip size and decal rhythm from the row
    // (its arena values in the arena modes); `layer` is the mask the bullets hit.
    void UpdateData(const std::string& killerName, const AISingleTData& configData,
                    const BotWeaponsDefine& data, int32_t layer);

    // aim rolls (draws from the engine's random stream)
    // The flight direction: `aimDir` itself on an exact shot, else a spread one.
    engine::Vector3 CheckShotDir(const engine::Vector3& aimDir);
    // A direction towards a spot `distance` ahead along `aim`, moved sideways by up to `variance`.
    engine::Vector3 Dispersion(const engine::Vector3& aim, float distance, float variance);
    bool CheckHeadshot();
    // The rules of the two rolls on a draw of 0..100.
    static bool IsExactShot(int32_t roll, int32_t shotFailRate, AIWeaponType type);
    static bool IsHeadshot(int32_t roll, int32_t headshotRate) { return roll <= headshotRate; }

protected:
    void ShootBullet(const engine::Vector3& aimPosition) override;

private:
    // Counts the bullet and answers whether it makes a decal.
    bool NextDecalTurn();
    const engine::Ref<engine::GameObject>& BulletTemplate();
    // Fills a bullet just taken from the pool for this shot (the head-shot roll included).
    void ArmBullet(AIShooterBullet& bullet, const kit::Attacker& attacker, bool decal);
};

} // namespace game
