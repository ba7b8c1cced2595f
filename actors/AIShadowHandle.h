#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace kit {
class AIMotorBase;
}

namespace game {

// Keeps a body's blob shadow (a child of the body) just above the ground while the body jumps or
// falls, after each frame's movement. A shadow whose parent has no AI motor stays where placed.
class AIShadowHandle : public engine::Behaviour {
public:
    float groundOffsetY = 0.02f; // metres above the ground
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AIShadowHandle::groundOffsetY>("groundOffsetY")};
    }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    bool isUpdating() const { return updateAble; }

private:
    engine::Ref<kit::AIMotorBase> aimotor;
    engine::Ref<engine::Transform> selfTrans;
    engine::Ref<engine::Transform> parentTrans;
    bool updateAble = false;
};

} // namespace game
