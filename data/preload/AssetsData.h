#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "data/assets/SceneInfo.h"
#include "data/enums/AIModelType.h"
#include "data/enums/AIWeaponType.h"
#include "data/enums/CharacterModeType.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSWeaponSpecialType.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelFuncType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "data/enums/WeaponAttributeType.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace game {

struct CharacterState;

// The object template catalogue and what is done with it: look-ups, the warm-up of a play
// mode's pooled templates before a battle (one template per frame, so the loading screen
// keeps moving) and asynchronous scene loading with progress. Static; its routines run on the
// persistent `Game` host. Main thread only.
class AssetsData {
public:
    // Warm-up groups.
    enum class PreCreateType : int32_t {
        CommonUI = 0,
        CommonBattle = 1,
        CommonShooter = 2,
        MissionMode = 3,
        TeamMode = 4,
        ZombieMode = 5,
        MeleeMode = 6,
        SniperMode = 7,
        EliminationMode = 8,
        SkyscraperMode = 9,
    };

    static SceneType CurrentScene;              // the scene loaded last, or being loaded
    static std::map<int32_t, bool> AssetsState; // group -> warm
    static bool IsWorking;                      // a warm-up step or a scene load is running
    static engine::Ref<PreCreatedInfo> Prefabs;

    // Called once at start after the saved game is loaded.
    static void Init(engine::Ref<PreCreatedInfo> catalogue);
    // Where the scene names and the saved characters come from (the application root's
    // scenes asset and saved game); the boot sets them beside Init.
    static void BindSources(engine::Ref<SceneInfo> scenes, const CharacterState* characters);
    // Back to the state before Init and BindSources (a fresh run, as in tests): no catalogue,
    // no sources, no warm-up groups, nothing working, the splash current.
    static void Reset();

    static bool IsPreLoad(PreCreateType group);
    static void SetIsPreLoad(PreCreateType group, bool isWarm);

    // Warms (or releases) the mode's templates, then calls `complete`; at once when another
    // warm-up or a scene load is running, or the mode has no templates of its own.
    static void PreLoad(LevelType mode, std::function<void()> complete, bool isWarm);
    static void PreLoadCommonUI(std::function<void()> complete, bool isWarm);

    // Loads the scene replacing the loaded ones: progress to `update`, activation let go at
    // 0.9, then (after `waitTime` seconds of game time when above 0) one frame and `complete`.
    // The scene that is already current is not reloaded: update(1) and complete at once.
    static void StartLoadingScene(SceneType scene, float waitTime, std::function<void()> complete,
                                  std::function<void(float)> update);
    // The engine scene of the type (its scene entry must exist: DataAssetError otherwise).
    static std::string GetSceneName(SceneType scene);

    // catalogue look-ups (first match in list order)
    static engine::Ref<engine::GameObject> GetAIWeapon(AIWeaponType type);    // no match: first entry
    static engine::Ref<engine::GameObject> GetPersonAI(AIModelType type);     // entry must exist
    static engine::Ref<engine::GameObject> GetZombieObject(AIModelType type); // no match: first entry
    static const PreCreatedZombie* GetZombieData(FPSMeleeWeaponType type);
    static const PreCreateCharacter* GetCharacterData(FactionType side);
    static const PreCreateCharacter* GetCharacterDataByModeType(CharacterModeType type); // no match: first
    static const SpriteRef& GetLevelFuncIcon(LevelFuncType type);             // no match: first entry
    static const PreCreatedDecalObjects* GetDecalEff(const std::string& tag); // exact, case-sensitive
    static const RadioData* GetRadioData(int32_t radioType);
    static const SpriteRef& GetWeaponSpecialFuncIcon(FPSWeaponSpecialType type); // entry must exist
    static const ProtertyIconData* GetProtertyData(WeaponAttributeType type);

    // The template at a catalogue path, through the engine's resource registry (null and a
    // log line when it is missing; null without a line for an empty path).
    static engine::Ref<engine::GameObject> LoadTemplate(const TemplateRef& path);
};

} // namespace game
