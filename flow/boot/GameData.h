#pragma once

#include "data/enums/CountryType.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/PlayerIconType.h"
#include "data/global/GlobalData.h"
#include "data/wallet/RewardGoldAmounts.h"
#include "weapons/state/WeaponSlotDefaults.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The game's fixed constants and the defaults of a new saved game. The fields in the first
// group are (re)set by `InitData` during boot; the second group is fixed from the start.
// Operations that read the saved game read `Global::localData` (the saved current level).
class GameData {
public:
    // set by InitData
    static inline bool IsControlGrounp = false;
    static inline int32_t AutoGuidePlayLevelMax = 3;
    static inline int32_t ShowBannerAdLevel = 2;
    static inline int32_t ShowInterstitialAdLevel = 2;
    static inline std::vector<int32_t> ShowRateAppLevel = {20, 50, 100, 200, 300, 400, 500, 590};
    static inline int32_t ShowMilitaryRankProgressLevel = 5;
    static inline int32_t NewPlayerLevel = 10;
    static inline float LoadSceneWaitTime = 1.0f; // seconds
    static inline int32_t DefaultPlayerID = 1'000'000;
    static inline int32_t DefaultLevel = 1;
    static inline int32_t DefaultFloor = 1;
    static inline int32_t DefaultPlayerGold = 0;
    static inline int32_t DefaultKillCount = 0;
    static inline std::string DefaultPlayerName = "Player";
    static inline float DefaultMusicVolume = 1.0f;
    static inline float DefaultRotateSpeed = 16.0f;
    static inline float DefaultSniperSpeed = 10.0f;
    static inline float DefaultFireRotateSpeed = 70.0f;
    static inline bool DefaultAutoLock = true;
    static inline bool DefaultAutoFire = false;
    static inline CountryType DefaultPlayerCountry = CountryType::UN;

    // fixed from the start
    static constexpr PlayerIconType DefaultPlayerIcon = PlayerIconType::Icon1;
    static constexpr FPSShooterWeaponType DefaultShotWeapon = WeaponSlotDefaults::DefaultShotWeapon;
    static constexpr FPSShooterWeaponType DefaultShotgunWeapon = WeaponSlotDefaults::DefaultShotgunWeapon;
    static constexpr FPSShooterWeaponType DefaultSniperWeapon = WeaponSlotDefaults::DefaultSniperWeapon;
    static constexpr FPSMeleeWeaponType DefaultMeleeWeapon = WeaponSlotDefaults::DefaultMeleeWeapon;
    static constexpr FPSMeleeWeaponType DefaultZombieWeapon = WeaponSlotDefaults::DefaultZombieWeapon;
    static constexpr FPSWeaponEquipState DefaultSelectWeapon = WeaponSlotDefaults::DefaultSelectWeapon;
    static constexpr FactionType DefaultFaction = FactionType::VB;
    static constexpr int32_t WatchAdGetGoldValue = RewardGoldAmounts::WatchAdGetGoldValue;
    static constexpr int32_t MultipleRewardGoldCount = RewardGoldAmounts::MultipleRewardGoldCount;
    static constexpr int32_t SignInRewardMax = 7;
    static constexpr const char* DebugLevelData = GlobalData::DebugLevelData;

    // Sets the first group: the control-group flag from the picked A/B group, the country from
    // the device language, the rest to their fixed values. Boot calls it after ABTesting::Init.
    static void InitData();

    // A campaign level the game still guides the player through (saved level <= 3).
    static bool IsGuideLevel(LevelType mode);
    // The saved current level is one of ShowRateAppLevel.
    static bool IsShowRateApp();
    // The object tag of a side's characters.
    static std::string GetAIFactionTag(FactionType faction);
};

} // namespace game
