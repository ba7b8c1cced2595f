#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Spins a showcase model about the world up axis: a drag speeds it up in the drag's direction
// (capped at `maxSpeed`), a still finger slows it, and without a finger it eases back to the idle
// spin in the last drag's direction. Degrees per second. Lives on each showcase model.
class TouchHelper : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "TouchHelper";

    int32_t autoAddSpeed = 8;
    float maxSpeed = 130.0f;
    float tempSpeed = 0.0f;
    // -1 after a rightward drag, 1 after a leftward one, 0 before any.
    float touchDiversion = 0.0f;
    // Off while the model is in a character's hand.
    bool canRotate = true;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    // Back to the pose the model woke with (its template's).
    void ResetPose();

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TouchHelper::autoAddSpeed>("autoAddSpeed"),
                          engine::Field<&TouchHelper::maxSpeed>("maxSpeed"),
                          engine::Field<&TouchHelper::canRotate>("canRotate")};
    }

private:
    void Turn();

    engine::Vector3 initPos;
    engine::Quaternion initRot;
    engine::Vector3 initScale = engine::Vector3::one();
};

} // namespace game
