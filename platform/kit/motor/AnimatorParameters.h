#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace kit {

// Writes animator parameters by id, skipping the ones the animator's controller does not
// declare (a body drawn without some of them stays quiet instead of logging every frame).
class AnimatorParameters {
public:
    explicit AnimatorParameters(engine::Ref<engine::Animator> animator = {})
        : animator(std::move(animator)) {}

    bool Has(int32_t id) const;
    void SetFloat(int32_t id, float value) const;
    void SetBool(int32_t id, bool value) const;
    void SetInteger(int32_t id, int32_t value) const;
    void SetTrigger(int32_t id) const;
    void ResetTrigger(int32_t id) const;
    const engine::Ref<engine::Animator>& target() const { return animator; }

private:
    engine::Ref<engine::Animator> animator;
};

} // namespace kit
