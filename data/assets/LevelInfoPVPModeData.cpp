/*
 * Answers arena mode look-ups from the authored lists: maps, spawn entries, damage masks and
 * weapon layouts. GetModeLists is the one place that ties a mode to its lists; map selection uses
 * it with the requested mode, while the T and VB entries use it with the mode stored in the map's
 * level. GetAIData then joins the map's masks for a side with a randomly drawn template. Random
 * draws go through engine::Random, so their results depend on the order of calls.
 */
#include "data/assets/LevelInfoPVPModeData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/assets/AssetJson.h"
#include "data/assets/DataAssetError.h"
#include "data/assets/LevelInfo.h"
#include "data/assets/LevelItem.h"
#include "platform/engine/math/Random.h"

namespace game {

namespace {

// Every index swapped, in order, with a uniformly drawn index of the whole list.
void ShuffleWeapons(std::vector<AIWeaponType>& list) {
    // The size is passed as the upper bound here and in the other draws, so indexing relies on
    // Range excluding it.
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count; ++i) {
        std::swap(list[static_cast<std::size_t>(i)],
                  list[static_cast<std::size_t>(engine::Random::Range(0, count))]);
    }
}

// Maps whose level is absent are rejected here, before the mode is read through the pointer.
LevelType MapMode(const LevelPVPData& map) {
    if (!map.levelData) {
        throw DataAssetError("LevelInfoPVPModeData: the map of scene " + EnumName(map.sceneType) +
                             " has no levelData");
    }
    return map.levelData->data.mode;
}

} // namespace

// The result holds references into this object, so it must not outlive the asset. The
// zombieMoudles list is not part of it; GetZombieMoudleData reads that one directly.
LevelInfoPVPModeData::ModeLists LevelInfoPVPModeData::GetModeLists(LevelType mode) const {
    switch (mode) {
    case LevelType::PVPMelee:
        return {meleeMaps, meleeTMoudles, meleeVBMoudles};
    case LevelType::PVPSniper:
        return {sniperMaps, sniperTMoudles, sniperVBMoudles};
    case LevelType::PVPElimination:
        return {eliminationMaps, eliminationTMoudles, eliminationVBMoudles};
    case LevelType::PVPZombie:
        return {zombieMaps, zombieTMoudles, zombieVBMoudles};
    case LevelType::PVPPersonal:
        return {personalMaps, personalTMoudles, personalVBMoudles};
    case LevelType::PVPBlasting:
        return {blastingMaps, blastingTMoudles, blastingVBMoudles};
    default:
        return {pvpMaps, pvpTMoudles, pvpVBMoudles};
    }
}

const LevelPVPData* LevelInfoPVPModeData::GetPVPLevelInfo(SceneType mapType, LevelType mode) const {
    // The reference is to a member list, not to the temporary ModeLists, so the pointers returned
    // below stay valid while the asset's list is unchanged.
    const std::vector<LevelPVPData>& maps = GetMaps(mode);
    if (mapType == SceneType::GameMain) {
        if (maps.empty()) {
            throw DataAssetError("LevelInfoPVPModeData: no map for mode " + EnumName(mode) + " to draw from");
        }
        return &maps[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(maps.size())))];
    }
    // With several maps for one scene the first in authored order wins. An empty list gives null
    // here, whereas the random draw above throws.
    for (const LevelPVPData& map : maps) {
        if (map.sceneType == mapType) {
            return &map;
        }
    }
    return nullptr;
}

AISingleTData LevelInfoPVPModeData::GetTMoudleData(const LevelPVPData& map) const {
    return GetAIData(map, GetModeLists(MapMode(map)).tMoudles, FactionType::T);
}

AISingleTData LevelInfoPVPModeData::GetVBMoudleData(const LevelPVPData& map) const {
    return GetAIData(map, GetModeLists(MapMode(map)).vbMoudles, FactionType::VB);
}

// One template list serves zombies in every mode, so this does not need the map's levelData.
AISingleTData LevelInfoPVPModeData::GetZombieMoudleData(const LevelPVPData& map) const {
    return GetAIData(map, zombieMoudles, FactionType::Zombie);
}

AISingleTData LevelInfoPVPModeData::GetAIData(const LevelPVPData& map,
                                              const std::vector<LevelAIMoudleItem>& templates,
                                              FactionType faction) {
    AISingleTData entry;
    switch (faction) {
    case FactionType::T:
        entry.area = map.tArea;
        entry.waypoint = map.tWaypoint;
        entry.specialArea = map.tSpecialArea;
        break;
    case FactionType::VB:
        entry.area = map.vbArea;
        entry.waypoint = map.vbWaypoint;
        entry.specialArea = map.vbSpecialArea;
        break;
    case FactionType::Zombie:
        entry.area = map.zombieArea;
        entry.waypoint = map.zombieWaypoint;
        entry.specialArea = map.zombieSpecialArea;
        break;
    // Other factions keep the entry's default masks but still receive a drawn template.
    default:
        break;
    }
    entry.mouldData = GetAIMoudleBaseData(templates);
    return entry;
}

AISingleBaseData LevelInfoPVPModeData::GetAIMoudleBaseData(const std::vector<LevelAIMoudleItem>& templates) {
    if (templates.empty()) {
        throw DataAssetError("LevelInfoPVPModeData: an AI template list is empty: no template to draw");
    }
    const int32_t drawn = engine::Random::Range(0, static_cast<int32_t>(templates.size()));
    // Copied so that changes to the spawn entry leave the shared template alone.
    return LevelInfo::CopyAIData(templates[static_cast<std::size_t>(drawn)].data);
}

int32_t LevelInfoPVPModeData::GetDamageTarget(FactionType faction, LevelType mode, bool addPlayer) const {
    for (const LevelDamageData& table : damageTargets) {
        if (table.mode == mode) {
            return table.GetDamageTarget(faction, addPlayer);
        }
    }
    // No table for the mode: the player only, as for a faction without a row in a table.
    return LevelDamageData::PlayerOnlyMask;
}

std::vector<AIWeaponType> LevelInfoPVPModeData::GetRandomWeapons(int32_t count) const {
    // Works on a copy, so shuffling and trimming leave the authored list as it is.
    std::vector<AIWeaponType> weapons = eliminationWeapons;
    if (weapons.empty()) {
        return weapons;
    }
    // A negative count acts as 0, which makes the trim below remove everything.
    count = std::max(count, 0);
    ShuffleWeapons(weapons);
    const int32_t authored = static_cast<int32_t>(weapons.size());
    if (authored < count) {
        // One entry is added for every two missing places.
        for (int32_t i = 0; i < count - authored; i += 2) {
            // The modulo uses the growing size, so an earlier repeat can be repeated again. With 4
            // authored and count 9, i takes 0, 2 and 4: entries 0 and 2 are added, then index 4,
            // itself the copy of entry 0. The result has 7 entries, not 9.
            const AIWeaponType repeated = weapons[static_cast<std::size_t>(i) % weapons.size()];
            weapons.push_back(repeated);
        }
        // Shuffled again so the repeats do not all sit at the end.
        ShuffleWeapons(weapons);
    } else if (authored > count) {
        // The list is already shuffled, so dropping the front leaves a random selection: with 6
        // authored and count 4, the first 2 go.
        weapons.erase(weapons.begin(), weapons.begin() + (authored - count));
    }
    return weapons;
}

} // namespace game
