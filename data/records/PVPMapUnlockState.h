#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

struct LevelPVPData;

// The maps of one arena mode, unlocked or not; the saved "ZQ_PVPMapUnlcokData" is a dictionary
// `LevelType` -> this record. A map is open when it is free or the campaign level has reached
// its `UnlcokMainTaskLevel`; a stored unlock (bought or reached) stays for good. `maps` is the
// mode's map list of the arena data asset; `level` the saved current level. Nothing here saves.
struct PVPMapUnlockState {
    std::map<SceneType, bool> sceneTypeUnlockState;
    LevelType levelType = LevelType::None;

    void InitData(LevelType type, const std::vector<LevelPVPData>& maps, int32_t level);
    void UpdateData(const std::vector<LevelPVPData>& maps, int32_t level);
    bool GetUnlockState(SceneType scene, const std::vector<LevelPVPData>& maps, int32_t level) const;
    // a stored map becomes unlocked; a map not stored: nothing
    void SetMapTypeUnlcok(SceneType scene);

    bool operator==(const PVPMapUnlockState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PVPMapUnlockState::sceneTypeUnlockState>("sceneTypeUnlockState"),
                          engine::Field<&PVPMapUnlockState::levelType>("levelType")};
    }
};

} // namespace game
