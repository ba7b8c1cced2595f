/*
 * Runs a pooled weapon pick-up from arming to release. InitDropWeapon stores the record, turns the
 * pick-up and spawns the model; the enter and exit handlers then make and withdraw the offer for
 * one player at a time. ReleaseDropWeapon ends any open offer, clears the state and returns both
 * pooled objects, so each InitDropWeapon needs a matching release before the next.
 */
#include "actors/triggers/TriggerDropWeapon.h"

#include "core/framework/pool/PoolManager.h"
#include "data/ai/AIData.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Resources.h"

namespace game {

void FaceAlong(engine::Transform& target, const engine::Vector3& facing) {
    // A zero vector gives LookRotation no direction to look along.
    if (facing.sqrMagnitude() > 0.0f) {
        target.SetRotation(engine::Quaternion::LookRotation(facing));
    }
}

void TriggerDropWeapon::InitDropWeapon(const AIDropWeaponData& record) {
    dropData = record;
    FaceAlong(*transform(), record.rotation);
    // May be null; the gun is still offered then, since OnTriggerEnter does not look at the model.
    weaponObj = GetWeaponPrefab(record.shotWeapon);
    enterActive = true;
}

engine::Ref<engine::GameObject> TriggerDropWeapon::GetWeaponPrefab(FPSShooterWeaponType gun) {
    if (!GlobalData::tableData || !AssetsData::Prefabs) {
        return nullptr;
    }
    const AIWeaponType type = AIData(*GlobalData::tableData).MappingAIWeapon(gun);
    for (const PreCreatedAIDropWeapon& entry : AssetsData::Prefabs->teamAssets.AIDropWeaponList) {
        if (entry.type != type) {
            continue;
        }
        auto prefab = engine::Resources::Load<engine::GameObject>(entry.weaponPrefab.path);
        engine::Ref<engine::GameObject> model = prefab ? PoolManager::SpawnObject(prefab) : nullptr;
        if (model) {
            model->transform()->SetParent(transform(), false);
            model->transform()->SetLocalPosition(engine::Vector3::zero());
        }
        // The first entry of the mapped type decides: if its prefab fails to load or spawn, the
        // result is null and later entries are not tried.
        return model;
    }
    return nullptr;
}

void TriggerDropWeapon::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::GameObject> object = other.gameObject();
    // A pick-up without a record offers nothing, so the exit handler can rely on the record while
    // enterObject is set.
    if (!enterActive || !dropData || !filter.Accepts(*object)) {
        return;
    }
    if (engine::Ref<FPSWeaponManager> player = object->GetComponent<FPSWeaponManager>()) {
        enterPlayer = player;
        enterObject = object;
        enterActive = false;
        player->TriggerPickUpWeapon(true, *dropData);
    }
}

void TriggerDropWeapon::OnTriggerExit(engine::Collider& other) {
    if (!enterObject || other.gameObject() != enterObject) {
        return;
    }
    enterActive = true;
    enterObject = nullptr;
    if (engine::Ref<FPSWeaponManager> player = std::exchange(enterPlayer, nullptr)) {
        player->TriggerPickUpWeapon(false, *dropData);
    }
}

void TriggerDropWeapon::ReleaseDropWeapon() {
    // The model comes from the pool on its own account, so it is handed back separately from the
    // pick-up it hangs under.
    if (weaponObj) {
        PoolManager::ReleaseObject(weaponObj, true);
    }
    weaponObj = nullptr;
    // The withdrawal needs the record, so it comes before dropData is reset.
    if (enterPlayer && dropData) {
        enterPlayer->TriggerPickUpWeapon(false, *dropData);
    }
    enterPlayer = nullptr;
    enterObject = nullptr;
    enterActive = false;
    dropData.reset();
    // Last, once the state is cleared, so the pooled pick-up carries no player or record into its
    // next use.
    PoolManager::ReleaseObject(gameObject());
}

} // namespace game
