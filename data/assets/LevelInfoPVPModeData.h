#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/enums/AIWeaponType.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/level/AISingleTData.h"
#include "data/level/LevelAIMoudleItem.h"
#include "data/level/LevelDamageData.h"
#include "data/level/LevelPVPData.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Object.h"

namespace game {

// The arena modes data asset: the arena modes, their damage tables, and per mode its maps
// and the T and VB AI template lists (the team-fight lists serve every mode without lists of
// its own). Loaded once, read-only.
class LevelInfoPVPModeData : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "LevelInfoPVPModeData";
    LevelInfoPVPModeData() : Object("LevelInfoPVPModeData") {}

    // The map and template lists of one mode.
    struct ModeLists {
        const std::vector<LevelPVPData>& maps;
        const std::vector<LevelAIMoudleItem>& tMoudles;
        const std::vector<LevelAIMoudleItem>& vbMoudles;
    };

    std::vector<LevelType> pvpTypes;
    std::vector<LevelDamageData> damageTargets;
    std::vector<LevelPVPData> pvpMaps;
    std::vector<LevelAIMoudleItem> pvpTMoudles, pvpVBMoudles;
    std::vector<LevelPVPData> zombieMaps;
    std::vector<LevelAIMoudleItem> zombieTMoudles, zombieVBMoudles, zombieMoudles;
    std::vector<LevelPVPData> meleeMaps;
    std::vector<LevelAIMoudleItem> meleeTMoudles, meleeVBMoudles;
    std::vector<LevelPVPData> sniperMaps;
    std::vector<LevelAIMoudleItem> sniperTMoudles, sniperVBMoudles;
    std::vector<LevelPVPData> eliminationMaps;
    std::vector<LevelAIMoudleItem> eliminationTMoudles, eliminationVBMoudles;
    std::vector<AIWeaponType> eliminationWeapons; // laid out on the elimination map
    std::vector<LevelPVPData> personalMaps;
    std::vector<LevelAIMoudleItem> personalTMoudles, personalVBMoudles;
    std::vector<LevelPVPData> blastingMaps;
    std::vector<LevelAIMoudleItem> blastingTMoudles, blastingVBMoudles;

    ModeLists GetModeLists(LevelType mode) const;
    const std::vector<LevelPVPData>& GetMaps(LevelType mode) const { return GetModeLists(mode).maps; }
    // GameMain: a uniformly drawn map of the mode (DataAssetError on an empty list); else the
    // first map of that scene, or null.
    const LevelPVPData* GetPVPLevelInfo(SceneType mapType, LevelType mode) const;

    // A new spawn entry for a side of the map; the templates follow the mode of the map's own
    // level, not the mode being played.
    AISingleTData GetTMoudleData(const LevelPVPData& map) const;
    AISingleTData GetVBMoudleData(const LevelPVPData& map) const;
    AISingleTData GetZombieMoudleData(const LevelPVPData& map) const;
    // A new entry with the side's three masks of the map and a copy of a drawn template.
    static AISingleTData GetAIData(const LevelPVPData& map, const std::vector<LevelAIMoudleItem>& templates,
                                   FactionType faction);
    // A copy of a uniformly drawn template (DataAssetError on an empty list).
    static AISingleBaseData GetAIMoudleBaseData(const std::vector<LevelAIMoudleItem>& templates);

    // Damage mask of AIDamageTarget bits for the faction in the mode; a mode without a table
    // lets the faction damage the player only.
    int32_t GetDamageTarget(FactionType faction, LevelType mode, bool addPlayer) const;
    // The weapons to lay out on an elimination map for `count` places (none when nothing is
    // authored).
    std::vector<AIWeaponType> GetRandomWeapons(int32_t count) const;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelInfoPVPModeData::pvpTypes>("pvpTypes"),
                          engine::Field<&LevelInfoPVPModeData::damageTargets>("damageTargets"),
                          engine::Field<&LevelInfoPVPModeData::pvpMaps>("pvpMaps"),
                          engine::Field<&LevelInfoPVPModeData::pvpTMoudles>("pvpTMoudles"),
                          engine::Field<&LevelInfoPVPModeData::pvpVBMoudles>("pvpVBMoudles"),
                          engine::Field<&LevelInfoPVPModeData::zombieMaps>("zombieMaps"),
                          engine::Field<&LevelInfoPVPModeData::zombieTMoudles>("zombieTMoudles"),
                          engine::Field<&LevelInfoPVPModeData::zombieVBMoudles>("zombieVBMoudles"),
                          engine::Field<&LevelInfoPVPModeData::zombieMoudles>("zombieMoudles"),
                          engine::Field<&LevelInfoPVPModeData::meleeMaps>("meleeMaps"),
                          engine::Field<&LevelInfoPVPModeData::meleeTMoudles>("meleeTMoudles"),
                          engine::Field<&LevelInfoPVPModeData::meleeVBMoudles>("meleeVBMoudles"),
                          engine::Field<&LevelInfoPVPModeData::sniperMaps>("sniperMaps"),
                          engine::Field<&LevelInfoPVPModeData::sniperTMoudles>("sniperTMoudles"),
                          engine::Field<&LevelInfoPVPModeData::sniperVBMoudles>("sniperVBMoudles"),
                          engine::Field<&LevelInfoPVPModeData::eliminationMaps>("eliminationMaps"),
                          engine::Field<&LevelInfoPVPModeData::eliminationTMoudles>("eliminationTMoudles"),
                          engine::Field<&LevelInfoPVPModeData::eliminationVBMoudles>("eliminationVBMoudles"),
                          engine::Field<&LevelInfoPVPModeData::eliminationWeapons>("eliminationWeapons"),
                          engine::Field<&LevelInfoPVPModeData::personalMaps>("personalMaps"),
                          engine::Field<&LevelInfoPVPModeData::personalTMoudles>("personalTMoudles"),
                          engine::Field<&LevelInfoPVPModeData::personalVBMoudles>("personalVBMoudles"),
                          engine::Field<&LevelInfoPVPModeData::blastingMaps>("blastingMaps"),
                          engine::Field<&LevelInfoPVPModeData::blastingTMoudles>("blastingTMoudles"),
                          engine::Field<&LevelInfoPVPModeData::blastingVBMoudles>("blastingVBMoudles")};
    }
};

} // namespace game
