/*
 * Turns damage events from the character's health into pooled effects. Start launches a routine
 * that subscribes at the frame's end, and OnDestroy uses the kept listener id to unsubscribe.
 */
#include "weapons/effects/HitDamageParticle.h"

#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/routine/Waits.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game {

void HitDamageParticle::Start() {
    StartCoroutine(ListenAtFrameEnd());
}

engine::Routine HitDamageParticle::ListenAtFrameEnd() {
    co_await engine::WaitForEndOfFrame();
    health = GetComponent<kit::HealthControllerBase>();
    if (health) {
        listener = health->onReceiveDamage.AddListener(this, &HitDamageParticle::OnReceiveDamage);
    }
}

void HitDamageParticle::OnDestroy() {
    // Still null when the object is destroyed before that frame end or has no health component,
    // and then there is nothing to unsubscribe.
    if (health) {
        health->onReceiveDamage.RemoveListener(listener);
    }
    health = nullptr;
}

void HitDamageParticle::OnReceiveDamage(const kit::DamageInfo& damage) {
    if (damage.value < 1) {
        return;
    }
    engine::Ref<engine::GameObject> prefab = AssetsData::LoadTemplate(TemplateRef{defaultFx});
    if (!prefab) {
        return;
    }
    const engine::Vector3 own = transform()->position();
    // The point shares the hit's height, so the direction is horizontal: a character at (2, 0, 3)
    // hit at (2.4, 1.5, 3) gives the point (2, 1.5, 3) and the direction (0.4, 0, 0).
    const engine::Vector3 point{own.x, damage.hitPosition.y, own.z};
    const engine::Vector3 towards = damage.hitPosition - point;
    // A hit exactly on the axis leaves a zero vector, which has no direction to look along, so the
    // character's own rotation is used.
    const engine::Quaternion facing = towards.sqrMagnitude() > 0.0f
                                          ? engine::Quaternion::LookRotation(towards, engine::Vector3::up())
                                          : transform()->rotation();
    engine::Ref<engine::GameObject> fx = PoolManager::SpawnObject(prefab, point, facing);
    if (engine::Ref<DelayReleaseObj> release = fx->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(false);
    }
}

} // namespace game
