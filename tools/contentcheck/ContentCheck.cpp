/*
 * Checks the game's content folder as a whole: that its documents parse, and that the names,
 * numbers and list sizes in one agree with the tables and documents they refer to. CheckContent
 * drives one Checker, whose fields are filled step by step: first the tables, then the names of
 * scenes, templates and sprites, then the scene list and the clip names. Later checks look things
 * up in these fields, so the order of the calls matters. A finding becomes an entry in the shared
 * result and checking goes on; only unreadable tables end the run early.
 */
#include "tools/contentcheck/ContentCheck.h"

#include <array>

#include <fstream>

#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "core/framework/audio/AudioManager.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/LevelInfo.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/PlayerInfo.h"
#include "data/assets/PropInfo.h"
#include "data/assets/SceneInfo.h"
#include "data/assets/WeaponInfo.h"
#include "data/enums/FunctionType.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/input/InputButtons.h"
#include "platform/engine/input/KeyTouchTable.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"
#include "tools/contentcheck/AIWeaponCheck.h"
#include "tools/contentcheck/AnimatorCheck.h"
#include "tools/contentcheck/BehaviourCheck.h"
#include "tools/contentcheck/ContentDocuments.h"
#include "tools/contentcheck/ContentTables.h"
#include "tools/contentcheck/JsonFormatting.h"
#include "tools/contentcheck/StarTargetCheck.h"
#include "tools/contentcheck/UpgradeRowCheck.h"

namespace game::tools {

namespace {

namespace fs = std::filesystem;

// The state of one run. The sets and tables are look-up data for the checks, and `result` gathers
// what they find. A check that runs before its look-up data is filled reports good references as
// missing, or, where `sceneInfo` is still null, reports nothing.
struct Checker {
    fs::path root;
    ContentCheckOptions options;
    ContentCheckResult result;
    ContentTables tables;
    ContentTables controlGroupTables;
    engine::Ref<SceneInfo> sceneInfo;
    std::set<std::string> sceneDocuments;      // names of the documents that parse
    std::set<std::string> templateDocuments;   // catalogue names of the template documents
    std::set<std::string> clips;               // the clip recipes' names
    std::set<std::string> sprites;             // the sprite catalogue's paths

    // The file is shown relative to the content root, and an empty JSON path, meaning the whole
    // document, is written as "/".
    void Error(const fs::path& file, const std::string& path, const std::string& message) {
        result.errors.push_back({fs::relative(file, root).string(), path.empty() ? "/" : path, message});
    }

    fs::path DataFile(const char* name) const {
        return root / "LocalData" / "Data" / (std::string(name) + ".json");
    }

    // Parses one data asset and checks the resources it names on the way: the parser calls
    // onReference with the kind, name and JSON path of a reference. A format error is reported
    // here and gives null, so callers just return on null without a message of their own. The
    // clip, sprite and template sets must be filled before a document that names such resources is
    // read.
    template <class T> engine::Ref<T> Read(const fs::path& file) {
        AssetReadContext context;
        // The callback holds `file` by reference, so it is only valid while this call runs.
        context.onReference = [this, &file](ResourceKind kind, const std::string& resource,
                                            const std::string& path) {
            if (kind == ResourceKind::AudioClip) {
                if (!clips.count(resource)) {
                    Error(file, path, "no clip \"" + resource + "\" in Sound/ClipRecipes.json");
                }
                return;
            }
            if (kind == ResourceKind::Sprite) {
                if (!sprites.count(resource)) {
                    Error(file, path, "no sprite \"" + resource + "\" in Sprites/SpriteCatalogue.json");
                }
                return;
            }
            // A template name found among the checked documents is settled here, and kinds other
            // than clip, sprite and template are let through without a look-up.
            if (kind != ResourceKind::Template || templateDocuments.count(resource) != 0) {
                return;
            }
            // Without a templateExists hook nobody can say whether the name is valid, so it is
            // listed as unresolved rather than as an error. With the hook, its answer decides.
            if (!options.templateExists) {
                result.unresolvedTemplates.push_back({fs::relative(file, root).string(), path, resource});
            } else if (!options.templateExists(resource)) {
                Error(file, path, "no object template \"" + resource + "\" (templates/" + resource + ".json)");
            }
        };
        // Counted before the parse, so a document that fails still counts as checked.
        ++result.documentsChecked;
        try {
            return DataAssetDocuments::Parse<T>(DataAssetDocuments::ReadFile(file), &context);
        } catch (const AssetFormatError& error) {
            Error(file, error.jsonPath(), error.reason());
        }
        return {};
    }

    void CheckScenes();
    void CheckSceneType(const fs::path& file, const std::string& path, SceneType type);
    void CheckLevel(const fs::path& file, const std::string& path, const LevelSingleData& level);
    void CheckSpawnEntries(const fs::path& file, const std::string& path, const LevelSingleData& level,
                           const std::vector<AISingleTData>& entries);
    void CheckTemplate(const fs::path& file, const std::string& path, const AISingleBaseData& data);
    void CheckLevelInfo(const char* name, const ContentTables& levelTables);
    void CheckLevelList(const fs::path& file, const char* listName, const std::vector<LevelItem>& list,
                        LevelType wanted, const ContentTables& levelTables);
    void CheckArena();
    void CheckWeapons();
    void CheckPlayer();
    void CheckMixer(const char* resourcePath, const char* volumeParameter);
    void CheckKeyTable();
    void CheckButtonTable();
    std::optional<std::string> ReadDocument(const fs::path& file, const char* missing);
    void CheckAudio(const engine::Ref<PreCreatedInfo>& catalogue);
    void CheckSpecialIcons(const engine::Ref<PreCreatedInfo>& catalogue);
    void CheckBots();
    void CheckSignInGuns();
    void CheckFunctionUnlocks();
    void ReadClips();
};

// The clip names the build makes clips for (the recipes' paths); the recipes themselves are
// checked by the clip generator.
void Checker::ReadClips() {
    const fs::path file = root / "Sound" / "ClipRecipes.json";
    std::ifstream in(file);
    // With exceptions turned off, a missing file or broken JSON gives a discarded value. That is
    // not an object, so both cases end in the one error below. `clips` then stays empty, and clip
    // references read later are reported too.
    const nlohmann::json recipes = nlohmann::json::parse(in, nullptr, false);
    // The order of the tests matters: reading a const json with [] needs the key to exist, so
    // contains must come before the look at the list itself.
    if (!recipes.is_object() || !recipes.contains("clips") || !recipes["clips"].is_array()) {
        Error(file, "/clips", "expected a list of clip recipes");
        return;
    }
    for (const nlohmann::json& recipe : recipes["clips"]) {
        // A recipe without a text path adds no name and gives no message here.
        if (recipe.is_object() && recipe.contains("path") && recipe["path"].is_string()) {
            clips.insert(recipe["path"].get<std::string>());
        }
    }
}

// The battle takes its game-over sounds by position (won, lost; the zombie mode's won, lost)
// and the kill call's first clip.
void Checker::CheckAudio(const engine::Ref<PreCreatedInfo>& catalogue) {
    // A null catalogue means that Read has already reported why, so this check stays quiet.
    if (!catalogue) {
        return;
    }
    const fs::path file = DataFile("PreCreatedInfo");
    const PreCreatedAudioAssets& audio = catalogue->audioAssets;
    // The clips are taken by position, so the list may be longer than four but not shorter: with
    // three clips, position 3 (the zombie mode's lost sound) would have nothing behind it.
    if (audio.gameOverClip.size() < 4) {
        Error(file, "/audioAssets/gameOverClip",
              "needs four clips (won, lost, zombie mode won, zombie mode lost)");
    }
    if (audio.killTargetSpecialClip.empty()) {
        Error(file, "/audioAssets/killTargetSpecialClip", "needs at least one clip");
    }
}

// The overlay's special button shows an icon for every special function a weapon reports.
void Checker::CheckSpecialIcons(const engine::Ref<PreCreatedInfo>& catalogue) {
    if (!catalogue) {
        return;
    }
    // The loop runs over the enum's entries and not over the icon list, so a special type added to
    // the enum needs an icon before the content passes. Each type without one gives its own error,
    // and all of them point at the same list.
    for (const auto& [type, name] : EnumTraits<FPSWeaponSpecialType>::entries) {
        bool found = false;
        for (const WeaponSpecialIconData& icon : catalogue->uiAssets.weaponSpecialIconDatas) {
            found = found || icon.type == type;
        }
        if (!found) {
            Error(DataFile("PreCreatedInfo"), "/uiAssets/weaponSpecialIconDatas",
                  std::string("no icon for the special function ") + std::string(name));
        }
    }
}

// The largest arena match (25 a side) draws 49 distinct bots.
void Checker::CheckBots() {
    // 25 * 2 - 1 is 49, so a table of 49 bots passes and one of 48 is an error.
    constexpr int largestRoster = 25 * 2 - 1;
    if (tables.bots() < largestRoster) {
        result.errors.push_back({"tables/Bots.csv", "/",
                                 "the largest match needs " + std::to_string(largestRoster) +
                                     " bots, the table has " + std::to_string(tables.bots())});
    }
}

// A sign-in day pays its gun at full energy; a gun that costs none is owned from the start.
void Checker::CheckSignInGuns() {
    for (const std::string& gun : tables.freeSignInGuns()) {
        result.errors.push_back(
            {"tables/Weapons.csv", "/",
             "the sign-in gun " + gun + " costs no energy, so a new save owns it already"});
    }
}

// A function without an unlock row reads as open from level 1 (its button shows on a new save).
void Checker::CheckFunctionUnlocks() {
    for (const auto& [function, name] : EnumTraits<FunctionType>::entries) {
        // None stands for no function and needs no row. The other entries are looked up by name,
        // so the table must spell them as the enum does.
        if (function != FunctionType::None && !tables.HasFunctionUnlock(name)) {
            result.errors.push_back({"tables/FunctionUnlock.csv", "/",
                                     "the function " + std::string(name) +
                                         " has no unlock row, so it would be open from the first level"});
        }
    }
}

// True if each bit set in the mask has an area in the level whose enum value equals the bit's
// number. Mask 5 has bits 0 and 2 set, so the level needs areas of the values 0 and 2. At the
// first bit without one, `missing` gets its name and the search stops, so a mask yields one
// message at a time. Mask 0 names nothing and passes.
bool MaskNamesAreas(int32_t mask, const LevelSingleData& level, std::string& missing) {
    for (int bit = 0; bit < 32; ++bit) {
        // The cast to unsigned makes the shift well defined for a negative mask too. Shift binds
        // tighter than &, so the bit is moved down first and then tested.
        if ((static_cast<uint32_t>(mask) >> bit & 1u) == 0) {
            continue;
        }
        bool found = false;
        for (const LevelAreaData& area : level.areas) {
            found = found || static_cast<int>(area.area) == bit;
        }
        if (!found) {
            // Bits 30 and 31 are written as plain numbers, while lower ones go through the enum's
            // name.
            missing = bit < 30 ? EnumName(static_cast<AISpecialAreaType>(bit)) : "bit " + std::to_string(bit);
            return false;
        }
    }
    return true;
}

// Same idea as MaskNamesAreas, for the waypoint areas, but with two special masks. 0 asks for no
// waypoint and passes in any level. -1, with all bits set, is not taken bit by bit: it passes as
// soon as the level has at least one waypoint area. Mask 6 has bits 1 and 2 set, so it needs
// waypoint areas of the values 1 and 2.
bool MaskNamesWaypoints(int32_t mask, const LevelSingleData& level, std::string& missing) {
    if (mask == -1 || mask == 0) {
        return mask == 0 || !level.waypoints.empty();
    }
    for (int bit = 1; bit < 32; ++bit) {
        if ((static_cast<uint32_t>(mask) >> bit & 1u) == 0) {
            continue;
        }
        bool found = false;
        for (const LevelWaypointData& area : level.waypoints) {
            found = found || static_cast<int>(area.waypoint) == bit;
        }
        if (!found) {
            missing = bit <= 20 ? EnumName(static_cast<AIWayPoint>(bit)) : "bit " + std::to_string(bit);
            return false;
        }
    }
    return true;
}

// Takes over the findings of the document check and the names that later checks look up. The sets
// are moved out of the local result, which is not used after that. This has to run before the data
// assets are read, because Read compares their sprite and template references with these sets.
void Checker::CheckScenes() {
    ContentDocuments documents = ContentDocuments::Check(root);
    result.errors.insert(result.errors.end(), documents.errors.begin(), documents.errors.end());
    result.documentsChecked += documents.documentsChecked;
    sceneDocuments = std::move(documents.scenes);
    templateDocuments = std::move(documents.templates);
    sprites = std::move(documents.sprites);
}

void Checker::CheckSceneType(const fs::path& file, const std::string& path, SceneType type) {
    // Without the scene list no scene can be looked up. Its failed read is already reported, so
    // the levels do not repeat it.
    if (!sceneInfo) {
        return;
    }
    const SceneItemData* scene = sceneInfo->GetSceneData(type);
    if (scene == nullptr) {
        Error(file, path, "SceneInfo has no entry for scene " + EnumName(type));
    }
}

void Checker::CheckTemplate(const fs::path& file, const std::string& path, const AISingleBaseData& data) {
    // Random and None name no particular weapon, so only the other types need a row in the bot
    // weapon table.
    if (data.weapon != AIWeaponType::Random && data.weapon != AIWeaponType::None &&
        !tables.HasBotWeapon(EnumName(data.weapon))) {
        Error(file, path + "/weapon", "no BotWeapons row of type " + EnumName(data.weapon));
    }
    if (data.fieldOfView <= 0.0f) {
        Error(file, path + "/fieldOfView", "a field of view must be above 0");
    }
}

void Checker::CheckSpawnEntries(const fs::path& file, const std::string& path, const LevelSingleData& level,
                                const std::vector<AISingleTData>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        std::string missing;
        // Only masks above 0 are looked up, so 0 and negative values such as -1 pass without
        // naming areas. The waypoint mask below has no such guard, because MaskNamesWaypoints
        // deals with 0 and -1 itself.
        if (entries[i].area > 0 && !MaskNamesAreas(entries[i].area, level, missing)) {
            Error(file, at + "/area", "the level has no area " + missing);
        }
        if (entries[i].specialArea > 0 && !MaskNamesAreas(entries[i].specialArea, level, missing)) {
            Error(file, at + "/specialArea", "the level has no area " + missing);
        }
        if (!MaskNamesWaypoints(entries[i].waypoint, level, missing)) {
            Error(file, at + "/waypoint", "the level has no waypoint area " + missing);
        }
        CheckTemplate(file, at + "/mouldData", entries[i].mouldData);
    }
}

// Checks one level on its own terms, whichever list it comes from: `path` is the JSON place of the
// level and is put in front of each message's path. Campaign, tower and arena levels all pass
// through here, so a rule added here holds for all three.
void Checker::CheckLevel(const fs::path& file, const std::string& path, const LevelSingleData& level) {
    CheckSceneType(file, path + "/scene", level.scene);
    bool playerArea = false;
    std::set<int32_t> pointIds;
    for (std::size_t i = 0; i < level.areas.size(); ++i) {
        const LevelAreaData& area = level.areas[i];
        // The flag stays true once one area matches, so the player's area may stand anywhere in
        // the list. With an empty list it stays false and the error follows.
        playerArea = playerArea || area.area == level.playerArea;
        if (area.areaLength < 1 || area.areaWidth < 1) {
            Error(file, path + "/areas/" + std::to_string(i), "an area needs at least one cell each way");
        }
    }
    if (!playerArea) {
        Error(file, path + "/playerArea", "the level has no area " + EnumName(level.playerArea));
    }
    for (std::size_t i = 0; i < level.combatPoint.size(); ++i) {
        // insert gives false in `second` when the id is already in the set, so the first point
        // with an id passes and each later one is reported at its own index.
        if (!pointIds.insert(level.combatPoint[i].pointID).second) {
            Error(file, path + "/combatPoint/" + std::to_string(i) + "/pointID",
                  "combat point id " + std::to_string(level.combatPoint[i].pointID) + " is used twice");
        }
    }
    for (std::size_t w = 0; w < level.waypoints.size(); ++w) {
        const LevelWaypointData& area = level.waypoints[w];
        for (std::size_t i = 0; i < area.waypoints.size(); ++i) {
            if (area.waypoints[i].maxVisitors < 1) {
                Error(file,
                      path + "/waypoints/" + std::to_string(w) + "/waypoints/" + std::to_string(i) +
                          "/maxVisitors",
                      "a waypoint admits at least one body");
            }
        }
    }
    CheckSpawnEntries(file, path + "/t", level, level.t);
    CheckSpawnEntries(file, path + "/vb", level, level.vb);
}

// Checks the campaign and tower lists of one level document against the tables that belong to it.
// The tables are a parameter because CheckContent calls this twice, with the normal tables and
// with the control group's, and a mix of the two would compare the wrong rows.
void Checker::CheckLevelInfo(const char* name, const ContentTables& levelTables) {
    const fs::path file = DataFile(name);
    engine::Ref<LevelInfo> info = Read<LevelInfo>(file);
    if (!info) {
        return;
    }
    // The stored count and the real length of the list must agree. The size is cast to the signed
    // type of levelMax, so that a negative count is compared as it is and not as a huge number.
    if (info->levelMax != static_cast<int32_t>(info->items.size())) {
        Error(file, "/levelMax",
              "levelMax " + std::to_string(info->levelMax) + " but " + std::to_string(info->items.size()) +
                  " campaign levels");
    }
    if (info->SkyscraperLevelMax != static_cast<int32_t>(info->floorItems.size())) {
        Error(file, "/SkyscraperLevelMax",
              "SkyscraperLevelMax " + std::to_string(info->SkyscraperLevelMax) + " but " +
                  std::to_string(info->floorItems.size()) + " tower floors");
    }
    // One floor count for the tower: the floor list, the game constant and the reward rows.
    if (info->SkyscraperLevelMax != levelTables.towerMaxLevel()) {
        Error(file, "/SkyscraperLevelMax",
              "SkyscraperLevelMax " + std::to_string(info->SkyscraperLevelMax) +
                  " but GameConst TowerMaxLevel " + std::to_string(levelTables.towerMaxLevel()));
    }
    // Floors are numbered from 1. With a maximum of 3 and reward rows for 1 and 2, the loop gives
    // one error, for floor 3. A maximum of 0 or less skips the loop, and the empty floor list is
    // reported separately below.
    for (int floor = 1; floor <= info->SkyscraperLevelMax; ++floor) {
        if (!levelTables.HasTowerReward(floor)) {
            Error(file, "/SkyscraperLevelMax",
                  "tower floor " + std::to_string(floor) + " has no TowerReward row");
        }
    }
    if (info->items.empty()) {
        Error(file, "/items", "there must be at least one campaign level");
    }
    if (info->floorItems.empty()) {
        Error(file, "/floorItems", "there must be at least one tower floor");
    }
    CheckLevelList(file, "items", info->items, LevelType::Mission, levelTables);
    CheckLevelList(file, "floorItems", info->floorItems, LevelType::Skyscraper, levelTables);
}

void Checker::CheckLevelList(const fs::path& file, const char* listName, const std::vector<LevelItem>& list,
                             LevelType wanted, const ContentTables& levelTables) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = std::string("/") + listName + "/" + std::to_string(i) + "/data";
        // List positions start at 0 and Levels rows at 1, so entry 0 belongs to row 1. Both the
        // campaign and the tower list are numbered this way, so floor 5 and campaign level 5 look
        // up the same row.
        const int number = static_cast<int>(i) + 1;
        if (!levelTables.HasLevel(number)) {
            Error(file, path, "no Levels row " + std::to_string(number));
        }
        const LevelSingleData& level = list[i].data;
        if (level.mode != wanted) {
            Error(file, path + "/mode", "expected mode " + EnumName(wanted));
        }
        if (level.t.empty()) {
            Error(file, path + "/t", "a level needs at least one side T spawn entry");
        }
        const std::array<int, 4>* headshots = levelTables.LevelHeadshots(number);
        // Star targets are compared for campaign levels only. The null test must come before the
        // array is dereferenced, as a level may have no headshot targets to compare.
        if (wanted == LevelType::Mission && headshots != nullptr) {
            for (const std::string& message : UnreachableStarTargets(level, *headshots)) {
                Error(file, path + "/killCount", message);
            }
        }
        CheckLevel(file, path, level);
    }
}

void Checker::CheckArena() {
    const fs::path file = DataFile("LevelInfoPVPModeData");
    engine::Ref<LevelInfoPVPModeData> arena = Read<LevelInfoPVPModeData>(file);
    if (!arena) {
        return;
    }
    for (std::size_t m = 0; m < arena->pvpTypes.size(); ++m) {
        // The position in pvpTypes, not the position of the map, makes up the path. Messages about
        // a map therefore name its mode or its scene to tell it apart from others of the same
        // mode.
        const LevelType mode = arena->pvpTypes[m];
        const auto lists = arena->GetModeLists(mode);
        const std::string at = "/pvpTypes/" + std::to_string(m);
        if (lists.maps.empty()) {
            Error(file, at, "arena mode " + EnumName(mode) + " has no map");
        }
        for (std::size_t i = 0; i < lists.maps.size(); ++i) {
            const LevelPVPData& map = lists.maps[i];
            // The rest of the loop reads through levelData, so a map without one is reported and
            // skipped.
            if (!map.levelData) {
                Error(file, at, "a map of " + EnumName(mode) + " has no levelData");
                continue;
            }
            // The template lists are looked up by the mode stored in the map's own level, which
            // can differ from the mode whose list holds the map. Both sides need at least one
            // template.
            const auto own = arena->GetModeLists(map.levelData->data.mode);
            if (own.tMoudles.empty() || own.vbMoudles.empty()) {
                Error(file, at, "a map of " + EnumName(mode) + " draws from an empty template list");
            }
            CheckSceneType(file, at, map.sceneType);
            const LevelSingleData& level = map.levelData->data;
            std::string missing;
            // The map's area masks refer to the areas of its own level. They are paired with their
            // field names so that one loop can check all five, and a mask of 0 or less counts as
            // not set.
            const std::pair<const char*, int32_t> masks[] = {{"vbArea", map.vbArea},
                                                             {"tArea", map.tArea},
                                                             {"zombieArea", map.zombieArea},
                                                             {"tSpecialArea", map.tSpecialArea},
                                                             {"vbSpecialArea", map.vbSpecialArea}};
            for (const auto& [name, mask] : masks) {
                if (mask > 0 && !MaskNamesAreas(mask, level, missing)) {
                    Error(file, at,
                          std::string("map ") + EnumName(map.sceneType) + " " + name + " names area " +
                              missing + " that its level lacks");
                }
            }
            // The sites are taken by position, and positions 20 and 21 exist only in a list of at
            // least 22 areas: 21 areas end at position 20.
            if (mode == LevelType::PVPBlasting && level.areas.size() < 22) {
                Error(file, at,
                      "bomb map " + EnumName(map.sceneType) + " needs its sites at areas 20 and 21; it has " +
                          std::to_string(level.areas.size()) + " areas");
            }
            CheckLevel(file, at + "/levelData", level);
        }
    }
    // An empty template list is only an error if there are zombie maps to fill.
    if (arena->zombieMoudles.empty() && !arena->zombieMaps.empty()) {
        Error(file, "/zombieMoudles", "the zombie maps need zombie templates");
    }
    for (std::size_t i = 0; i < arena->zombieMoudles.size(); ++i) {
        CheckTemplate(file, "/zombieMoudles/" + std::to_string(i) + "/data", arena->zombieMoudles[i].data);
    }
}

void Checker::CheckWeapons() {
    const fs::path file = DataFile("WeaponInfo");
    engine::Ref<WeaponInfo> weapons = Read<WeaponInfo>(file);
    if (!weapons) {
        return;
    }
    // Weapons are compared both ways, by the names of their types. A definition without a table
    // row is found while `defined` is being filled, and a row without a definition is found
    // afterwards, when the set is complete. Each direction catches what the other cannot see.
    std::set<std::string> defined;
    for (std::size_t i = 0; i < weapons->shooterWeapons.size(); ++i) {
        const std::string type = EnumName(weapons->shooterWeapons[i].type);
        defined.insert(type);
        if (!tables.HasWeapon(type)) {
            Error(file, "/shooterWeapons/" + std::to_string(i) + "/type", "no Weapons row of type " + type);
        }
    }
    for (const std::string& type : tables.weapons()) {
        if (!defined.count(type)) {
            Error(file, "/shooterWeapons", "no definition for the Weapons row of type " + type);
        }
    }
    // The set is used again for the melee weapons, so the shooter types have to go first. Left in,
    // one of them could stand in for a missing melee definition of the same name.
    defined.clear();
    for (std::size_t i = 0; i < weapons->meleeWeapons.size(); ++i) {
        const std::string type = EnumName(weapons->meleeWeapons[i].type);
        defined.insert(type);
        if (!tables.HasMeleeWeapon(type)) {
            Error(file, "/meleeWeapons/" + std::to_string(i) + "/type", "no MeleeWeapon row of type " + type);
        }
    }
    for (const std::string& type : tables.meleeWeapons()) {
        if (!defined.count(type)) {
            Error(file, "/meleeWeapons", "no definition for the MeleeWeapon row of type " + type);
        }
    }
    // This goes to the notes and not to the errors, so a weapon without upgrade rows does not add
    // to the errors.
    NoteWeaponsWithoutUpgradeRows(*weapons, tables, fs::relative(file, root).string(), result.notes);
}

void Checker::CheckPlayer() {
    const fs::path file = DataFile("PlayerInfo");
    engine::Ref<PlayerInfo> player = Read<PlayerInfo>(file);
    if (!player) {
        return;
    }
    // Each pair holds a JSON path and whether that list is empty, so a further list with the same
    // rule needs only one more pair here.
    const std::pair<const char*, bool> fallbacks[] = {
        {"/icons", player->icons.empty()},         {"/countrys", player->countrys.empty()},
        {"/killIcons", player->killIcons.empty()}, {"/abIcons", player->abIcons.empty()},
        {"/modes", player->modes.empty()},         {"/militiaryIcons", player->militiaryIcons.empty()}};
    for (const auto& [path, empty] : fallbacks) {
        if (empty) {
            Error(file, path, "the list is empty but its look-up falls back to its first entry");
        }
    }
    // The buff cards and the battle display look a row's icon up by its IconID.
    for (int id : tables.battleBuffIcons()) {
        bool found = false;
        for (const BuffIconData& icon : player->buffIconDatas) {
            found = found || icon.id == id;
        }
        if (!found) {
            Error(file, "/buffIconDatas", "no icon for BattleBuff IconID " + std::to_string(id));
        }
    }
    // The mode panels and the result screens draw these words.
    for (std::size_t i = 0; i < player->modes.size(); ++i) {
        const LevelModeConfigData& mode = player->modes[i];
        const std::pair<const char*, int32_t> words[] = {{"descLanguageID", mode.descLanguageID},
                                                         {"winLanguageID", mode.winLanguageID},
                                                         {"loseLanguageID", mode.loseLanguageID}};
        for (const auto& [field, word] : words) {
            // The word ids are checked against the Language rows one field at a time, so a mode
            // with three unknown words gives three errors.
            if (!tables.HasWord(word)) {
                Error(file, "/modes/" + std::to_string(i) + "/" + field,
                      "word " + std::to_string(word) + " is no Language row");
            }
        }
    }
    // The counts must be equal, so a surplus icon is reported just like a missing one.
    if (static_cast<int>(player->militiaryIcons.size()) != tables.militaryRanks()) {
        Error(file, "/militiaryIcons",
              std::to_string(player->militiaryIcons.size()) + " rank icons for " +
                  std::to_string(tables.militaryRanks()) + " MilitaryRank rows");
    }
}

} // namespace

// Counts the document and gives its text; a missing one is reported as `missing`.
std::optional<std::string> Checker::ReadDocument(const fs::path& file, const char* missing) {
    // A missing document counts as checked too. An empty file gives an empty string and not
    // nullopt, so it goes on to the caller's parser.
    ++result.documentsChecked;
    std::ifstream in(file);
    if (!in) {
        Error(file, "/", missing);
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The game's two volume mixers: each document parses and exposes the volume it is driven by.
void Checker::CheckMixer(const char* resourcePath, const char* volumeParameter) {
    const fs::path file = root / (std::string(resourcePath) + ".json");
    const std::optional<std::string> text = ReadDocument(file, "no mixer document");
    if (!text) {
        return;
    }
    try {
        engine::Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(*text, resourcePath, file.string());
        float volume = 0.0f;
        // The value itself is not looked at: GetFloat is called for its answer alone, which tells
        // whether the mixer exposes the parameter under the name the audio code uses.
        if (!mixer->GetFloat(volumeParameter, volume)) {
            Error(file, "/exposed", std::string("exposes no \"") + volumeParameter + "\"");
        }
    } catch (const std::exception& error) {
        Error(file, "/", error.what());
    }
}

// The keyboard's touches for the window: the table reads (key names are the window system's and
// are checked when a window opens).
void Checker::CheckKeyTable() {
    const fs::path file = root / "Input" / "KeyboardTouches.json";
    ++result.documentsChecked;
    try {
        engine::KeyTouchTable::Load(file);
    } catch (const engine::KeyTouchTableError& error) {
        Error(file, "/", error.what());
    }
}

// The named input buttons: every button has a name of its own and keys the engine knows.
void Checker::CheckButtonTable() {
    const fs::path file = root / "Input" / "Buttons.json";
    const std::optional<std::string> text = ReadDocument(file, "no button table");
    if (!text) {
        return;
    }
    try {
        engine::InputButtons::Parse(*text, file.string());
    } catch (const engine::InputButtonsError& error) {
        Error(file, "/", error.what());
    }
}

// Gives one line per issue, such as "tables/Bots.csv: /: " followed by the message.
std::string ContentIssue::ToString() const {
    return file + ": " + jsonPath + ": " + message;
}

ContentCheckResult CheckContent(const fs::path& contentRoot, const ContentCheckOptions& options) {
    Checker checker;
    checker.root = contentRoot;
    // This has to happen before any document is checked.
    AnimatorControllerDocuments::SetContentRoot(contentRoot); // documents' animators load their controllers
    checker.options = options;
    try {
        checker.tables = ContentTables::Read(contentRoot / "tables");
        // The control group's tables come from the same folder plus a second one, and are kept
        // apart because only the LevelInfoCtrlGroup document is compared with them.
        checker.controlGroupTables =
            ContentTables::Read(contentRoot / "tables", contentRoot / "tables" / "ControlGroup");
    } catch (const std::exception& error) {
        checker.result.errors.push_back({"tables", "/", error.what()});
        // Nearly all later checks look up rows, so without tables they would bury the real cause
        // under errors that follow from it. The result so far is returned with this one error.
        return checker.result;
    }
    checker.CheckScenes();
    // A registry given in the options takes the place of the shared one. The function appends its
    // errors itself and returns only the count to add.
    checker.result.documentsChecked += CheckBehaviourGraphs(
        contentRoot, options.behaviours ? *options.behaviours : kit::BehaviourRegistry::Shared(),
        checker.result.errors);
    checker.result.documentsChecked += CheckAnimatorControllers(contentRoot, checker.result.errors);
    const fs::path scenesFile = checker.DataFile("SceneInfo");
    // The scene list is kept in the checker because the level and arena checks further down look
    // their scenes up in it. Its scene names are compared with the documents found by CheckScenes,
    // which must therefore have run.
    checker.sceneInfo = checker.Read<SceneInfo>(scenesFile);
    if (checker.sceneInfo) {
        for (std::size_t i = 0; i < checker.sceneInfo->scenes.size(); ++i) {
            const std::string& name = checker.sceneInfo->scenes[i].sceneName;
            if (!checker.sceneDocuments.count(name)) {
                checker.Error(scenesFile, "/scenes/" + std::to_string(i) + "/sceneName",
                              "no scene document \"scenes/" + name + ".json\"");
            }
        }
    }
    // The clip names are needed before the catalogue is read, as Read reports each audio clip that
    // is not in the set.
    checker.ReadClips();
    const engine::Ref<PreCreatedInfo> catalogue =
        checker.Read<PreCreatedInfo>(checker.DataFile("PreCreatedInfo"));
    checker.CheckAudio(catalogue);
    checker.CheckSpecialIcons(catalogue);
    if (catalogue) {
        // The catalogue is passed by reference, so this runs only if it could be read.
        CheckAIWeapons(contentRoot, checker.tables.botWeapons(), *catalogue, checker.result.errors);
    }
    checker.CheckBots();
    checker.CheckSignInGuns();
    checker.CheckFunctionUnlocks();
    checker.CheckWeapons();
    checker.CheckPlayer();
    checker.CheckMixer(AudioManager::EffectMixerPath, AudioManager::EFFECT_MIXER);
    checker.CheckMixer(AudioManager::BackgroundMixerPath, AudioManager::BG_MIXER);
    checker.CheckKeyTable();
    checker.CheckButtonTable();
    const fs::path propsFile = checker.DataFile("PropInfo");
    // The check goes one way only: each prop definition needs a Props row, while a row without a
    // definition gives no message here.
    if (engine::Ref<PropInfo> props = checker.Read<PropInfo>(propsFile)) {
        for (std::size_t i = 0; i < props->props.size(); ++i) {
            const std::string type = EnumName(props->props[i].type);
            if (!checker.tables.HasProp(type)) {
                checker.Error(propsFile, "/props/" + std::to_string(i) + "/type",
                              "no Props row of type " + type);
            }
        }
    }
    checker.CheckLevelInfo("LevelInfo", checker.tables);
    checker.CheckLevelInfo("LevelInfoCtrlGroup", checker.controlGroupTables);
    checker.CheckArena();
    // Last, so that what a document says wrong is reported before how it is laid out.
    JsonFormatting::Check(contentRoot, checker.result.errors);
    return checker.result;
}

} // namespace game::tools
