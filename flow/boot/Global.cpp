/*
 * Starts the game as a chain of steps: Awake runs StartBoot, which opens the save store and starts
 * reading the design tables; LoadConfigComplete keeps them and starts loading the data assets;
 * LoadAssetsComplete builds the saved game on both and connects the services. Two links are
 * coroutines, so their continuations find the component through `instance`. A step that cannot go
 * on calls FailStartUp and does not start the next. Several services hold plain pointers into data
 * owned here, so OnDestroy detaches them before it clears that data. The overlay methods stand
 * apart and work on RenderCamera's camera stack.
 */
#include "flow/boot/Global.h"

#include "battle/BattleData.h"
#include "battle/BattleScreens.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/FPSBattleControl.h"
#include "battle/SettlementProgress.h"
#include "core/framework/audio/AudioManager.h"
#include "core/framework/log/GameLog.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/config/Config.h"
#include "data/config/ConfigFormat.h"
#include "data/preload/AssetsData.h"
#include "data/save/CompatibleData.h"
#include "data/save/LocalData.h"
#include "data/save/SavedGameRules.h"
#include "data/wallet/IAPHandle.h"
#include "flow/boot/GameData.h"
#include "flow/boot/GameSavedGameRules.h"
#include "flow/boot/ShippedContent.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/save/SaveErrors.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"
#include "platform/kit/damage/DamageRules.h"
#include "progression/FPSTaskControl.h"
#include "services/abtest/ABTesting.h"
#include "services/ads/AdManager.h"
#include "services/analytics/GAM.h"
#include "services/device/AppUtils.h"
#include "services/device/DevicePerformanceUtil.h"
#include "services/quorrel/QuorrelProxy.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/opener/FPSUIBattleScreens.h"
#include "ui/battle/prepare/BattleReadyUI.h"
#include "ui/menu/hub/SceneUI.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace game {

Global::Global() = default;

// Defined here because the header only forward-declares some of the types its unique_ptr members
// own. Members are destroyed in reverse order of declaration: the saved game first, then the
// content, the rules and the store it was built on. Keep that order in the header.
Global::~Global() = default;

// Called with the saved game once it is ready, and with null to detach it. Null also clears the
// guide-level and rate-app hooks, while the plain values from GameData are set alike in both
// cases.
void Global::UseSavedGame(LocalData* saved) {
    localData = saved;
    AdManager::UseSavedGame(saved, GameData::ShowBannerAdLevel);
    GAM::UseSavedGame(saved);
    FPSUIControl::UseSavedGame(saved, GameData::ShowInterstitialAdLevel);
    SceneUI::rules.defaultFaction = GameData::DefaultFaction;
    SceneUI::rules.signInRewardMax = GameData::SignInRewardMax;
    SceneUI::rules.showMilitaryRankProgressLevel = GameData::ShowMilitaryRankProgressLevel;
    SceneUI::rules.isGuideLevel = saved != nullptr ? &GameData::IsGuideLevel : nullptr;
    BattleReadyUI::isGuideLevel = saved != nullptr ? &GameData::IsGuideLevel : nullptr;
    SceneUI::rules.isShowRateApp = saved != nullptr ? &GameData::IsShowRateApp : nullptr;
    SceneUI::rules.releaseJumpLevel = instance && instance->ReleaseJumpLevel;
    RateAppState::UseSavedGame(saved);
}

void Global::Awake() {
    // A second copy leaves before it touches `assets` or starts a boot. Its OnDestroy does nothing
    // either, since `instance` still names the first one.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = engine::Ref<Global>::From(this);
    assets = std::make_shared<DataAssetSet>();
    DontDestroyOnLoad(gameObject());
    RunBootStep("boot", [this] { StartBoot(); });
}

void Global::StartBoot() {
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    engine::Log::SetEnabled(false);
    if (RenderCamera) {
        // Copied before post-processing goes off; with these two lines swapped, cameraConfig would
        // hold the changed state instead of the authored one.
        cameraConfig = RenderCamera->renderSettings();
        RenderCamera->renderPostProcessing = false;
    }
    DevicePerformanceUtil::ModifySettingsBasedOnPerformance(0, 1, 2);
    AttPermissionRequest::Init();
    // With an empty data folder the check is skipped. Otherwise one damaged document ends the boot
    // here, before the save store is opened.
    if (!ShippedContent::DataFolder().empty()) {
        const std::string damage =
            ShippedContent::FirstDamage(ShippedContent::DataFolder(), ShippedContent::ContentFolder());
        if (!damage.empty()) {
            FailStartUp("shipped content is damaged: " + damage);
            return;
        }
    }
    if (!OpenSaveStore()) {
        return;
    }
    // ABTesting gets a plain pointer, so the store has to be open by now, and OnDestroy takes the
    // pointer back before the store is destroyed.
    ABTesting::SetStore(store.get());
    ABTesting::Init();
    GameData::InitData();
    // A mode setting asked for "no mode" answers for the battle being played.
    PlayerInfo::SetPlayingModeSource([] { return BattleData::Mode.playMode; });
    InitQuorrel();
    GameLog::Step("boot: reading design tables");
    // The callback runs from a coroutine in a later frame, outside the RunBootStep of Awake, so it
    // needs its own. Capturing cfg by reference works because RunBootStep calls its body before it
    // returns.
    LoadConfig("config.bin", GameData::IsControlGrounp, [](std::shared_ptr<Config> cfg) {
        RunBootStep("boot after the design tables", [&cfg] { instance->LoadConfigComplete(std::move(cfg)); });
    });
}

void Global::OnDestroy() {
    // A duplicate that destroyed itself in Awake also arrives here and must not detach the
    // services of the live component.
    if (instance.get() != this) {
        return;
    }
    ABTesting::SetStore(nullptr);
    IAPHandle::Unbind();
    SettlementProgress::InstallTaskPass(nullptr);
    // The saved characters go with this component.
    AssetsData::BindSources(nullptr, nullptr);
    BattleScreens::Install(nullptr);
    UseSavedGame(nullptr);
    ClearData();
}

void Global::OnApplicationPause(bool paused) {
    (void)paused;
    // Runs on pause and on resume alike, as the flag is not looked at. localData is null until
    // LoadAssetsComplete has set it, so a pause during the boot writes nothing.
    if (localData != nullptr) {
        localData->FlushDeferred();
        localData->SaveLastCloseAppTime();
    }
}

void Global::InitQuorrel() {
    if (engine::Application::isEditor()) {
        return;
    }
    const int32_t groupId = ABTesting::GetPickedId();
    QuorrelProxy::Init();
    GAM::LogLogin(groupId);
}

void Global::LoadConfig(std::string cfgName, bool isCtrlGroup,
                        std::function<void(std::shared_ptr<Config>)> onLoaded) {
    StartCoroutine(ReadTables(Config::GetConfigPath(cfgName, isCtrlGroup), std::move(onLoaded)));
}

// Reads the table file in the frame after the start. A file that is missing, fails its
// header check or has a damaged body stops start-up with the reason.
engine::Routine Global::ReadTables(std::string path, std::function<void(std::shared_ptr<Config>)> onLoaded) {
    // The parameters are taken by value so that they live in the coroutine's frame across this
    // wait; a reference to the caller's string could be dangling by the next frame.
    co_await engine::NextFrame();
    std::shared_ptr<Config> cfg;
    std::string failure;
    if (!std::filesystem::is_regular_file(path)) {
        failure = "design tables \"" + path + "\" are missing";
    } else {
        try {
            cfg = Config::LoadConfigByFile(path);
            if (!cfg) {
                failure = "design tables \"" + path + "\" failed their header check";
            }
        } catch (const std::exception& error) {
            failure = "design tables \"" + path + "\" are unreadable: " + error.what();
        }
    }
    if (!failure.empty()) {
        FailStartUp(failure);
        co_return;
    }
    // Called outside the try block, so an exception from the next boot step is not reported as
    // unreadable tables.
    onLoaded(std::move(cfg));
}

void Global::LoadConfigComplete(std::shared_ptr<Config> cfg) {
    if (cfg->GameConst.empty()) {
        FailStartUp("design tables \"" + Config::GetConfigPath("config.bin", GameData::IsControlGrounp) +
                    "\" have no GameConst row");
        return;
    }
    tableData = std::move(cfg);
    // Points at a row inside the tables, so it is valid only while tableData keeps them and
    // GameConst is not changed. The check above guarantees that a first row exists.
    constData = &tableData->GameConst.front();
    MultiLanguage::UseTables(tableData);
    GameLog::Step("boot: loading data assets");
    StartCoroutine(LoadAllAssets(assets, GameData::IsControlGrounp, [] {
        RunBootStep("boot after the data assets", [] { instance->LoadAssetsComplete(); });
    }));
}

// Goes through the list in order and reports only the first gap: with weaponData and sceneData
// both absent, the failure names WeaponInfo. The level entry picks its path by test group.
bool Global::HasEveryAsset() const {
    const std::pair<bool, const char*> checks[] = {
        {static_cast<bool>(assets->preCreatedData), DataAssetPaths::PreCreatedInfo},
        {static_cast<bool>(assets->weaponData), DataAssetPaths::WeaponInfo},
        {static_cast<bool>(assets->playerData), DataAssetPaths::PlayerInfo},
        {static_cast<bool>(assets->propData), DataAssetPaths::PropInfo},
        {static_cast<bool>(assets->sceneData), DataAssetPaths::SceneInfo},
        {static_cast<bool>(assets->levelData),
         GameData::IsControlGrounp ? DataAssetPaths::LevelInfoCtrlGroup : DataAssetPaths::LevelInfo},
        {static_cast<bool>(assets->levelPvpData), DataAssetPaths::LevelInfoPVPModeData},
    };
    for (const auto& [loaded, path] : checks) {
        if (!loaded) {
            FailStartUp(std::string("data asset \"") + path + "\" did not load");
            return false;
        }
    }
    return true;
}

void Global::LoadAssetsComplete() {
    // CreateSavedGame and MakeSavedGameContent dereference the assets without checks of their own,
    // so this has to come first.
    if (!HasEveryAsset()) {
        return;
    }
    if (!CreateSavedGame()) {
        return;
    }
    // Sets localData, which BindWallet and CompatibleData::Check below already need.
    UseSavedGame(ownedLocalData.get());
    BindWallet();
    SettlementProgress::InstallTaskPass([] { FPSTaskControl::Instance()->SetTaskProgress(); });
    CompatibleData::Check(*localData);
    AssetsData::Init(assets->preCreatedData);
    AssetsData::BindSources(assets->sceneData, &localData->characterState);
    AdManager::Init();
    QuorrelProxy::LogABTesting(std::to_string(ABTesting::GetPickedId()));
    FPSBattleAudioControl::Instance()->InitData(assets->preCreatedData);
    BattleScreens::Install(&FPSUIBattleScreens::Installed());
    // The saved game has one volume: it sets both the music and the sound channel.
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    audio->InitAudioSound();
    audio->SetMusicVolume(localData->musicVolume);
    audio->SetSoundVolume(localData->musicVolume);
    GAM::LogIsNewUser(localData->isFirstEnter);
    TellOfRestoredStore();
    // A clean start: this store is the one a damaged file is replaced by next time.
    if (!localData->IsSaveOwed()) {
        store->KeepVerifiedCopy();
    }
    InitComplete = true;
    GameLog::Step("boot: complete");
    // InitComplete is already true when the callback runs. The event is emptied before the call,
    // so a callback that stores a new one does not have it wiped afterwards.
    if (auto callback = std::exchange(OnInitEndEvent, nullptr)) {
        callback();
    }
}

// An exception from the constructor, Init or the first saves becomes a start-up failure and a
// false result; LoadAssetsComplete then stops before localData is set.
bool Global::CreateSavedGame() {
    savedGameRules = std::make_unique<GameSavedGameRules>(*tableData, *assets->weaponData,
                                                          *assets->levelPvpData, GameData::NewPlayerLevel);
    savedGameContent = std::make_unique<LocalDataContent>(MakeSavedGameContent());
    try {
        ownedLocalData = std::make_unique<LocalData>(*store, *tableData, *savedGameContent, *savedGameRules);
        // The opener shows the tip; the guard has logged the reason.
        ownedLocalData->SetSaveNotice(
            [](const std::string& message) { FPSUIControl::Instance()->ShowTipsUI(message); });
        // The two refer to each other: the constructor takes the rules, so the rules can learn of
        // the saved game only now, ahead of Init.
        savedGameRules->UseSavedGame(ownedLocalData.get());
        ownedLocalData->Init();
        ownedLocalData->SaveLastLogTime();
        // A new day offers the sign-in again: the menu offers it only while the flag is off.
        if (ownedLocalData->isNewDay && ownedLocalData->isGetSignInRewardToday) {
            ownedLocalData->SaveSignInRewardIsGet(false);
        }
    } catch (const std::exception& error) {
        ownedLocalData.reset();
        FailStartUp(
            "saved game \"" +
            (std::filesystem::path(engine::Application::persistentDataPath()) / SaveFileName).string() +
            "\" cannot be read: " + error.what());
        return false;
    }
    return true;
}

// A store found damaged at open was moved aside; the player is told what he has now.
void Global::TellOfRestoredStore() {
    // No moved-aside file means no notice. Without a copy to restore from, a new game is
    // announced; otherwise the text lists what came back, such as "level 12, gold 300, kills 45"
    // for currLevel 12, playerGold 300 and killCount 45.
    if (store->MovedAsidePath().empty()) {
        return;
    }
    if (store->RestoredFromPath().empty()) {
        StartUpNotice = "The saved game was damaged and no copy of it was kept: a new game starts. The "
                        "damaged file is kept as \"" +
                        store->MovedAsidePath() + "\"";
    } else {
        StartUpNotice = "The saved game was damaged and has been restored from the copy kept at the last "
                        "start: level " +
                        std::to_string(localData->currLevel) + ", gold " +
                        std::to_string(localData->playerGold) + ", kills " +
                        std::to_string(localData->killCount) + ". The damaged file is kept as \"" +
                        store->MovedAsidePath() + "\"";
    }
    GameLog::Failure("saved game: " + StartUpNotice);
    if (OnStartUpNotice) {
        OnStartUpNotice(StartUpNotice);
    }
}

namespace {

// The items-received pop-up for a grant of the wallet: `type` is the weapon or prop kind.
void ShowGrantedGoods(GoodsClassType goods, int32_t type, int32_t value) {
    // The goods class decides which enum `type` is cast to: the same number is a prop kind under
    // Prop and a melee weapon kind under Zombie. Gold ignores the type, and None shows nothing.
    FPSUIControl& opener = *FPSUIControl::Instance();
    switch (goods) {
    case GoodsClassType::Gold:
        opener.ShowUnlockUI(value, false, nullptr, 0.0f);
        break;
    case GoodsClassType::Prop:
        opener.ShowUnlockUI(static_cast<FPSPropType>(type), nullptr, value, 0.0f);
        break;
    case GoodsClassType::Weapon:
        opener.ShowUnlockUI(static_cast<FPSShooterWeaponType>(type), nullptr, value, 0.0f);
        break;
    case GoodsClassType::Zombie:
        opener.ShowUnlockUI(static_cast<FPSMeleeWeaponType>(type), nullptr, value, 0.0f);
        break;
    case GoodsClassType::None:
        break;
    }
}

} // namespace

// The wallet works on the saved game of this run; the screen opener shows its coins and its
// items-received pop-up. It also tells the gold tasks of every
// spend.
void Global::BindWallet() {
    WalletServices services;
    services.useGoldProgress = [](int32_t gold) { FPSTaskControl::Instance()->SetUseGoldProgress(gold); };
    services.coinsGet = GAM::TovanCoinsGet;
    services.coinsUse = GAM::TovanCoinsUse;
    services.itemUse = GAM::TovanItemUse;
    services.playGoldAni = [](bool endRelease) { FPSUIControl::Instance()->PlayGoldAni(endRelease); };
    services.showUnlockUI = ShowGrantedGoods;
    // Empty when there is no battle or it is not initialised yet, so the wallet can tell that
    // apart from a level number.
    services.battleLevel = []() -> std::optional<int32_t> {
        engine::Ref<FPSBattleControl> battle = FPSBattleControl::Instance();
        return battle && battle->IsInitialised() ? std::optional(BattleData::Mode.playLevel) : std::nullopt;
    };
    // localData has to be set by UseSavedGame before this call. OnDestroy unbinds the wallet
    // before ClearData.
    IAPHandle::Bind(localData, tableData.get(), std::move(services));
}

LocalDataContent Global::MakeSavedGameContent() const {
    LocalDataContent content;
    content.levelCount = static_cast<int32_t>(assets->levelData->items.size());
    content.floorCount = assets->levelData->SkyscraperLevelMax;
    for (const ShooterWeaponItem& weapon : assets->weaponData->shooterWeapons) {
        content.firearms.push_back(weapon.type);
    }
    for (const MeleeWeaponItem& weapon : assets->weaponData->meleeWeapons) {
        content.meleeWeapons.push_back(weapon.type);
    }
    content.arenaModes = assets->levelPvpData->pvpTypes;
    // The values are matched to the fields of LocalDataDefaults by position alone, so a new order
    // in either place has to be made in both.
    content.defaults = LocalDataDefaults{
        GameData::DefaultPlayerGold,    GameData::DefaultLevel,           GameData::DefaultFloor,
        GameData::DefaultKillCount,     GameData::DefaultPlayerName,      GameData::DefaultPlayerIcon,
        GameData::DefaultPlayerCountry, GameData::DefaultMusicVolume,     GameData::DefaultSniperSpeed,
        GameData::DefaultRotateSpeed,   GameData::DefaultFireRotateSpeed, GameData::DefaultAutoFire,
        GameData::DefaultAutoLock};
    return content;
}

bool Global::OpenSaveStore() {
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::persistentDataPath()) / SaveFileName;
    try {
        store = std::make_unique<engine::SaveStore>(file.string());
    } catch (const std::exception& error) {
        FailStartUp("saved game \"" + file.string() + "\" cannot be opened: " + error.what());
        return false;
    }
    return true;
}

void Global::RunBootStep(const char* step, const std::function<void()>& body) {
    // Covers only what `body` throws before it returns; a coroutine started inside it goes on in
    // later frames outside this try, so the boot wraps each continuation again. A step "boot" that
    // throws "disk full" is reported as "boot stopped: disk full".
    try {
        body();
    } catch (const std::exception& error) {
        FailStartUp(std::string(step) + " stopped: " + error.what());
    } catch (...) {
        FailStartUp(std::string(step) + " stopped: an exception of unknown type");
    }
}

void Global::FailStartUp(const std::string& what) {
    // A step that failed after the loading was marked complete takes the mark back, so the
    // splash does not go on into a half-started game.
    InitComplete = false;
    // A later failure replaces the text of an earlier one. The hook is not cleared by the call, so
    // it can be told more than once in a run.
    StartUpError = what;
    GameLog::Failure("start-up failed: " + what);
    if (OnStartUpFailed) {
        OnStartUpFailed(what);
    }
}

// overlay stack

void Global::InsertOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera, int32_t index) {
    // Done before the RenderCamera check, so post-processing goes off even when there is no stack
    // to join.
    if (OverLayCamera) {
        OverLayCamera->renderPostProcessing = false;
    }
    if (!RenderCamera || !OverLayCamera) {
        return;
    }
    auto& stack = RenderCamera->cameraStack;
    // A camera already in the stack keeps its place and the new index is ignored; to move it,
    // remove it first.
    if (std::ranges::find(stack, OverLayCamera) != stack.end()) {
        return;
    }
    if (stack.empty()) {
        stack.push_back(OverLayCamera);
        return;
    }
    // An index out of range is pulled to the nearest end: with two cameras in the stack, 5 becomes
    // 2 and appends, and -1 becomes 0 and inserts at the front.
    const auto at = std::clamp<int32_t>(index, 0, static_cast<int32_t>(stack.size()));
    stack.insert(stack.begin() + at, OverLayCamera);
}

void Global::PushOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera) {
    if (OverLayCamera) {
        OverLayCamera->renderPostProcessing = false;
    }
    if (!RenderCamera || !OverLayCamera) {
        return;
    }
    auto& stack = RenderCamera->cameraStack;
    if (std::ranges::find(stack, OverLayCamera) == stack.end()) {
        stack.push_back(OverLayCamera);
    }
}

void Global::RemoveOverlayCamera(const engine::Ref<engine::Camera>& OverLayCamera) {
    if (!RenderCamera) {
        return;
    }
    auto& stack = RenderCamera->cameraStack;
    // A camera that is not in the stack changes nothing. Post-processing stays off on a removed
    // one.
    std::erase(stack, OverLayCamera);
}

void Global::ResetStatics() {
    // Cleared first, so that UseSavedGame below finds no instance and sets releaseJumpLevel to
    // false.
    instance = nullptr;
    BattleScreens::Install(nullptr);
    kit::DamageRules::Reset(); // the battle's rules, installed at battle start
    SettlementProgress::InstallTaskPass(nullptr);
    UseSavedGame(nullptr);
    ClearData();
    PlayerInfo::SetPlayingModeSource(nullptr);
    InitComplete = false;
    OnInitEndEvent = nullptr;
    OnRemoteConfigEvent = nullptr;
    StartUpError.clear();
    OnStartUpFailed = nullptr;
    StartUpNotice.clear();
    OnStartUpNotice = nullptr;
}

} // namespace game
