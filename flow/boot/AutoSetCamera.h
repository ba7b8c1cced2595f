#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// Puts its camera in the render camera's overlay stack while enabled: at `index` when
// `isInsert`, else at the end.
class AutoSetCamera : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "AutoSetCamera";

    bool isInsert = true;
    int32_t index = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AutoSetCamera::isInsert>("isInsert"),
                          engine::Field<&AutoSetCamera::index>("index")};
    }

private:
    engine::Ref<engine::Camera> currCamera;
};

} // namespace game
