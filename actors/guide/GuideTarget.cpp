/*
 * Adds the visible side of two practice targets, one driven by animation triggers and one by a
 * rigid body, to the round and health handling of their shared base. Each goes through reset
 * (hidden), activation (shown) and a fatal hit, which drops the target, hides its arrow and
 * reports the death.
 */
#include "actors/guide/GuideTarget.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game {

namespace {
const int32_t StandUp = engine::Animator::StringToHash("TriggerStandUp");
const int32_t FallDown = engine::Animator::StringToHash("TriggerFallDown");

void SetShown(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
} // namespace

// animated

void GuideTarget::Show(bool show) {
    SetShown(targetRender, show);
    SetShown(arrowRoot, show);
}

void GuideTarget::ResetTarget(int32_t targetRound) {
    GuideTargetBase::ResetTarget(targetRound);
    if (targetAnimator) {
        targetAnimator->SetTrigger(FallDown);
    }
    Show(false);
}

void GuideTarget::ActiveTarget() {
    GuideTargetBase::ActiveTarget();
    if (targetAnimator) {
        // A reset just before activation leaves the fall trigger set; clearing it keeps the target
        // from dropping as it stands up.
        targetAnimator->ResetTrigger(FallDown);
        targetAnimator->SetTrigger(StandUp);
    }
    Show(true);
}

void GuideTarget::DisposeTarget() {
    if (targetAnimator) {
        targetAnimator->ResetTrigger(StandUp);
        targetAnimator->ResetTrigger(FallDown);
    }
    GuideTargetBase::DisposeTarget();
}

void GuideTarget::OnTargetDead(const kit::DamageInfo& damage) {
    // Hits that do not kill, and hits on a target already down, go to the base. The fatal hit gets
    // past this test once, because dead is set right after it.
    if (dead || !healthCtrl || !healthCtrl->isDead()) {
        GuideTargetBase::OnTargetDead(damage);
        return;
    }
    dead = true;
    updateAble = false;
    // Only the arrow is hidden; the target itself stays visible so that its fall can be seen.
    SetShown(arrowRoot, false);
    ShowHealth(false);
    if (targetAnimator) {
        targetAnimator->SetTrigger(FallDown);
    }
    SetAimAssist(false, true);
    ReportDeath(damage);
}

void GuideTarget::RemapReferences(const engine::CloneMap& map) {
    GuideTargetBase::RemapReferences(map);
    engine::RemapLinks(*this, map);
}

// physics

void GuideTargetPhy::Show(bool show) {
    SetShown(targetRender, show);
    SetShown(arrowRoot, show);
}

void GuideTargetPhy::Awake() {
    GuideTargetBase::Awake();
    if (woodenTarget) {
        // The local pose is stored before a fall can move the board, so each reset returns it to
        // the same place.
        originPos = woodenTarget->transform()->localPosition();
        originRot = woodenTarget->transform()->localEulerAngles();
    }
}

void GuideTargetPhy::ResetTarget(int32_t targetRound) {
    GuideTargetBase::ResetTarget(targetRound);
    if (woodenTarget) {
        // Physics is switched off before the pose is restored, so the board does not fall again
        // from its old position.
        woodenTarget->SetUseGravity(false);
        woodenTarget->SetIsKinematic(true);
        woodenTarget->transform()->SetLocalPosition(originPos);
        woodenTarget->transform()->SetLocalEulerAngles(originRot);
    }
    Show(false);
}

void GuideTargetPhy::ActiveTarget() {
    GuideTargetBase::ActiveTarget();
    Show(true);
}

void GuideTargetPhy::OnTargetDead(const kit::DamageInfo& damage) {
    if (dead || !healthCtrl || !healthCtrl->isDead()) {
        GuideTargetBase::OnTargetDead(damage);
        return;
    }
    dead = true;
    updateAble = false;
    ShowHealth(false);
    SetShown(arrowRoot, false);
    if (woodenTarget) {
        // A kinematic body ignores forces, so this must come before the push. The impulse is 100
        // up and 20 along the target's forward direction, so it is mostly a lift.
        woodenTarget->SetIsKinematic(false);
        woodenTarget->SetUseGravity(true);
        woodenTarget->AddForce(engine::Vector3::up() * 100.0f + transform()->forward().normalized() * 20.0f,
                               engine::ForceMode::Impulse);
    }
    SetAimAssist(false, true);
    ReportDeath(damage);
}

void GuideTargetPhy::RemapReferences(const engine::CloneMap& map) {
    GuideTargetBase::RemapReferences(map);
    engine::RemapLinks(*this, map);
}

} // namespace game
