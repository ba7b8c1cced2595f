#pragma once

#include <map>
#include <tuple>

#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The maps of one arena mode, unlocked or not; the saved "ZQ_PVPMapUnlcokData" is a dictionary
// `LevelType` -> this record. The unlock rules over the arena data come with the map-unlock subsystem.
struct PVPMapUnlockState {
    std::map<SceneType, bool> sceneTypeUnlockState;
    LevelType levelType = LevelType::None;
    bool operator==(const PVPMapUnlockState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PVPMapUnlockState::sceneTypeUnlockState>("sceneTypeUnlockState"),
                          engine::Field<&PVPMapUnlockState::levelType>("levelType")};
    }
};

} // namespace game
