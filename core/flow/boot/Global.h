#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SaveStore;
} // namespace engine

namespace game {

class Config;
class LocalData;
class SavedGameRules;
struct DataAssetSet;
struct GameConstDefine;
struct LevelModeConfigData;
struct LocalDataContent;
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

// The boot component of the splash scene and the application root: it prepares the process,
// reads the design tables, loads the data assets, creates the saved game and the long-lived
// services, and then marks initialisation complete. The first instance lives for the whole run
// (kept across scene loads) and holds the tables, the game-constant row, the data assets and
// the saved game; a second copy destroys its own object.
//
// A start-up that cannot go on (the table file missing or unreadable, no `GameConst` row, a
// data asset that does not load, a saved game that cannot be opened) stops there: the failure
// is logged, kept in `StartUpError` and handed to `OnStartUpFailed` (the splash shows it), and
// `InitComplete` stays false.
class Global : public engine::Behaviour {
public:
    static constexpr const char* SaveFileName = "save.db";

    // the application root
    static inline engine::Ref<Global> instance; // the live boot component
    static inline std::shared_ptr<Config> tableData;
    static inline const GameConstDefine* constData = nullptr; // first row of the GameConst table
    static inline LocalData* localData = nullptr; // owned by the boot component; set through UseSavedGame
    static inline bool InitComplete = false;
    // Called once when loading completes, then cleared; storing replaces an earlier value.
    static inline std::function<void()> OnInitEndEvent;
    // Stored by the splash; nothing raises it.
    static inline std::function<void()> OnRemoteConfigEvent;
    // start-up failure (empty while none)
    static inline std::string StartUpError;
    static inline std::function<void(const std::string&)> OnStartUpFailed;

    // authored settings
    bool DebugLevel = false;
    int32_t DebugFloorData = 0;
    bool ReleaseJumpLevel = false;
    bool ReleaseIsWaitRemoteConfig = true;
    engine::Ref<engine::Camera> RenderCamera;
    // RenderCamera's pipeline settings as they were at start (before post-processing went off).
    engine::CameraRenderSettings cameraConfig;
    std::shared_ptr<DataAssetSet> assets; // made with the component, read-only once loaded

    Global();
    ~Global() override;

    // boot steps
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void InitQuorrel();
    void LoadConfig(std::string cfgName, bool isCtrlGroup,
                    std::function<void(std::shared_ptr<Config>)> onLoaded);
    void LoadConfigComplete(std::shared_ptr<Config> cfg);
    void LoadAssetsComplete();

    // shortcuts into the data assets of `instance`
    static const ShooterWeaponItem* GetWeaponCfg(FPSShooterWeaponType type);
    static const MeleeWeaponItem* GetWeaponCfg(FPSMeleeWeaponType type);
    static const ThrowWeaponItem* GetWeaponCfg(FPSThrowWeaponType type);
    static const PropItemData* GetPropCfg(FPSPropType type);
    static const SceneItemData* GetSceneConfig(SceneType type);
    static bool IsFunEnabled(ModeFunctionType func, LevelType mode);
    static float GetAttributeMax(WeaponAttributeType attribute, FPSWeaponEquipState slot);
    static const LevelModeConfigData& GetFunData(LevelType mode);

    // overlay stack of RenderCamera (nothing while it is not set); a camera put in it draws
    // without post-processing
    void InsertOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera, int32_t index);
    void PushOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera);
    void RemoveOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera);

    // Sets the saved game and hands it to the subsystems below the boot, which do not read
    // Global (none: they hold none).
    static void UseSavedGame(LocalData* saved);
    // Stops start-up: logs "start-up failed: <what>", keeps it and tells OnStartUpFailed.
    static void FailStartUp(const std::string& what);
    // Runs one step of the boot; anything it throws is a start-up failure naming the step,
    // never a boot that silently stops half way.
    static void RunBootStep(const char* step, const std::function<void()>& body);
    // Back to the state before any boot (tests and a fresh run of the executable).
    static void ResetStatics();

private:
    static engine::Routine ReadTables(std::string path,
                                      std::function<void(std::shared_ptr<Config>)> onLoaded);
    void StartBoot();
    bool OpenSaveStore();
    LocalDataContent MakeSavedGameContent() const;
    void BindWallet();
    bool HasEveryAsset() const;

    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<SavedGameRules> savedGameRules;
    std::unique_ptr<LocalDataContent> savedGameContent;
    std::unique_ptr<LocalData> ownedLocalData;
};

} // namespace game
