#pragma once

#include <string_view>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"

namespace game {

// Turns its object toward the main camera on the horizontal plane, each physics step (name
// plates and markers). Idle when there is no main camera.
class LookAtCamera : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "LookAtCamera";

    float height = 1.0f;
    bool useSmothRotation = true;
    bool justY = false; // pitch kept at 0

    void Start() override;
    void FixedUpdate() override;
    bool updateAble() const { return cameraTrans != nullptr; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LookAtCamera::height>("height"),
                          engine::Field<&LookAtCamera::useSmothRotation>("useSmothRotation"),
                          engine::Field<&LookAtCamera::justY>("justY")};
    }

private:
    engine::Ref<engine::Camera> cameraMain;
    engine::Ref<engine::Transform> cacheTrans;
    engine::Ref<engine::Transform> cameraTrans;
};

} // namespace game
