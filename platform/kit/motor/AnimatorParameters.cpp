/*
 * Guards each animator write with Has, so a missing animator, a missing controller or an
 * undeclared id turns the call into a no-op. Has looks the id up on every call, so a controller
 * swapped at run time is respected.
 */
#include "platform/kit/motor/AnimatorParameters.h"

#include "platform/engine/animation/Animator.h"

namespace kit {

bool AnimatorParameters::Has(int32_t id) const {
    if (!animator || !animator->runtimeAnimatorController()) {
        return false;
    }
    // Index 0 is a valid parameter; only a negative result means undeclared.
    return animator->runtimeAnimatorController()->FindParameter(id) >= 0;
}

void AnimatorParameters::SetFloat(int32_t id, float value) const {
    if (Has(id)) {
        animator->SetFloat(id, value);
    }
}

void AnimatorParameters::SetBool(int32_t id, bool value) const {
    if (Has(id)) {
        animator->SetBool(id, value);
    }
}

void AnimatorParameters::SetInteger(int32_t id, int32_t value) const {
    if (Has(id)) {
        animator->SetInteger(id, value);
    }
}

void AnimatorParameters::SetTrigger(int32_t id) const {
    if (Has(id)) {
        animator->SetTrigger(id);
    }
}

void AnimatorParameters::ResetTrigger(int32_t id) const {
    if (Has(id)) {
        animator->ResetTrigger(id);
    }
}

} // namespace kit
