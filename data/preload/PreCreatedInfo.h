/*
 * Declares the plain records of the object template catalogue and the PreCreatedInfo asset that
 * holds them in seven sections. Each record gives a static Fields() that pairs its members with
 * their document names, so generic code can walk the whole tree from PreCreatedInfo::Fields()
 * down. The catalogue is then read through AssetsData::Prefabs: the warm-up takes template paths
 * and counts from it, and the look-ups search its lists by type or tag. A new member needs its
 * declaration and its Fields() entry together, placed where the document has it.
 */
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
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The records of the object template catalogue. A `warmCount` is how many pooled instances
// of the record's template(s) to pre-create.

// An object template and how many pooled instances of it to pre-create.
struct PreCreatedObject {
    // The warm-up hands this number to the pool unchanged, so a 0 in the document reaches the pool
    // as 0. The default of 1 stands when nothing else is written to the record.
    int32_t warmCount = 1;
    // A path, not a loaded object: AssetsData::LoadTemplate resolves it when the template is
    // needed. An empty path gives a null template without a log line, while a path that leads
    // nowhere gives null and a log line.
    TemplateRef prefab;

    // The record's fields in document order.
    static constexpr auto Fields() {
        // Each entry carries its member pointer as a template argument, so the entries have
        // different types and need a std::tuple rather than an array; a reader goes through them
        // at compile time, for example with std::apply. The string is the document's name for the
        // member and is independent of it: renaming the member in C++ does not change the document
        // format as long as the string stays. The other records in this header follow the same
        // pattern.
        return std::tuple{engine::Field<&PreCreatedObject::warmCount>("warmCount"),
                          engine::Field<&PreCreatedObject::prefab>("prefab")};
    }
};

// One radio call of the battle radio.
struct RadioData {
    std::string des;         // authoring note
    // A plain integer, like the int32_t that AssetsData::GetRadioData takes. Look-ups stop at the
    // first match, so a second entry with the same value is not reached.
    int32_t audioType = 0;   // a RadioType value
    // The key in Fields() has this same spelling, so a document has to write minDuraion exactly;
    // changing the string alone would no longer match existing documents.
    float minDuraion = 0.0f; // seconds
    bool isShowInMap = false;
    bool isShowInBattleMessage = false;
    int32_t messageLanguageID = 0; // text identifier
    // One call can have several clips to choose from. The list starts empty, so code that picks
    // one has to test its size first.
    std::vector<AudioClipRef> audioClips;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&RadioData::des>("des"),
                          engine::Field<&RadioData::audioType>("audioType"),
                          engine::Field<&RadioData::minDuraion>("minDuraion"),
                          engine::Field<&RadioData::isShowInMap>("isShowInMap"),
                          engine::Field<&RadioData::isShowInBattleMessage>("isShowInBattleMessage"),
                          engine::Field<&RadioData::messageLanguageID>("messageLanguageID"),
                          engine::Field<&RadioData::audioClips>("audioClips")};
    }
};

// Battle and interface sounds.
struct PreCreatedAudioAssets {
    // The one list of this section whose entries are whole records. GetRadioData returns a plain
    // pointer to a record, so the list must not grow or be reordered while such a pointer is in
    // use.
    std::vector<RadioData> pvpRadioData;
    // The seven clip lists from here to killTargetSpecialClip start empty, and an index into them
    // needs a size check. The nine single references after them exist even when no clip was set.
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

    // The record's fields in document order.
    static constexpr auto Fields() {
        // Some keys start in lower case and some in upper case (btnEquip, UIReward, Star), just as
        // the members do. They are literal text, so the case has to be kept when entries are added
        // or moved.
        return std::tuple{
            engine::Field<&PreCreatedAudioAssets::pvpRadioData>("pvpRadioData"),
            engine::Field<&PreCreatedAudioAssets::gameStartClip>("gameStartClip"),
            engine::Field<&PreCreatedAudioAssets::gameOverClip>("gameOverClip"),
            engine::Field<&PreCreatedAudioAssets::playerDeadClip>("playerDeadClip"),
            engine::Field<&PreCreatedAudioAssets::playerGetDamgeClip>("playerGetDamgeClip"),
            engine::Field<&PreCreatedAudioAssets::counterClip>("counterClip"),
            engine::Field<&PreCreatedAudioAssets::hostageClips>("hostageClips"),
            engine::Field<&PreCreatedAudioAssets::killTargetSpecialClip>("killTargetSpecialClip"),
            engine::Field<&PreCreatedAudioAssets::zombieReviveClip>("zombieReviveClip"),
            engine::Field<&PreCreatedAudioAssets::headShotAudio>("headShotAudio"),
            engine::Field<&PreCreatedAudioAssets::btn>("btn"),
            engine::Field<&PreCreatedAudioAssets::btnTap>("btnTap"),
            engine::Field<&PreCreatedAudioAssets::btnEquip>("btnEquip"),
            engine::Field<&PreCreatedAudioAssets::UIReward>("UIReward"),
            engine::Field<&PreCreatedAudioAssets::Star>("Star"),
            engine::Field<&PreCreatedAudioAssets::Score>("Score"),
            engine::Field<&PreCreatedAudioAssets::BombClipAudio>("BombClipAudio")};
    }
};

// The icon of a level function.
struct LevelFuncData {
    // GetLevelFuncIcon takes the first entry with the wanted type and falls back to the first
    // entry of the list. The entry placed first therefore doubles as the general icon: with
    // entries for two types, a request for a third gets the icon of the first.
    LevelFuncType funcType = LevelFuncType::None;
    SpriteRef icon;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelFuncData::funcType>("funcType"),
                          engine::Field<&LevelFuncData::icon>("icon")};
    }
};

// Screen and widget templates (opened through the screen opener) and interface icons.
struct PreCreatedUIAssets {
    // The four global screens from here to globalAdRewardPrefab, together with confirmUIPrefab,
    // pvpBattleResPrefab and pvpSelectPrefab, are the seven screens of the CommonUI warm-up group.
    PreCreatedObject globalTipsPrefab;
    PreCreatedObject globalHandPrefab;
    PreCreatedObject globalInterAdPrefab;
    PreCreatedObject globalAdRewardPrefab;
    // This template and the next two are warmed with the common battle group instead of the common
    // screens, so a mode's warm-up has to run before they are in the pool ahead of use.
    PreCreatedObject killBattleResPrefab;
    PreCreatedObject killStateUIPrefab;
    PreCreatedObject killInputUIPrefab;
    PreCreatedObject pvpBattleResPrefab;
    // This and the next three templates carry a warmCount like any PreCreatedObject, but the
    // warm-up lists do not include them, so changing that count does not alter the warm-up.
    PreCreatedObject matchUI;
    PreCreatedObject battleBuffUIPrefab;
    PreCreatedObject skyscraperResPrefab;
    PreCreatedObject cameraFollowUIPrefab;
    PreCreatedObject confirmUIPrefab;
    PreCreatedObject globalUnlockAniPrefab;
    PreCreatedObject pvpSelectPrefab;
    // From here to pvpBattleInfoUI the screens are outside the warm-up groups. Adding one to a
    // group means adding it to the item list in AssetsWarmUp.cpp; its count here is not enough.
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
    // Belongs to two groups: it is the last step of the common screens and the first item of the
    // common battle group. With a warmCount of 5, the pool is asked for 5 by each group when both
    // are warmed.
    PreCreatedObject killItem;
    PreCreatedObject goldItem;
    PreCreatedObject starItem;
    // Warmed with the common battle group, as is costMoneyUI; expUI between them is not.
    PreCreatedObject damageUI;
    PreCreatedObject expUI;
    PreCreatedObject costMoneyUI;
    PreCreatedObject iconFlyAni;
    PreCreatedObject starFlyAni;
    SpriteRef goldIcon;
    SpriteRef sinlgeGoldIcon;
    // Order matters in this list, since its first entry is the fallback. An empty list leaves the
    // look-up nothing to fall back on.
    std::vector<LevelFuncData> levelFuncDatas;
    // GetWeaponSpecialFuncIcon has no fallback entry, so each special type that is asked for needs
    // its own record.
    std::vector<WeaponSpecialIconData> weaponSpecialIconDatas;
    // GetProtertyData returns a pointer to the whole record rather than just its icon, so the
    // record has to stay in place while the caller uses it.
    std::vector<ProtertyIconData> protertyIconDatas;

    // The record's fields in document order.
    static constexpr auto Fields() {
        // Forty-eight entries for forty-eight members: 43 templates, two icons and three lists.
        // The compiler does not notice a member that is left out; whatever walks the tuple would
        // simply pass it by, so compare the counts after a change.
        return std::tuple{
            engine::Field<&PreCreatedUIAssets::globalTipsPrefab>("globalTipsPrefab"),
            engine::Field<&PreCreatedUIAssets::globalHandPrefab>("globalHandPrefab"),
            engine::Field<&PreCreatedUIAssets::globalInterAdPrefab>("globalInterAdPrefab"),
            engine::Field<&PreCreatedUIAssets::globalAdRewardPrefab>("globalAdRewardPrefab"),
            engine::Field<&PreCreatedUIAssets::killBattleResPrefab>("killBattleResPrefab"),
            engine::Field<&PreCreatedUIAssets::killStateUIPrefab>("killStateUIPrefab"),
            engine::Field<&PreCreatedUIAssets::killInputUIPrefab>("killInputUIPrefab"),
            engine::Field<&PreCreatedUIAssets::pvpBattleResPrefab>("pvpBattleResPrefab"),
            engine::Field<&PreCreatedUIAssets::matchUI>("matchUI"),
            engine::Field<&PreCreatedUIAssets::battleBuffUIPrefab>("battleBuffUIPrefab"),
            engine::Field<&PreCreatedUIAssets::skyscraperResPrefab>("skyscraperResPrefab"),
            engine::Field<&PreCreatedUIAssets::cameraFollowUIPrefab>("cameraFollowUIPrefab"),
            engine::Field<&PreCreatedUIAssets::confirmUIPrefab>("confirmUIPrefab"),
            engine::Field<&PreCreatedUIAssets::globalUnlockAniPrefab>("globalUnlockAniPrefab"),
            engine::Field<&PreCreatedUIAssets::pvpSelectPrefab>("pvpSelectPrefab"),
            engine::Field<&PreCreatedUIAssets::signInRewardUI>("signInRewardUI"),
            engine::Field<&PreCreatedUIAssets::appEvaluationUI>("appEvaluationUI"),
            engine::Field<&PreCreatedUIAssets::battleSettingUI>("battleSettingUI"),
            engine::Field<&PreCreatedUIAssets::playerInfoUI>("playerInfoUI"),
            engine::Field<&PreCreatedUIAssets::weaponRewardUI>("weaponRewardUI"),
            engine::Field<&PreCreatedUIAssets::starRewardUI>("starRewardUI"),
            engine::Field<&PreCreatedUIAssets::giftPackageUI>("giftPackageUI"),
            engine::Field<&PreCreatedUIAssets::getPropUI>("getPropUI"),
            engine::Field<&PreCreatedUIAssets::ItemGetUI>("ItemGetUI"),
            engine::Field<&PreCreatedUIAssets::taskUI>("taskUI"),
            engine::Field<&PreCreatedUIAssets::towerAewardUI>("towerAewardUI"),
            engine::Field<&PreCreatedUIAssets::militaryRankRewardUI>("militaryRankRewardUI"),
            engine::Field<&PreCreatedUIAssets::militaryRankProgressUI>("militaryRankProgressUI"),
            engine::Field<&PreCreatedUIAssets::playerCharacterUI>("playerCharacterUI"),
            engine::Field<&PreCreatedUIAssets::characterWeaponUI>("characterWeaponUI"),
            engine::Field<&PreCreatedUIAssets::characterUnlockUI>("characterUnlockUI"),
            engine::Field<&PreCreatedUIAssets::adConfirmUI>("adConfirmUI"),
            engine::Field<&PreCreatedUIAssets::storeUI>("storeUI"),
            engine::Field<&PreCreatedUIAssets::weaponUpgradeProgressUI>("weaponUpgradeProgressUI"),
            engine::Field<&PreCreatedUIAssets::pvpBattleInfoUI>("pvpBattleInfoUI"),
            engine::Field<&PreCreatedUIAssets::killItem>("killItem"),
            engine::Field<&PreCreatedUIAssets::goldItem>("goldItem"),
            engine::Field<&PreCreatedUIAssets::starItem>("starItem"),
            engine::Field<&PreCreatedUIAssets::damageUI>("damageUI"),
            engine::Field<&PreCreatedUIAssets::expUI>("expUI"),
            engine::Field<&PreCreatedUIAssets::costMoneyUI>("costMoneyUI"),
            engine::Field<&PreCreatedUIAssets::iconFlyAni>("iconFlyAni"),
            engine::Field<&PreCreatedUIAssets::starFlyAni>("starFlyAni"),
            engine::Field<&PreCreatedUIAssets::goldIcon>("goldIcon"),
            engine::Field<&PreCreatedUIAssets::sinlgeGoldIcon>("sinlgeGoldIcon"),
            engine::Field<&PreCreatedUIAssets::levelFuncDatas>("levelFuncDatas"),
            engine::Field<&PreCreatedUIAssets::weaponSpecialIconDatas>("weaponSpecialIconDatas"),
            engine::Field<&PreCreatedUIAssets::protertyIconDatas>("protertyIconDatas")};
    }
};

// The player's character controller template.
struct PreCreatedMemoneyAssets {
    // Outside the warm-up lists, so its warmCount is not read there. The one-member section still
    // adds a level to the document: memoneyAssets, then PlayerController.
    PreCreatedObject PlayerController;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedMemoneyAssets::PlayerController>("PlayerController")};
    }
};

// Hit marks of one surface tag.
struct PreCreatedDecalObjects {
    // GetDecalEff compares the tag exactly and with case, so "Metal" and "metal" are two different
    // surfaces. The first match wins when a tag appears twice.
    std::string tag; // the surface tag
    // Applies to each of the two templates below. A count of 3 asks the pool for three hit effects
    // and three decals, in two separate warm-up steps.
    int32_t warmCount = 1;
    TemplateRef hitFxPrefab;
    TemplateRef decalFxPrefab;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedDecalObjects::tag>("tag"),
                          engine::Field<&PreCreatedDecalObjects::warmCount>("warmCount"),
                          engine::Field<&PreCreatedDecalObjects::hitFxPrefab>("hitFxPrefab"),
                          engine::Field<&PreCreatedDecalObjects::decalFxPrefab>("decalFxPrefab")};
    }
};

// A showcase model with its placement and light.
struct PreCreatedUIModel {
    // This record has no warmCount beside its template, so the catalogue gives no number to pool
    // for a showcase model.
    TemplateRef prefab;
    // The vectors and the colour have no initialiser here and start as their own types construct
    // them; only modelIntensity gets an explicit start value of 1.
    engine::Vector3 position;
    engine::Vector3 rotation;
    engine::Vector3 scale;
    engine::Vector3 modelEulerAngles;
    engine::Color modelColor;
    float modelIntensity = 1.0f;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedUIModel::prefab>("prefab"),
                          engine::Field<&PreCreatedUIModel::position>("position"),
                          engine::Field<&PreCreatedUIModel::rotation>("rotation"),
                          engine::Field<&PreCreatedUIModel::scale>("scale"),
                          engine::Field<&PreCreatedUIModel::modelEulerAngles>("modelEulerAngles"),
                          engine::Field<&PreCreatedUIModel::modelColor>("modelColor"),
                          engine::Field<&PreCreatedUIModel::modelIntensity>("modelIntensity")};
    }
};

// A computer-controlled soldier model.
struct PreCreatedAIModel {
    // Soldiers and zombies share this enum but sit in separate lists with separate look-ups.
    // GetPersonAI has no fallback, so each soldier type that can be asked for needs a record in
    // AIModelList.
    AIModelType type = AIModelType::None;
    int32_t warmCount = 2; // a soldier's model and gun: two made ahead
    TemplateRef modelPrefab;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedAIModel::type>("type"),
                          engine::Field<&PreCreatedAIModel::warmCount>("warmCount"),
                          engine::Field<&PreCreatedAIModel::modelPrefab>("modelPrefab")};
    }
};

// A weapon of a computer-controlled soldier.
struct PreCreatedAIWeapon {
    // An entry that sets no type stays under Random. GetAIWeapon falls back to the first entry
    // when no type matches, so the order of the list matters.
    AIWeaponType type = AIWeaponType::Random;
    int32_t warmCount = 2; // a soldier's model and gun: two made ahead
    TemplateRef weaponPrefab;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedAIWeapon::type>("type"),
                          engine::Field<&PreCreatedAIWeapon::warmCount>("warmCount"),
                          engine::Field<&PreCreatedAIWeapon::weaponPrefab>("weaponPrefab")};
    }
};

// Battle objects of every mode.
struct PreCreatedCommonAssets {
    PreCreatedObject FxAddHealth;
    PreCreatedObject MergeRoot; // root of merged level meshes
    // Each entry adds two steps to the common battle warm-up, so six surfaces lengthen it by
    // twelve frames.
    std::vector<PreCreatedDecalObjects> DecalList;
    PreCreatedObject WeaponModeLight;
    PreCreatedObject AreaTrans; // area marker
    // Held by value and with its own placement, so there is exactly one of these, and a reader
    // finds it without a search.
    PreCreatedUIModel UIShowPersonModel;
    PreCreatedObject TPSFollowController; // spectator camera
    // The controller is not in a warm-up list, unlike AIBulletShooter, AIBulletGrenadeT and
    // AIBulletGrenadeVB below it, which the common battle group warms.
    PreCreatedObject AIBulletShooter;
    PreCreatedObject AIBulletBom;
    PreCreatedObject AIBulletGrenadeT;
    PreCreatedObject AIBulletGrenadeVB;
    // One warm-up step per entry, and the same holds for AIWeaponList. Four models at the default
    // count of two make four frames and a request for eight instances.
    std::vector<PreCreatedAIModel> AIModelList;
    std::vector<PreCreatedAIWeapon> AIWeaponList;
    // The three bomb templates are outside the warm-up lists, so their counts are not read there.
    PreCreatedObject TimeBomb;        // planted
    PreCreatedObject triggerTimeBomb; // dropped
    PreCreatedObject bodyTimeBomb;    // carried

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedCommonAssets::FxAddHealth>("FxAddHealth"),
                          engine::Field<&PreCreatedCommonAssets::MergeRoot>("MergeRoot"),
                          engine::Field<&PreCreatedCommonAssets::DecalList>("DecalList"),
                          engine::Field<&PreCreatedCommonAssets::WeaponModeLight>("WeaponModeLight"),
                          engine::Field<&PreCreatedCommonAssets::AreaTrans>("AreaTrans"),
                          engine::Field<&PreCreatedCommonAssets::UIShowPersonModel>("UIShowPersonModel"),
                          engine::Field<&PreCreatedCommonAssets::TPSFollowController>("TPSFollowController"),
                          engine::Field<&PreCreatedCommonAssets::AIBulletShooter>("AIBulletShooter"),
                          engine::Field<&PreCreatedCommonAssets::AIBulletBom>("AIBulletBom"),
                          engine::Field<&PreCreatedCommonAssets::AIBulletGrenadeT>("AIBulletGrenadeT"),
                          engine::Field<&PreCreatedCommonAssets::AIBulletGrenadeVB>("AIBulletGrenadeVB"),
                          engine::Field<&PreCreatedCommonAssets::AIModelList>("AIModelList"),
                          engine::Field<&PreCreatedCommonAssets::AIWeaponList>("AIWeaponList"),
                          engine::Field<&PreCreatedCommonAssets::TimeBomb>("TimeBomb"),
                          engine::Field<&PreCreatedCommonAssets::triggerTimeBomb>("triggerTimeBomb"),
                          engine::Field<&PreCreatedCommonAssets::bodyTimeBomb>("bodyTimeBomb")};
    }
};

// A playable character model.
struct PreCreateCharacter {
    // GetCharacterDataByModeType returns the first entry when no type matches, so the first
    // character in the list also acts as the default one.
    CharacterModeType type = CharacterModeType::None;
    // Counts the arms and the ragdoll separately: 2 asks for two of each. The showcase model is
    // not warmed, whatever this number says.
    int32_t warmCount = 1;
    TemplateRef armPrefab;          // first-person arms
    TemplateRef radgollPrefab;      // the player's ragdoll
    TemplateRef displayModelPrefab; // menu showcase model
    SpriteRef characterIcon;
    // The record holds two full sets of position, rotation and scale. The angles, colour and
    // intensity after them exist once, so they cannot differ between the two sets.
    engine::Vector3 position1;
    engine::Vector3 rotation1;
    engine::Vector3 scale1;
    engine::Vector3 position2;
    engine::Vector3 rotation2;
    engine::Vector3 scale2;
    engine::Vector3 modelEulerAngles;
    engine::Color modelColor;
    float modelIntensity = 1.0f;

    // The record's fields in document order.
    static constexpr auto Fields() {
        // Nothing checks that a member pointer and its string agree. With seven Vector3 members in
        // this record, a swapped pair would still compile and would exchange the two values
        // without any message.
        return std::tuple{engine::Field<&PreCreateCharacter::type>("type"),
                          engine::Field<&PreCreateCharacter::warmCount>("warmCount"),
                          engine::Field<&PreCreateCharacter::armPrefab>("armPrefab"),
                          engine::Field<&PreCreateCharacter::radgollPrefab>("radgollPrefab"),
                          engine::Field<&PreCreateCharacter::displayModelPrefab>("displayModelPrefab"),
                          engine::Field<&PreCreateCharacter::characterIcon>("characterIcon"),
                          engine::Field<&PreCreateCharacter::position1>("position1"),
                          engine::Field<&PreCreateCharacter::rotation1>("rotation1"),
                          engine::Field<&PreCreateCharacter::scale1>("scale1"),
                          engine::Field<&PreCreateCharacter::position2>("position2"),
                          engine::Field<&PreCreateCharacter::rotation2>("rotation2"),
                          engine::Field<&PreCreateCharacter::scale2>("scale2"),
                          engine::Field<&PreCreateCharacter::modelEulerAngles>("modelEulerAngles"),
                          engine::Field<&PreCreateCharacter::modelColor>("modelColor"),
                          engine::Field<&PreCreateCharacter::modelIntensity>("modelIntensity")};
    }
};

// Objects of the firearm modes.
struct PreCreatedShooterAssets {
    // The two projectiles and FxGrenadeBoom belong to the common shooter group, which every mode
    // with a warm-up uses except PVPMelee.
    PreCreatedObject BulletGrenade;
    PreCreatedObject BulletRPG;
    PreCreatedObject FxGrenadeBoom;
    PreCreatedObject C4Render; // the bomb on a carrier
    // Each character adds two steps to the three fixed ones of the shooter group: two characters
    // make 3 + 4 = 7.
    std::vector<PreCreateCharacter> Character;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedShooterAssets::BulletGrenade>("BulletGrenade"),
                          engine::Field<&PreCreatedShooterAssets::BulletRPG>("BulletRPG"),
                          engine::Field<&PreCreatedShooterAssets::FxGrenadeBoom>("FxGrenadeBoom"),
                          engine::Field<&PreCreatedShooterAssets::C4Render>("C4Render"),
                          engine::Field<&PreCreatedShooterAssets::Character>("Character")};
    }
};

// A weapon that a fallen soldier drops.
struct PreCreatedAIDropWeapon {
    // The same enum as in PreCreatedAIWeapon, but a separate record with its own template and a
    // default count of 1 instead of 2. A new weapon type may therefore need an entry in both
    // lists.
    AIWeaponType type = AIWeaponType::Random;
    int32_t warmCount = 1;
    TemplateRef weaponPrefab;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedAIDropWeapon::type>("type"),
                          engine::Field<&PreCreatedAIDropWeapon::warmCount>("warmCount"),
                          engine::Field<&PreCreatedAIDropWeapon::weaponPrefab>("weaponPrefab")};
    }
};

// Objects of the team-fight stage.
struct PreCreatedTeamStageAssets {
    // Holders and weapons are warmed as separate templates, so this count is independent of the
    // counts in the list below.
    PreCreatedObject AIDropWeaponRoot; // holder of a dropped weapon
    // Read by the warm-up for PVPTeam alone; the other modes do not make these weapons ahead. An
    // empty list leaves just the holder to warm.
    std::vector<PreCreatedAIDropWeapon> AIDropWeaponList;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedTeamStageAssets::AIDropWeaponRoot>("AIDropWeaponRoot"),
                          engine::Field<&PreCreatedTeamStageAssets::AIDropWeaponList>("AIDropWeaponList")};
    }
};

// A zombie arm of the player.
struct PreCreatedZombie {
    // GetZombieData searches by the melee weapon type, not by an AIModelType as for the zombies in
    // ZombieList.
    FPSMeleeWeaponType type = FPSMeleeWeaponType::None;
    // Counts meleeRagdollPrefab alone, as the arms template is left out of the warm-up.
    int32_t warmCount = 1;
    engine::Vector3 offsetPosition;
    TemplateRef meleeArmPrefab;
    TemplateRef meleeRagdollPrefab;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedZombie::type>("type"),
                          engine::Field<&PreCreatedZombie::warmCount>("warmCount"),
                          engine::Field<&PreCreatedZombie::offsetPosition>("offsetPosition"),
                          engine::Field<&PreCreatedZombie::meleeArmPrefab>("meleeArmPrefab"),
                          engine::Field<&PreCreatedZombie::meleeRagdollPrefab>("meleeRagdollPrefab")};
    }
};

// A computer-controlled zombie.
struct PreCreatedWeapon {
    // GetZombieObject returns the first entry when no type matches, so ZombieList needs at least
    // one record, and its first one serves as the default zombie.
    AIModelType type = AIModelType::None;
    int32_t warmCount = 1;
    TemplateRef model;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PreCreatedWeapon::type>("type"),
                          engine::Field<&PreCreatedWeapon::warmCount>("warmCount"),
                          engine::Field<&PreCreatedWeapon::model>("model")};
    }
};

// Objects of the zombie stage.
struct PreCreatedZombieStageAssets {
    // The warm-up takes the three effects first, then a ragdoll per arm, then the bodies: 2 arms
    // and 5 bodies make 3 + 2 + 5 = 10 steps, on top of the battle and shooter groups.
    std::vector<PreCreatedZombie> ZombieArmList;
    std::vector<PreCreatedWeapon> ZombieList;
    PreCreatedObject FxZombieDeath;
    PreCreatedObject FxZombieSprint;
    PreCreatedObject FxZombieShield;

    // The record's fields in document order.
    static constexpr auto Fields() {
        // The lists come before the effects here because this is the document's order; the warm-up
        // order is set separately in ZombieItems.
        return std::tuple{engine::Field<&PreCreatedZombieStageAssets::ZombieArmList>("ZombieArmList"),
                          engine::Field<&PreCreatedZombieStageAssets::ZombieList>("ZombieList"),
                          engine::Field<&PreCreatedZombieStageAssets::FxZombieDeath>("FxZombieDeath"),
                          engine::Field<&PreCreatedZombieStageAssets::FxZombieSprint>("FxZombieSprint"),
                          engine::Field<&PreCreatedZombieStageAssets::FxZombieShield>("FxZombieShield")};
    }
};

// The object template catalogue data asset (the first asset loaded at start).
class PreCreatedInfo : public engine::Object {
public:
    // Views a string literal, so it stays valid for the whole run. The constructor below repeats
    // the text for its base class, and a change has to be made in both places.
    static constexpr std::string_view DocumentType = "PreCreatedInfo";
    PreCreatedInfo() : Object("PreCreatedInfo") {}

    // The sections are held by value and live exactly as long as the asset. Pointers and
    // references to records inside them become invalid when the asset is destroyed, so whoever
    // keeps one must also keep a Ref to the catalogue.
    PreCreatedAudioAssets audioAssets;
    PreCreatedUIAssets uiAssets;
    PreCreatedMemoneyAssets memoneyAssets;
    PreCreatedCommonAssets commonAssets;
    PreCreatedShooterAssets shooterAssets;
    PreCreatedTeamStageAssets teamAssets;
    PreCreatedZombieStageAssets zombieAssets;

    // The record's fields in document order.
    static constexpr auto Fields() {
        // The root of the nested description: each section type has its own Fields(), so a walker
        // can descend from here to single values. The keys follow the member names and not the
        // type names: teamAssets leads to a PreCreatedTeamStageAssets.
        return std::tuple{engine::Field<&PreCreatedInfo::audioAssets>("audioAssets"),
                          engine::Field<&PreCreatedInfo::uiAssets>("uiAssets"),
                          engine::Field<&PreCreatedInfo::memoneyAssets>("memoneyAssets"),
                          engine::Field<&PreCreatedInfo::commonAssets>("commonAssets"),
                          engine::Field<&PreCreatedInfo::shooterAssets>("shooterAssets"),
                          engine::Field<&PreCreatedInfo::teamAssets>("teamAssets"),
                          engine::Field<&PreCreatedInfo::zombieAssets>("zombieAssets")};
    }
};

} // namespace game
