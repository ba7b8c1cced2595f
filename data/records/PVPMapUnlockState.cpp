/*
 * Stores an open flag per scene for one mode, computed from the map's gold cost and required
 * level. InitData builds the flags, UpdateData adds new maps and opens those now reached, and
 * GetUnlockState can answer ahead of the stored flag.
 */
#include "data/records/PVPMapUnlockState.h"

#include "data/level/LevelPVPData.h"

namespace game {

namespace {

bool IsOpen(const LevelPVPData& map, int32_t level) {
    // A gold cost of 0 opens the map at any level.
    return map.UnlcokGoldCount == 0 || level >= map.UnlcokMainTaskLevel;
}

} // namespace

void PVPMapUnlockState::InitData(LevelType type, const std::vector<LevelPVPData>& maps, int32_t level) {
    levelType = type;
    sceneTypeUnlockState.clear();
    // A map listed twice keeps its first entry.
    for (const LevelPVPData& map : maps) {
        sceneTypeUnlockState.try_emplace(map.sceneType, IsOpen(map, level));
    }
}

void PVPMapUnlockState::UpdateData(const std::vector<LevelPVPData>& maps, int32_t level) {
    for (const LevelPVPData& map : maps) {
        auto [entry, added] = sceneTypeUnlockState.try_emplace(map.sceneType, IsOpen(map, level));
        // Only closed entries are measured again, so a stored unlock survives a later rise in the
        // required level.
        if (!added && !entry->second) {
            entry->second = IsOpen(map, level);
        }
    }
}

bool PVPMapUnlockState::GetUnlockState(SceneType scene, const std::vector<LevelPVPData>& maps,
                                       int32_t level) const {
    auto found = sceneTypeUnlockState.find(scene);
    if (found == sceneTypeUnlockState.end()) {
        return false;
    }
    if (found->second) {
        return true;
    }
    // A closed entry is checked against the current level without being changed, so a map reached
    // since the last UpdateData already reads as unlocked.
    for (const LevelPVPData& map : maps) {
        if (map.sceneType == scene) {
            return level >= map.UnlcokMainTaskLevel;
        }
    }
    return false;
}

void PVPMapUnlockState::SetMapTypeUnlcok(SceneType scene) {
    if (auto found = sceneTypeUnlockState.find(scene); found != sceneTypeUnlockState.end()) {
        found->second = true;
    }
}

} // namespace game
