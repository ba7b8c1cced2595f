#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/PhysicsTypes.h"

namespace engine {
class Rigidbody;
}

namespace game {

// On an effect template with debris: each time the pooled effect is shown, its rigid bodies (its
// own and its children's, collected once when created) are thrown by `forceDir` × `forceValue`
// in the first fixed step after the show (the bodies join the physics world only as the show
// reaches them); when it is hidden they are stopped, put to sleep and put back where they were
// authored, so every show starts from the same pose.
class FxAddForce : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FxAddForce";

    engine::ForceMode forceType = engine::ForceMode::Impulse;
    float forceValue = 1.0f;
    engine::Vector3 forceDir = engine::Vector3::up();

    void Awake() override;
    void OnEnable() override { pushPending = true; }
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override {
        rigs.clear();
        authored.clear();
    }

    static constexpr auto Fields() {
        using F = FxAddForce;
        return std::tuple{engine::Field<&F::forceType>("forceType"),
                          engine::Field<&F::forceValue>("forceValue"),
                          engine::Field<&F::forceDir>("forceDir")};
    }

private:
    struct Pose {
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };
    std::vector<engine::Ref<engine::Rigidbody>> rigs;
    std::vector<Pose> authored; // of each of rigs
    bool pushPending = false;
};

} // namespace game
