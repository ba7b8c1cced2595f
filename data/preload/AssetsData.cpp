/*
 * Gives the game its template catalogue, tracks which asset groups are warm, and runs scene
 * changes. `Init` must supply the catalogue and `BindSources` the scene table and character state
 * before the lookups that use them, which otherwise throw `DataAssetError`. A scene change
 * resolves the scene's name, records the new scene, then hands over to a routine that loads it
 * over several frames. Lookups scan catalogue lists; on a miss, some fall back to the first entry,
 * some return null and some throw.
 */
#include "data/preload/AssetsData.h"

#include "core/framework/pool/PoolManager.h"
#include "core/framework/singletons/Game.h"
#include "data/assets/DataAssetError.h"
#include "data/preload/AssetsWarmUp.h"
#include "data/records/CharacterState.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Log.h"

namespace game {

// Static state shared by all callers: the loading routine writes `CurrentScene` and `IsWorking`
// too, while `Init` and `Reset` put them back to their starting values.
SceneType AssetsData::CurrentScene = SceneType::Splash;
std::map<int32_t, bool> AssetsData::AssetsState;
bool AssetsData::IsWorking = false;
engine::Ref<PreCreatedInfo> AssetsData::Prefabs;

namespace {

// A function-local static is built on first call, so it is ready whatever order static objects are
// initialised in.
engine::Ref<SceneInfo>& Scenes() {
    static engine::Ref<SceneInfo> scenes;
    return scenes;
}

// A plain pointer without ownership: the bound state must outlive its use here, or be unbound
// through `BindSources` or `Reset`.
const CharacterState*& Characters() {
    static const CharacterState* characters = nullptr;
    return characters;
}

const PreCreatedInfo& Catalogue() {
    if (!AssetsData::Prefabs) {
        throw DataAssetError("AssetsData: the template catalogue is not loaded");
    }
    return *AssetsData::Prefabs;
}

// With duplicate keys the earliest entry wins. The result points into the list itself, so it is
// valid only as long as the catalogue that holds the list.
template <class Entry, class Key, class Get>
const Entry* FindFirst(const std::vector<Entry>& list, const Key& key, Get get) {
    for (const Entry& entry : list) {
        if (get(entry) == key) {
            return &entry;
        }
    }
    return nullptr;
}

// The fallback for lookups that must give an entry; an empty list throws, as `front` on an empty
// vector is undefined.
template <class Entry> const Entry& FirstOf(const std::vector<Entry>& list, const char* listName) {
    if (list.empty()) {
        throw DataAssetError(std::string("PreCreatedInfo.") + listName +
                             " is empty: no entry to fall back to");
    }
    return list.front();
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// to the caller's strings or callbacks would dangle after the first suspension.
engine::Routine LoadingScene(std::string name, SceneType previous, float waitTime,
                             std::function<void()> complete, std::function<void(float)> update) {
    AssetsData::IsWorking = true;
    co_await engine::NextFrame();
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name);
    if (!operation) {
        // Nothing was loaded: the scene stays what it was, and the load is not reported done.
        engine::Log::Game(engine::LogLevel::Error, "StartLoadingScene: no scene \"" + name + "\" to load");
        // The caller set `CurrentScene` before the load began, so it is put back here; otherwise a
        // later request for the same scene would count as already done.
        AssetsData::CurrentScene = previous;
        AssetsData::IsWorking = false;
        co_return;
    }
    operation->allowSceneActivation = false;
    // The loop must lift the activation hold itself: while the hold is on, progress stops at 0.9
    // and the operation does not finish.
    while (!operation->isDone()) {
        if (update) {
            update(operation->progress());
        }
        // The engine holds progress at 0.9 while activation is held back.
        if (!operation->allowSceneActivation && operation->progress() >= 0.9f) {
            if (update) {
                update(operation->progress());
            }
            operation->allowSceneActivation = true;
        }
        co_await engine::NextFrame();
    }
    if (waitTime > 0.0f) {
        // The pause keeps the loading screen up while the new scene settles.
        co_await engine::WaitForSeconds(waitTime);
    }
    co_await engine::NextFrame();
    // Cleared before the callback runs, so that `complete` can call `PreLoad` and not have it
    // return early.
    AssetsData::IsWorking = false;
    if (complete) {
        complete();
    }
}

} // namespace

void AssetsData::Init(engine::Ref<PreCreatedInfo> catalogue) {
    Prefabs = std::move(catalogue);
    IsWorking = false;
    CurrentScene = SceneType::Splash;
    AssetsState.clear();
    // The loop includes `SkyscraperMode`, so its value is the last group marked cold. `IsPreLoad`
    // also reads an absent group as cold.
    for (int32_t group = 0; group <= static_cast<int32_t>(PreCreateType::SkyscraperMode); ++group) {
        AssetsState[group] = false;
    }
}

void AssetsData::BindSources(engine::Ref<SceneInfo> scenes, const CharacterState* characters) {
    Scenes() = std::move(scenes);
    Characters() = characters;
}

// Goes further than `Init`: it also drops the scene table and the character state, so both `Init`
// and `BindSources` are needed before further use.
void AssetsData::Reset() {
    Prefabs = nullptr;
    IsWorking = false;
    CurrentScene = SceneType::Splash;
    AssetsState.clear();
    BindSources(nullptr, nullptr);
}

bool AssetsData::IsPreLoad(PreCreateType group) {
    auto found = AssetsState.find(static_cast<int32_t>(group));
    return found != AssetsState.end() && found->second;
}

void AssetsData::SetIsPreLoad(PreCreateType group, bool isWarm) {
    AssetsState[static_cast<int32_t>(group)] = isWarm;
}

void AssetsData::PreLoad(LevelType mode, std::function<void()> complete, bool isWarm) {
    // While `IsWorking` is set, `complete` runs at once and no warm-up is started, so the callback
    // alone does not show that the mode's assets are warm.
    if (IsWorking) {
        if (complete) {
            complete();
        }
        return;
    }
    AssetsWarmUp::StartModeRoutine(mode, std::move(complete), isWarm);
}

void AssetsData::PreLoadCommonUI(std::function<void()> complete, bool isWarm) {
    AssetsWarmUp::StartCommonUIRoutine(std::move(complete), isWarm);
}

void AssetsData::StartLoadingScene(SceneType scene, float waitTime, std::function<void()> complete,
                                   std::function<void(float)> update) {
    // For the scene already current, both callbacks run before this function returns and
    // `waitTime` is ignored; otherwise `complete` comes frames later, from the routine.
    if (scene == CurrentScene) {
        if (update) {
            update(1.0f);
        }
        if (complete) {
            complete();
        }
        return;
    }
    // Looked up before `CurrentScene` changes, because a missing entry throws and must leave the
    // current scene as it was.
    const std::string name = GetSceneName(scene);
    const SceneType previous = CurrentScene;
    CurrentScene = scene;
    Game::Instance()->StartCoroutine(
        LoadingScene(name, previous, waitTime, std::move(complete), std::move(update)));
}

std::string AssetsData::GetSceneName(SceneType scene) {
    // An unbound scene table and a table without this scene end in the same error.
    const SceneItemData* entry = Scenes() ? Scenes()->GetSceneData(scene) : nullptr;
    if (entry == nullptr) {
        throw DataAssetError("SceneInfo has no entry for scene " + EnumName(scene));
    }
    return entry->sceneName;
}

engine::Ref<engine::GameObject> AssetsData::LoadTemplate(const TemplateRef& path) {
    // An empty path gives a null reference without a load, so callers can get null even when the
    // catalogue entry exists.
    if (path.empty()) {
        return {};
    }
    return engine::Resources::Load<engine::GameObject>(path.path);
}

// An unlisted weapon type gets the first weapon of the list; it throws only if the list is empty
// or no catalogue is loaded.
engine::Ref<engine::GameObject> AssetsData::GetAIWeapon(AIWeaponType type) {
    const auto& list = Catalogue().commonAssets.AIWeaponList;
    const PreCreatedAIWeapon* entry =
        FindFirst(list, type, [](const PreCreatedAIWeapon& e) { return e.type; });
    return LoadTemplate(
        (entry != nullptr ? *entry : FirstOf(list, "commonAssets.AIWeaponList")).weaponPrefab);
}

engine::Ref<engine::GameObject> AssetsData::GetPersonAI(AIModelType type) {
    const auto& list = Catalogue().commonAssets.AIModelList;
    const PreCreatedAIModel* entry = FindFirst(list, type, [](const PreCreatedAIModel& e) { return e.type; });
    if (entry == nullptr) {
        throw DataAssetError("PreCreatedInfo.commonAssets.AIModelList has no model " + EnumName(type));
    }
    return LoadTemplate(entry->modelPrefab);
}

engine::Ref<engine::GameObject> AssetsData::GetZombieObject(AIModelType type) {
    const auto& list = Catalogue().zombieAssets.ZombieList;
    const PreCreatedWeapon* entry = FindFirst(list, type, [](const PreCreatedWeapon& e) { return e.type; });
    return LoadTemplate((entry != nullptr ? *entry : FirstOf(list, "zombieAssets.ZombieList")).model);
}

const PreCreatedZombie* AssetsData::GetZombieData(FPSMeleeWeaponType type) {
    return FindFirst(Catalogue().zombieAssets.ZombieArmList, type,
                     [](const PreCreatedZombie& e) { return e.type; });
}

const PreCreateCharacter* AssetsData::GetCharacterData(FactionType side) {
    if (Characters() == nullptr) {
        throw DataAssetError("AssetsData.GetCharacterData: no saved character state is bound");
    }
    const CharacterModeType model = Characters()->GetCharacterModeType(side);
    const auto& list = Catalogue().shooterAssets.Character;
    // Only `None`, meaning no model is chosen for the side, falls back to the first character. A
    // chosen model missing from the list returns null, so callers must check, whereas
    // `GetCharacterDataByModeType` falls back in that case too.
    if (model == CharacterModeType::None) {
        return &FirstOf(list, "shooterAssets.Character");
    }
    return FindFirst(list, model, [](const PreCreateCharacter& e) { return e.type; });
}

const PreCreateCharacter* AssetsData::GetCharacterDataByModeType(CharacterModeType type) {
    const auto& list = Catalogue().shooterAssets.Character;
    const PreCreateCharacter* entry =
        FindFirst(list, type, [](const PreCreateCharacter& e) { return e.type; });
    return entry != nullptr ? entry : &FirstOf(list, "shooterAssets.Character");
}

// Returns a reference into the catalogue, so copy the icon if it must outlast the catalogue.
const SpriteRef& AssetsData::GetLevelFuncIcon(LevelFuncType type) {
    const auto& list = Catalogue().uiAssets.levelFuncDatas;
    const LevelFuncData* entry = FindFirst(list, type, [](const LevelFuncData& e) { return e.funcType; });
    return (entry != nullptr ? *entry : FirstOf(list, "uiAssets.levelFuncDatas")).icon;
}

// Null for a tag without decals; the match is exact, including case.
const PreCreatedDecalObjects* AssetsData::GetDecalEff(const std::string& tag) {
    return FindFirst(Catalogue().commonAssets.DecalList, tag,
                     [](const PreCreatedDecalObjects& e) { return e.tag; });
}

const RadioData* AssetsData::GetRadioData(int32_t radioType) {
    return FindFirst(Catalogue().audioAssets.pvpRadioData, radioType,
                     [](const RadioData& e) { return e.audioType; });
}

const SpriteRef& AssetsData::GetWeaponSpecialFuncIcon(FPSWeaponSpecialType type) {
    const WeaponSpecialIconData* entry = FindFirst(Catalogue().uiAssets.weaponSpecialIconDatas, type,
                                                   [](const WeaponSpecialIconData& e) { return e.type; });
    // Throws rather than showing another special's icon, unlike `GetLevelFuncIcon`, which falls
    // back to the first entry.
    if (entry == nullptr) {
        throw DataAssetError("PreCreatedInfo.uiAssets.weaponSpecialIconDatas has no icon for " +
                             EnumName(type));
    }
    return entry->icon;
}

// Null when the attribute has no icon entry, so the caller decides what to show.
const ProtertyIconData* AssetsData::GetProtertyData(WeaponAttributeType type) {
    return FindFirst(Catalogue().uiAssets.protertyIconDatas, type,
                     [](const ProtertyIconData& e) { return e.type; });
}

} // namespace game
