/*
 * Heals a living body and plays a pooled effect on it. UseHealthProp changes the health first,
 * then refreshes the bar, then places the effect, so a missing bar, template or effect does not
 * stop the heal. The health controller comes from Awake; without it nothing happens.
 */
#include "actors/AIUseHealthPropManager.h"

#include "actors/CharacterHealthBar.h"
#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game {

void AIUseHealthPropManager::Awake() {
    controlAI = GetComponent<kit::HealthControllerBase>();
}

void AIUseHealthPropManager::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void AIUseHealthPropManager::UseHealthProp() {
    if (!controlAI || controlAI->isDead()) {
        return;
    }
    // Asks for the whole maximum, not the missing part: a body at 30 of 100 asks for 100.
    controlAI->AddHealth(engine::Mathf::RoundToInt(controlAI->maxHealth));
    if (auto bar = GetComponentInChildren<CharacterHealthBar>()) {
        bar->UpdateHealthValue();
    }
    if (!effectTemplate && AssetsData::Prefabs) {
        effectTemplate = AssetsData::LoadTemplate(AssetsData::Prefabs->commonAssets.FxAddHealth.prefab);
    }
    if (!effectTemplate) {
        return;
    }
    engine::Ref<engine::GameObject> effect = PoolManager::SpawnObject(effectTemplate);
    if (!effect) {
        return;
    }
    // Parenting with true keeps the world pose, so scale and position are set afterwards to fit
    // the effect to its root.
    effect->transform()->SetParent(effectRoot, true);
    effect->transform()->SetLocalScale(engine::Vector3::one());
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
    effect->transform()->SetForward(engine::Vector3::up());
    if (auto release = effect->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(true);
    }
}

} // namespace game
