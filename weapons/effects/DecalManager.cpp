/*
 * Places pooled marks on surfaces, choosing the templates by a tag: the hit object's own for
 * bullets, the weapon's configured one for melee. Both paths look up the entry, find the exact
 * surface with a physics query, and pass its point and normal to SpawnMark, which also starts the
 * timed return to the pool. Missing data or a failed query ends the call quietly with no mark.
 */
#include "weapons/effects/DecalManager.h"

#include "battle/BattleData.h"
#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "weapons/effects/ImpactManager.h"

namespace game {

namespace {

// A pooled copy of `path` at the hit, sent back after its delay; null without the template.
engine::Ref<engine::GameObject> SpawnMark(const TemplateRef& path, const engine::Vector3& point,
                                          const engine::Quaternion& rotation, bool resetParent) {
    if (path.empty()) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> prefab = AssetsData::LoadTemplate(path);
    if (!prefab) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> mark = PoolManager::SpawnObject(prefab, point, rotation);
    if (engine::Ref<DelayReleaseObj> release = mark->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(resetParent);
    }
    return mark;
}

} // namespace

void DecalManager::CreateDecal(const engine::RaycastHit& hitInfo) {
    if (hitInfo.collider) {
        CreateDecal(hitInfo.gameObject(), hitInfo.point, hitInfo.normal);
    }
}

void DecalManager::CreateDecal(const engine::Ref<engine::GameObject>& target, const engine::Vector3& position,
                               const engine::Vector3& normal) {
    // Setting the layer's bit must leave the mask unchanged: for layer 3 (bit 8), mask 9 stays 9
    // and passes, while mask 1 becomes 9 and is refused.
    if (!target || (layermask | (1 << target->layer())) != layermask) {
        return;
    }
    const PreCreatedDecalObjects* entry = AssetsData::GetDecalEff(target->tag());
    if (!entry) {
        return;
    }
    engine::RaycastHit surface;
    // Casts back onto the surface from 0.1 off it to get the point and normal there. Hitting
    // another object first means something covers the spot, and the mark would land on the wrong
    // thing.
    if (!engine::Physics::SphereCast(position + normal * 0.1f, 0.0001f, -normal, surface, 1.0f, layermask) ||
        surface.gameObject() != target) {
        return;
    }
    engine::Quaternion rotation = engine::Quaternion::LookRotation(surface.normal, engine::Vector3::up());
    // The effect and the decal are independent: a missing template for one does not hold back the
    // other.
    if (engine::Ref<engine::GameObject> impact =
            SpawnMark(entry->hitFxPrefab, surface.point, rotation, false)) {
        if (engine::Ref<ImpactManager> sound = impact->GetComponent<ImpactManager>()) {
            sound->Play();
        }
    }
    SpawnMark(entry->decalFxPrefab, surface.point, rotation, true);
}

void DecalManager::CreateMeleeDecal(const engine::Vector3& originPos, const engine::Vector3& forward,
                                    FPSMeleeWeaponType meleeWeapon, bool isThump) {
    // The weapon table is checked before GetWeaponCfg is called, so a swing made before the data
    // is loaded leaves no mark.
    const MeleeWeaponItem* def = GlobalData::assets && GlobalData::assets->weaponData
                                     ? GlobalData::GetWeaponCfg(meleeWeapon)
                                     : nullptr;
    if (!def) {
        return;
    }
    const PreCreatedDecalObjects* entry = AssetsData::GetDecalEff(isThump ? def->decalTag2 : def->decalTag1);
    if (!entry || entry->decalFxPrefab.empty()) {
        return;
    }
    engine::RaycastHit surface;
    // The ray is as long as the weapon's reach, so a swing that falls short of a surface leaves
    // nothing.
    if (!engine::Physics::Raycast(originPos, forward, surface, def->attackDistance, layermask)) {
        return;
    }
    engine::Ref<engine::GameObject> mark =
        SpawnMark(entry->decalFxPrefab, surface.point,
                  engine::Quaternion::LookRotation(surface.normal, engine::Vector3::up()), true);
    if (!mark) {
        return;
    }
    float angle = isThump ? def->decalEAngle2 : def->decalEAngle1;
    const engine::Vector3 e = mark->transform()->localEulerAngles();
    if (e.x != 0.0f) { // not a vertical wall: the slash turns with the player's heading
        angle += BattleData::Player.GlobalRotate;
    }
    mark->transform()->SetLocalScale(isThump ? def->decalScale2 : def->decalScale1);
    // Pitch and yaw keep the mark facing along the surface normal; only the roll is replaced,
    // which sets the slant of the slash. With a configured angle of 30 and a heading of 90, a mark
    // on a floor gets 120 and one on a vertical wall stays at 30.
    mark->transform()->SetRotation(engine::Quaternion::Euler(e.x, e.y, angle));
}

} // namespace game
