/*
 * Moves a shadow down from its parent by the motor's ground distance in LateUpdate. OnEnable looks
 * up the parent and motor and OnDisable drops them, so enabling it under another body finds that
 * body's motor.
 */
#include "actors/AIShadowHandle.h"

#include "platform/engine/core/Transform.h"
#include "platform/kit/motor/AIMotorBase.h"

namespace game {

void AIShadowHandle::OnEnable() {
    selfTrans = transform();
    selfTrans->SetLocalPosition(engine::Vector3::zero());
    parentTrans = selfTrans->parent();
    aimotor = parentTrans ? parentTrans->gameObject()->GetComponent<kit::AIMotorBase>()
                          : engine::Ref<kit::AIMotorBase>();
    updateAble = static_cast<bool>(aimotor);
}

void AIShadowHandle::LateUpdate() {
    if (!updateAble || !aimotor) {
        return;
    }
    // With an offset of 0.02 and a ground distance of 1.5 the local height is -1.48; at distance 0
    // it is 0.02.
    selfTrans->SetLocalPosition({0.0f, groundOffsetY - aimotor->groundDistance(), 0.0f});
}

void AIShadowHandle::OnDisable() {
    aimotor.reset();
    selfTrans.reset();
    parentTrans.reset();
    updateAble = false;
}

} // namespace game
