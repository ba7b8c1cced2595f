#pragma once

#include <string_view>

namespace game {

// Every event name of the bus. A constant holds its own name as text, except
// BATTLE_HitDamageValueEffect, whose event is "BATTLE_HitDamage2DEffect". Each
// name is used with one argument list for the whole run (see the senders).
namespace EventData {

// application
inline constexpr std::string_view APP_MediaSource = "APP_MediaSource";

// battle display
inline constexpr std::string_view BATTLE_CostClip2DEffect = "BATTLE_CostClip2DEffect";
inline constexpr std::string_view BATTLE_GetDamage2DEffect = "BATTLE_GetDamage2DEffect";
inline constexpr std::string_view BATTLE_HitDamageValueEffect = "BATTLE_HitDamage2DEffect";
inline constexpr std::string_view BATTLE_ZombieSkill2DEffect = "BATTLE_ZombieSkill2DEffect";
inline constexpr std::string_view BATTLE_UpdateReviveCountDown = "BATTLE_UpdateReviveCountDown";
inline constexpr std::string_view BATTLE_UpdateZombieCountDown = "BATTLE_UpdateZombieCountDown";
inline constexpr std::string_view BATTLE_UpdateInvincibleCountDown = "BATTLE_UpdateInvincibleCountDown";
inline constexpr std::string_view BATTLE_UpdateLevelModeUI = "BATTLE_UpdateLevelModeUI";
inline constexpr std::string_view BATTLE_UpdatePlayerHealth = "BATTLE_UpdatePlayerHealth";
inline constexpr std::string_view BATTLE_UpdateDamageDir = "BATTLE_UpdateDamageDir";
inline constexpr std::string_view BATTLE_AddKillInfo = "BATTLE_AddKillInfo";
inline constexpr std::string_view BATTLE_AddCostGoldInfo = "BATTLE_AddCostGoldInfo";
inline constexpr std::string_view BATTLE_AddRadioInfo = "BATTLE_AddRadioInfo";
inline constexpr std::string_view BATTLE_PlayerHeadShot = "BATTLE_PlayerHeadShot";

// touch controls
inline constexpr std::string_view INPUT_UpdateAmmo = "INPUT_UpdateAmmo";
inline constexpr std::string_view INPUT_UpdateDropWeaponAble = "INPUT_UpdateDropWeaponAble";
inline constexpr std::string_view INPUT_UpdateSpecialBtnAble = "INPUT_UpdateSpecialBtnAble";
inline constexpr std::string_view INPUT_UpdateSpecialBtnIcon = "INPUT_UpdateSpecialBtnIcon";
inline constexpr std::string_view INPUT_UpdateCancelBtnAble = "INPUT_UpdateCancelBtnAble";
inline constexpr std::string_view INPUT_UpdateAttackBtnIcon = "INPUT_UpdateAttackBtnIcon";
inline constexpr std::string_view INPUT_UpdateAttackBtnAble = "INPUT_UpdateAttackBtnAble";
inline constexpr std::string_view INPUT_UpdateSlotAble = "INPUT_UpdateSlotAble";
inline constexpr std::string_view INPUT_UpdateSlotSelect = "INPUT_UpdateSlotSelect";
inline constexpr std::string_view INPUT_WatcherSwitchNext = "INPUT_WatcherSwitchNext";
inline constexpr std::string_view INPUT_InstallC4 = "INPUT_InstallC4";
inline constexpr std::string_view INPUT_CancelInstallC4 = "INPUT_CancelInstallC4";
inline constexpr std::string_view INPUT_InstallC4End = "INPUT_InstallC4End";

// menu screens
inline constexpr std::string_view MAIN_UpdatePropUI = "MAIN_UpdatePropUI";
inline constexpr std::string_view MAIN_GetGold = "MAIN_GetGold";
inline constexpr std::string_view MAIN_UpdateGold = "MAIN_UpdateGold";
inline constexpr std::string_view MAIN_UpdateFunction = "MAIN_UpdateFunction";
inline constexpr std::string_view MAIN_PlayerLevelUPSuccess = "MAIN_PlayerLevelUPSuccess";
inline constexpr std::string_view MAIN_UpdatePlayerInfo = "MAIN_UpdatePlayerInfo";
inline constexpr std::string_view MAIN_BackMainUI = "MAIN_BackMainUI";
inline constexpr std::string_view MAIN_CharacterBuy = "MAIN_CharacterBuy";
inline constexpr std::string_view MAIN_CharacterUIClose = "MAIN_CharacterUIClose";
inline constexpr std::string_view MAIN_CharacterWeaponUIShow = "MAIN_CharacterWeaponUIShow";
inline constexpr std::string_view MAIN_CharacterUnlockUIShow = "MAIN_CharacterUnlockUIShow";
inline constexpr std::string_view MAIN_CharacterUpdateWeapon = "MAIN_CharacterUpdateWeapon";
inline constexpr std::string_view MAIN_CharacterChangeWeaponEquip = "MAIN_CharacterChangeWeaponEquip";
inline constexpr std::string_view MAIN_CharacterUnlockSuccess = "MAIN_CharacterUnlockSuccess";
// declared; nothing sends or registers it
inline constexpr std::string_view MAIN_UpdatePlayModeOrder = "MAIN_UpdatePlayModeOrder";

// mode rules
inline constexpr std::string_view MODE_CheckGameOver = "MODE_CheckGameOver";
inline constexpr std::string_view MODE_PickupWeapon = "MODE_PickupWeapon";
inline constexpr std::string_view MODE_UpdateBuff = "MODE_UpdateBuff";
inline constexpr std::string_view MODE_SetChangelessGatlingActive = "MODE_SetChangelessGatlingActive";
inline constexpr std::string_view MODE_SetZombieChange = "MODE_SetZombieChange";
inline constexpr std::string_view MODE_PlayerGetBomb = "MODE_PlayerGetBomb";
inline constexpr std::string_view MODE_RemoveTimeBomb = "MODE_RemoveTimeBomb";
inline constexpr std::string_view MODE_InstallTimeBombSuccess = "MODE_InstallTimeBombSuccess";
inline constexpr std::string_view MODE_TimeBombeExplode = "MODE_TimeBombeExplode";
inline constexpr std::string_view MODE_EnterInstallBombArea = "MODE_EnterInstallBombArea";
inline constexpr std::string_view MODE_BombCountDown = "MODE_BombCountDown";
// declared; nothing sends or registers these three
inline constexpr std::string_view MODE_PcikupTimeBomb = "MODE_PcikupTimeBomb";
inline constexpr std::string_view MODE_DropTimeBomb = "MODE_DropTimeBomb";
inline constexpr std::string_view MODE_CancelInstallBomb = "MODE_CancelInstallBomb";

} // namespace EventData

} // namespace game
