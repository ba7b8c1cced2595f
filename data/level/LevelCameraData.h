#pragma once

#include <cstdint>

#include "data/level/PreviewCameraType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// One preview camera shot of a level, played before the battle.
struct LevelCameraData {
    PreviewCameraType animType = PreviewCameraType::Rotate;
    engine::Vector3 forward;      // facing at the start; zero keeps the current one
    int32_t priority = 0;         // order of the shots
    float switchNextDelay = 0.0f; // seconds before the next shot; 0 none
    float animSpeed = 0.0f;       // the shot animates only when above 0
    engine::Vector3 animStart;    // start position
    engine::Vector3 animEnd;      // end of the move or rotation target
    float animDelay = 0.0f;       // seconds before the animation

    bool operator==(const LevelCameraData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelCameraData::animType>("animType"),
                          engine::Field<&LevelCameraData::forward>("forward"),
                          engine::Field<&LevelCameraData::priority>("priority"),
                          engine::Field<&LevelCameraData::switchNextDelay>("switchNextDelay"),
                          engine::Field<&LevelCameraData::animSpeed>("animSpeed"),
                          engine::Field<&LevelCameraData::animStart>("animStart"),
                          engine::Field<&LevelCameraData::animEnd>("animEnd"),
                          engine::Field<&LevelCameraData::animDelay>("animDelay")};
    }
};

} // namespace game
