#pragma once

#include "data/global/GlobalData.h"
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

class GameSavedGameRules;
struct LocalDataContent;

// The boot component of the splash scene and the application root: it prepares the process,
// reads the design tables, loads the data assets, creates the saved game and the long-lived
// services, and then marks initialisation complete. The first instance lives for the whole run
// (kept across scene loads) and fills the run's holder (GlobalData: the tables, the
// game-constant row, the data assets and the saved game), which it empties when it goes; a
// second copy destroys its own object.
//
// A start-up that cannot go on (a damaged shipped document, the table file missing or
// unreadable, no `GameConst` row, a data asset that does not load, a saved game that cannot be
// opened) stops there: the failure
// is logged, kept in `StartUpError` and handed to `OnStartUpFailed` (the splash shows it), and
// `InitComplete` stays false.
//
// The saved game outlives a damaged file: after every clean start the store keeps a verified
// copy of itself, which replaces a damaged file at the next open (`StartUpNotice` says what
// came back). A save that fails later never stops the game (`SaveGuard`): it is shown as a tip
// and retried at the next save point.
class Global : public engine::Behaviour, public GlobalData {
public:
    static constexpr const char* SaveFileName = "save.db";

    // the application root
    static inline engine::Ref<Global> instance; // the live boot component
    static inline bool InitComplete = false;
    // Called once when loading completes, then cleared; storing replaces an earlier value.
    static inline std::function<void()> OnInitEndEvent;
    // Stored by the splash; nothing raises it.
    static inline std::function<void()> OnRemoteConfigEvent;
    // start-up failure (empty while none)
    static inline std::string StartUpError;
    static inline std::function<void(const std::string&)> OnStartUpFailed;
    // What the boot tells the player on the splash without stopping (a damaged saved game
    // replaced by its copy); empty while nothing.
    static inline std::string StartUpNotice;
    static inline std::function<void(const std::string&)> OnStartUpNotice;

    // authored settings (and GlobalData's DebugLevel, DebugFloorData)
    bool ReleaseJumpLevel = false;
    bool ReleaseIsWaitRemoteConfig = true;
    engine::Ref<engine::Camera> RenderCamera;
    // RenderCamera's pipeline settings as they were at start (before post-processing went off).
    engine::CameraRenderSettings cameraConfig;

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

    // overlay stack of RenderCamera (nothing while it is not set); a camera put in it draws
    // without post-processing
    void InsertOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera, int32_t index);
    void PushOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera);
    void RemoveOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera);

    // Sets the saved game and hands it to the services (the layers above the data read it
    // from GlobalData).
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
    bool CreateSavedGame();
    void TellOfRestoredStore();
    bool HasEveryAsset() const;

    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<GameSavedGameRules> savedGameRules;
    std::unique_ptr<LocalDataContent> savedGameContent;
    std::unique_ptr<LocalData> ownedLocalData;
};

} // namespace game
