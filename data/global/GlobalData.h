#pragma once

#include "data/enums/GoodsType.h"

#include <cstdint>
#include <memory>

namespace game {

struct GoodsConfigDefine;

class Config;
class LocalData;
struct DataAssetSet;
struct GameConstDefine;
struct LevelModeConfigData;
struct MeleeWeaponItem;
struct PropItemData;
struct SceneItemData;
struct ShooterWeaponItem;
struct ThrowWeaponItem;
enum class FPSMeleeWeaponType : int32_t;
enum class FPSPropType : int32_t;
enum class FPSShooterWeaponType : int32_t;
enum class FPSThrowWeaponType : int32_t;
enum class FPSWeaponEquipState : int32_t;
enum class LevelType : int32_t;
enum class ModeFunctionType : int32_t;
enum class SceneType : int32_t;
enum class WeaponAttributeType : int32_t;

// What the boot loaded for the whole run: the design tables and their game-constant row, the
// saved game and the data assets, with the shortcut lookups into the assets. The boot component
// fills it (it derives from this holder) and empties it when it goes; every layer above the
// data reads it. Main thread only.
class GlobalData {
public:
    static inline std::shared_ptr<Config> tableData;
    static inline const GameConstDefine* constData = nullptr; // first row of the GameConst table
    static inline LocalData* localData = nullptr;             // owned by the boot component
    // Made by the boot before it loads them; read-only once loaded (none outside a boot).
    static inline std::shared_ptr<DataAssetSet> assets;

    // The boot component's debugging overrides, read when a battle's level is chosen: play the
    // level layout saved under DebugLevelData instead of the level's own, or this tower floor
    // (when above 0) instead of the saved one.
    static inline bool DebugLevel = false;
    static inline int32_t DebugFloorData = 0;
    static constexpr const char* DebugLevelData = "DebugLevelData"; // save-store key

    // shortcuts into `assets` (loaded: the boot has completed)
    static const ShooterWeaponItem* GetWeaponCfg(FPSShooterWeaponType type);
    static const MeleeWeaponItem* GetWeaponCfg(FPSMeleeWeaponType type);
    static const ThrowWeaponItem* GetWeaponCfg(FPSThrowWeaponType type);
    // The goods' table row; null without tables or row.
    static const GoodsConfigDefine* GetGoodsCfg(GoodsType goods);
    static const PropItemData* GetPropCfg(FPSPropType type);
    static const SceneItemData* GetSceneConfig(SceneType type);
    static bool IsFunEnabled(ModeFunctionType func, LevelType mode);
    static float GetAttributeMax(WeaponAttributeType attribute, FPSWeaponEquipState slot);
    static const LevelModeConfigData& GetFunData(LevelType mode);

    // Empties the holder (the boot's end, tests).
    static void ClearData();
};

} // namespace game
