#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/ResourceRef.h"
#include "data/enums/AIModelType.h"
#include "data/enums/AIWeaponType.h"
#include "data/enums/CharacterModeType.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/LevelFuncType.h"
#include "data/weapons/WeaponRecords.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class ObjectReader;

// The records of the object template catalogue. A `warmCount` is how many pooled instances
// of the record's template(s) to pre-create.

// An object template and how many pooled instances of it to pre-create.
struct PreCreatedObject {
    int32_t warmCount = 1;
    TemplateRef prefab;
};

// One radio call of the battle radio.
struct RadioData {
    std::string des;         // authoring note
    int32_t audioType = 0;   // a RadioType value
    float minDuraion = 0.0f; // seconds
    bool isShowInMap = false;
    bool isShowInBattleMessage = false;
    int32_t messageLanguageID = 0; // text identifier
    std::vector<AudioClipRef> audioClips;
};

// Battle and interface sounds.
struct PreCreatedAudioAssets {
    std::vector<RadioData> pvpRadioData;
    std::vector<AudioClipRef> gameStartClip;
    std::vector<AudioClipRef> gameOverClip;
    std::vector<AudioClipRef> playerDeadClip;
    std::vector<AudioClipRef> playerGetDamgeClip;
    std::vector<AudioClipRef> counterClip;
    std::vector<AudioClipRef> hostageClips;
    std::vector<AudioClipRef> killTargetSpecialClip;
    AudioClipRef zombieReviveClip;
    AudioClipRef headShotAudio;
    AudioClipRef btn;
    AudioClipRef btnTap;
    AudioClipRef btnEquip;
    AudioClipRef UIReward;
    AudioClipRef Star;
    AudioClipRef Score;
    AudioClipRef BombClipAudio;
};

// The icon of a level function.
struct LevelFuncData {
    LevelFuncType funcType = LevelFuncType::None;
    SpriteRef icon;
};

// Screen and widget templates (opened through the screen opener) and interface icons.
struct PreCreatedUIAssets {
    PreCreatedObject globalTipsPrefab;
    PreCreatedObject globalHandPrefab;
    PreCreatedObject globalInterAdPrefab;
    PreCreatedObject globalAdRewardPrefab;
    PreCreatedObject killBattleResPrefab;
    PreCreatedObject killStateUIPrefab;
    PreCreatedObject killInputUIPrefab;
    PreCreatedObject pvpBattleResPrefab;
    PreCreatedObject matchUI;
    PreCreatedObject battleBuffUIPrefab;
    PreCreatedObject skyscraperResPrefab;
    PreCreatedObject cameraFollowUIPrefab;
    PreCreatedObject confirmUIPrefab;
    PreCreatedObject globalUnlockAniPrefab;
    PreCreatedObject pvpSelectPrefab;
    PreCreatedObject signInRewardUI;
    PreCreatedObject appEvaluationUI;
    PreCreatedObject battleSettingUI;
    PreCreatedObject playerInfoUI;
    PreCreatedObject weaponRewardUI;
    PreCreatedObject starRewardUI;
    PreCreatedObject giftPackageUI;
    PreCreatedObject getPropUI;
    PreCreatedObject ItemGetUI;
    PreCreatedObject taskUI;
    PreCreatedObject towerAewardUI;
    PreCreatedObject militaryRankRewardUI;
    PreCreatedObject militaryRankProgressUI;
    PreCreatedObject playerCharacterUI;
    PreCreatedObject characterWeaponUI;
    PreCreatedObject characterUnlockUI;
    PreCreatedObject adConfirmUI;
    PreCreatedObject storeUI;
    PreCreatedObject weaponUpgradeProgressUI;
    PreCreatedObject pvpBattleInfoUI;
    PreCreatedObject killItem;
    PreCreatedObject goldItem;
    PreCreatedObject starItem;
    PreCreatedObject damageUI;
    PreCreatedObject expUI;
    PreCreatedObject costMoneyUI;
    PreCreatedObject iconFlyAni;
    PreCreatedObject starFlyAni;
    SpriteRef goldIcon;
    SpriteRef sinlgeGoldIcon;
    std::vector<LevelFuncData> levelFuncDatas;
    std::vector<WeaponSpecialIconData> weaponSpecialIconDatas;
    std::vector<ProtertyIconData> protertyIconDatas;
};

// The player's character controller template.
struct PreCreatedMemoneyAssets {
    PreCreatedObject PlayerController;
};

// Hit marks of one surface tag.
struct PreCreatedDecalObjects {
    std::string tag; // the surface tag
    int32_t warmCount = 1;
    TemplateRef hitFxPrefab;
    TemplateRef decalFxPrefab;
};

// A showcase model with its placement and light.
struct PreCreatedUIModel {
    TemplateRef prefab;
    engine::Vector3 position;
    engine::Vector3 rotation;
    engine::Vector3 scale;
    engine::Vector3 modelEulerAngles;
    engine::Color modelColor;
    float modelIntensity = 1.0f;
};

// A computer-controlled soldier model.
struct PreCreatedAIModel {
    AIModelType type = AIModelType::None;
    int32_t warmCount = 1;
    TemplateRef modelPrefab;
};

// A weapon of a computer-controlled soldier.
struct PreCreatedAIWeapon {
    AIWeaponType type = AIWeaponType::Random;
    int32_t warmCount = 1;
    TemplateRef weaponPrefab;
};

// Battle objects of every mode.
struct PreCreatedCommonAssets {
    PreCreatedObject FxAddHealth;
    PreCreatedObject MergeRoot; // root of merged level meshes
    std::vector<PreCreatedDecalObjects> DecalList;
    PreCreatedObject WeaponModeLight;
    PreCreatedObject AreaTrans; // area marker
    PreCreatedUIModel UIShowPersonModel;
    PreCreatedObject TPSFollowController; // spectator camera
    PreCreatedObject AIBulletShooter;
    PreCreatedObject AIBulletBom;
    PreCreatedObject AIBulletGrenadeT;
    PreCreatedObject AIBulletGrenadeVB;
    std::vector<PreCreatedAIModel> AIModelList;
    std::vector<PreCreatedAIWeapon> AIWeaponList;
    PreCreatedObject TimeBomb;        // planted
    PreCreatedObject triggerTimeBomb; // dropped
    PreCreatedObject bodyTimeBomb;    // carried
};

// A playable character model.
struct PreCreateCharacter {
    CharacterModeType type = CharacterModeType::None;
    int32_t warmCount = 1;
    TemplateRef armPrefab;          // first-person arms
    TemplateRef radgollPrefab;      // the player's ragdoll
    TemplateRef displayModelPrefab; // menu showcase model
    SpriteRef characterIcon;
    engine::Vector3 position1;
    engine::Vector3 rotation1;
    engine::Vector3 scale1;
    engine::Vector3 position2;
    engine::Vector3 rotation2;
    engine::Vector3 scale2;
    engine::Vector3 modelEulerAngles;
    engine::Color modelColor;
    float modelIntensity = 1.0f;
};

// Objects of the firearm modes.
struct PreCreatedShooterAssets {
    PreCreatedObject BulletGrenade;
    PreCreatedObject BulletRPG;
    PreCreatedObject FxGrenadeBoom;
    PreCreatedObject C4Render; // the bomb on a carrier
    std::vector<PreCreateCharacter> Character;
};

// A weapon that a fallen soldier drops.
struct PreCreatedAIDropWeapon {
    AIWeaponType type = AIWeaponType::Random;
    int32_t warmCount = 1;
    TemplateRef weaponPrefab;
};

// Objects of the team-fight stage.
struct PreCreatedTeamStageAssets {
    PreCreatedObject AIDropWeaponRoot; // holder of a dropped weapon
    std::vector<PreCreatedAIDropWeapon> AIDropWeaponList;
};

// A zombie arm of the player.
struct PreCreatedZombie {
    FPSMeleeWeaponType type = FPSMeleeWeaponType::None;
    int32_t warmCount = 1;
    engine::Vector3 offsetPosition;
    TemplateRef meleeArmPrefab;
    TemplateRef meleeRagdollPrefab;
};

// A computer-controlled zombie.
struct PreCreatedWeapon {
    AIModelType type = AIModelType::None;
    int32_t warmCount = 1;
    TemplateRef model;
};

// Objects of the zombie stage.
struct PreCreatedZombieStageAssets {
    std::vector<PreCreatedZombie> ZombieArmList;
    std::vector<PreCreatedWeapon> ZombieList;
    PreCreatedObject FxZombieDeath;
    PreCreatedObject FxZombieSprint;
    PreCreatedObject FxZombieShield;
};

// The object template catalogue data asset (the first asset loaded at start).
class PreCreatedInfo : public engine::Object {
public:
    static constexpr std::string_view DocumentType = "PreCreatedInfo";
    PreCreatedInfo() : Object("PreCreatedInfo") {}

    PreCreatedAudioAssets audioAssets;
    PreCreatedUIAssets uiAssets;
    PreCreatedMemoneyAssets memoneyAssets;
    PreCreatedCommonAssets commonAssets;
    PreCreatedShooterAssets shooterAssets;
    PreCreatedTeamStageAssets teamAssets;
    PreCreatedZombieStageAssets zombieAssets;
};

void ReadJson(ObjectReader& in, PreCreatedObject& record);
void ReadJson(ObjectReader& in, RadioData& record);
void ReadJson(ObjectReader& in, PreCreatedAudioAssets& record);
void ReadJson(ObjectReader& in, LevelFuncData& record);
void ReadJson(ObjectReader& in, PreCreatedUIAssets& record);
void ReadJson(ObjectReader& in, PreCreatedMemoneyAssets& record);
void ReadJson(ObjectReader& in, PreCreatedDecalObjects& record);
void ReadJson(ObjectReader& in, PreCreatedUIModel& record);
void ReadJson(ObjectReader& in, PreCreatedAIModel& record);
void ReadJson(ObjectReader& in, PreCreatedAIWeapon& record);
void ReadJson(ObjectReader& in, PreCreatedCommonAssets& record);
void ReadJson(ObjectReader& in, PreCreateCharacter& record);
void ReadJson(ObjectReader& in, PreCreatedShooterAssets& record);
void ReadJson(ObjectReader& in, PreCreatedAIDropWeapon& record);
void ReadJson(ObjectReader& in, PreCreatedTeamStageAssets& record);
void ReadJson(ObjectReader& in, PreCreatedZombie& record);
void ReadJson(ObjectReader& in, PreCreatedWeapon& record);
void ReadJson(ObjectReader& in, PreCreatedZombieStageAssets& record);
void ReadJson(ObjectReader& in, PreCreatedInfo& asset);

} // namespace game
