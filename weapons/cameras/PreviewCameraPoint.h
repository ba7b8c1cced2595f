#pragma once

#include <cstdint>
#include <string_view>

#include "data/level/LevelCameraData.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Transform.h"

namespace game {

// The authoring point of a preview shot: where the shot starts and faces, with its end point
// (`targetPoint`) as a child and its own camera.
class PreviewCameraPoint : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PreviewCameraPoint";
    // the name of the root the level's points are kept under
    static constexpr std::string_view PreviewCameraRoot = "PreviewCameraRoot";

    PreviewCameraType animType = PreviewCameraType::Rotate;
    int32_t priority = 1;
    float switchDelay = 5.0f;
    float animSpeed = 0.1f;
    float animDelay = 0.0f;
    engine::Ref<engine::Transform> targetPoint;
    engine::Ref<engine::Camera> pointCamera;

    // Puts the point and its end point where the shot says and takes its settings.
    void Init(const LevelCameraData& data);

    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreviewCameraPoint::animType>("animType"),
                          engine::Field<&PreviewCameraPoint::priority>("priority"),
                          engine::Field<&PreviewCameraPoint::switchDelay>("switchDelay"),
                          engine::Field<&PreviewCameraPoint::animSpeed>("animSpeed"),
                          engine::Field<&PreviewCameraPoint::animDelay>("animDelay"),
                          engine::Field<&PreviewCameraPoint::targetPoint>("targetPoint"),
                          engine::Field<&PreviewCameraPoint::pointCamera>("pointCamera")};
    }
};

} // namespace game
