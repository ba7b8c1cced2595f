/*
 * Holds at most one pooled light for the weapon models. SetLight gives it back when switched off;
 * when switched on it loads the template, replaces the light held so far and applies the scene's
 * angles, colour and intensity.
 */
#include "ui/menu/weapons/WeaponBakeLight.h"

#include "core/framework/pool/PoolManager.h"
#include "data/assets/SceneInfo.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/scene/Resources.h"
#include "services/device/DevicePerformanceUtil.h"

namespace game {

void WeaponBakeLight::SetLight(SceneType type, bool able) {
    if (!able) {
        if (weaponLightObj) {
            PoolManager::ReleaseObject(weaponLightObj);
        }
        weaponLightObj = nullptr;
        return;
    }
    if (DevicePerformanceUtil::Level() == DevicePerformanceLevel::Low || !AssetsData::Prefabs) {
        return;
    }
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(
        AssetsData::Prefabs->commonAssets.WeaponModeLight.prefab.path);
    if (!prefab) {
        return;
    }
    // The old light goes back only once the new template has loaded, so a failed load keeps it,
    // and switching on twice does not leave two lights.
    if (weaponLightObj) {
        PoolManager::ReleaseObject(weaponLightObj);
    }
    weaponLightObj = PoolManager::SpawnObject(prefab);
    const SceneItemData* scene = GlobalData::GetSceneConfig(type);
    if (scene == nullptr) {
        // A scene without a row keeps the light, with the settings it was spawned with.
        return;
    }
    weaponLightObj->transform()->SetEulerAngles(scene->weaponModleEulerAngles);
    if (engine::Ref<engine::Light> light = weaponLightObj->GetComponentInChildren<engine::Light>(true)) {
        light->color = scene->weaponModleColor;
        light->intensity = scene->weaponModleIntensity;
    }
}

} // namespace game
