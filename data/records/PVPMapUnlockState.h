#pragma once

#include <map>

#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/records/RecordJson.h"

namespace game {

// The maps of one arena mode, unlocked or not; the saved "ZQ_PVPMapUnlcokData" is a dictionary
// `LevelType` -> this record. The unlock rules over the arena data come with the map-unlock subsystem.
struct PVPMapUnlockState {
    std::map<SceneType, bool> sceneTypeUnlockState;
    LevelType levelType = LevelType::None;
    bool operator==(const PVPMapUnlockState&) const = default;
};

inline void to_json(nlohmann::json& json, const PVPMapUnlockState& state) {
    json = {{"sceneTypeUnlockState", records::ToJsonValue(state.sceneTypeUnlockState)},
            {"levelType", records::ToJsonValue(state.levelType)}};
}
inline void from_json(const nlohmann::json& json, PVPMapUnlockState& state) {
    records::ExpectObject(json, "PVPMapUnlockState");
    records::ReadField(json, "sceneTypeUnlockState", state.sceneTypeUnlockState);
    records::ReadField(json, "levelType", state.levelType);
}

} // namespace game
