/*
 * Gives the event bus one shared set of keys, so that senders and listeners meet on the same name
 * and a mistyped identifier fails to compile instead of addressing a list nobody hears. Because
 * the constants are constexpr, each carries its hash and reports IsConstant, and start-up order
 * does not matter when another static initialiser uses one. The void and the returning bus forms
 * share one table, so the first Register of a name fixes its result type and argument list.
 */
#pragma once

#include "core/framework/events/EventName.h"

namespace game {

// Every event name of the bus, hashed at compile time. A constant holds its own name as text, except
// BATTLE_HitDamageValueEffect, whose event is "BATTLE_HitDamage2DEffect". Each
// name is used with one argument list for the whole run (see the senders).
namespace EventData {

// application
inline constexpr EventName APP_MediaSource{"APP_MediaSource"};

// battle display
inline constexpr EventName BATTLE_CostClip2DEffect{"BATTLE_CostClip2DEffect"};
inline constexpr EventName BATTLE_GetDamage2DEffect{"BATTLE_GetDamage2DEffect"};
// Lookup goes by the text, so code that passes a string must give "BATTLE_HitDamage2DEffect". The
// identifier's own spelling would be a different name, and a default-mode send to it returns
// without an error when nothing is registered there.
inline constexpr EventName BATTLE_HitDamageValueEffect{"BATTLE_HitDamage2DEffect"};
inline constexpr EventName BATTLE_ZombieSkill2DEffect{"BATTLE_ZombieSkill2DEffect"};
inline constexpr EventName BATTLE_UpdateReviveCountDown{"BATTLE_UpdateReviveCountDown"};
inline constexpr EventName BATTLE_UpdateZombieCountDown{"BATTLE_UpdateZombieCountDown"};
inline constexpr EventName BATTLE_UpdateInvincibleCountDown{"BATTLE_UpdateInvincibleCountDown"};
inline constexpr EventName BATTLE_UpdateLevelModeUI{"BATTLE_UpdateLevelModeUI"};
inline constexpr EventName BATTLE_UpdatePlayerHealth{"BATTLE_UpdatePlayerHealth"};
inline constexpr EventName BATTLE_UpdateDamageDir{"BATTLE_UpdateDamageDir"};
inline constexpr EventName BATTLE_AddKillInfo{"BATTLE_AddKillInfo"};
inline constexpr EventName BATTLE_AddCostGoldInfo{"BATTLE_AddCostGoldInfo"};
inline constexpr EventName BATTLE_AddRadioInfo{"BATTLE_AddRadioInfo"};
inline constexpr EventName BATTLE_PlayerHeadShot{"BATTLE_PlayerHeadShot"};

// touch controls
inline constexpr EventName INPUT_UpdateAmmo{"INPUT_UpdateAmmo"};
inline constexpr EventName INPUT_UpdateDropWeaponAble{"INPUT_UpdateDropWeaponAble"};
// Argument types must match exactly, with no conversion: a name registered with a bool argument
// and sent with an int raises InvalidCastError before any listener runs.
inline constexpr EventName INPUT_UpdateSpecialBtnAble{"INPUT_UpdateSpecialBtnAble"};
inline constexpr EventName INPUT_UpdateSpecialBtnIcon{"INPUT_UpdateSpecialBtnIcon"};
inline constexpr EventName INPUT_UpdateCancelBtnAble{"INPUT_UpdateCancelBtnAble"};
inline constexpr EventName INPUT_UpdateAttackBtnIcon{"INPUT_UpdateAttackBtnIcon"};
inline constexpr EventName INPUT_UpdateAttackBtnAble{"INPUT_UpdateAttackBtnAble"};
inline constexpr EventName INPUT_UpdateSlotAble{"INPUT_UpdateSlotAble"};
inline constexpr EventName INPUT_UpdateSlotSelect{"INPUT_UpdateSlotSelect"};
inline constexpr EventName INPUT_WatcherSwitchNext{"INPUT_WatcherSwitchNext"};
inline constexpr EventName INPUT_InstallC4{"INPUT_InstallC4"};
inline constexpr EventName INPUT_CancelInstallC4{"INPUT_CancelInstallC4"};
// INPUT_InstallC4 is the start of this text, but the hash covers the whole name, so the two events
// keep separate listener lists.
inline constexpr EventName INPUT_InstallC4End{"INPUT_InstallC4End"};

// menu screens
inline constexpr EventName MAIN_UpdatePropUI{"MAIN_UpdatePropUI"};
inline constexpr EventName MAIN_GetGold{"MAIN_GetGold"};
inline constexpr EventName MAIN_UpdateGold{"MAIN_UpdateGold"};
inline constexpr EventName MAIN_UpdateFunction{"MAIN_UpdateFunction"};
inline constexpr EventName MAIN_PlayerLevelUPSuccess{"MAIN_PlayerLevelUPSuccess"};
inline constexpr EventName MAIN_UpdatePlayerInfo{"MAIN_UpdatePlayerInfo"};
inline constexpr EventName MAIN_BackMainUI{"MAIN_BackMainUI"};
inline constexpr EventName MAIN_CharacterBuy{"MAIN_CharacterBuy"};
// Sends run on the caller's stack. A listener that unregisters itself under the name being sent
// makes that send throw once it returns, and the listeners after it are not called.
inline constexpr EventName MAIN_CharacterUIClose{"MAIN_CharacterUIClose"};
inline constexpr EventName MAIN_CharacterWeaponUIShow{"MAIN_CharacterWeaponUIShow"};
inline constexpr EventName MAIN_CharacterUnlockUIShow{"MAIN_CharacterUnlockUIShow"};
inline constexpr EventName MAIN_CharacterUpdateWeapon{"MAIN_CharacterUpdateWeapon"};
inline constexpr EventName MAIN_CharacterChangeWeaponEquip{"MAIN_CharacterChangeWeaponEquip"};
inline constexpr EventName MAIN_CharacterUnlockSuccess{"MAIN_CharacterUnlockSuccess"};
// declared; nothing sends or registers it
inline constexpr EventName MAIN_UpdatePlayModeOrder{"MAIN_UpdatePlayModeOrder"};

// mode rules
inline constexpr EventName MODE_CheckGameOver{"MODE_CheckGameOver"};
inline constexpr EventName MODE_PickupWeapon{"MODE_PickupWeapon"};
inline constexpr EventName MODE_UpdateBuff{"MODE_UpdateBuff"};
inline constexpr EventName MODE_SetChangelessGatlingActive{"MODE_SetChangelessGatlingActive"};
inline constexpr EventName MODE_SetZombieChange{"MODE_SetZombieChange"};
inline constexpr EventName MODE_PlayerGetBomb{"MODE_PlayerGetBomb"};
inline constexpr EventName MODE_RemoveTimeBomb{"MODE_RemoveTimeBomb"};
inline constexpr EventName MODE_InstallTimeBombSuccess{"MODE_InstallTimeBombSuccess"};
inline constexpr EventName MODE_TimeBombeExplode{"MODE_TimeBombeExplode"};
inline constexpr EventName MODE_EnterInstallBombArea{"MODE_EnterInstallBombArea"};
// A send before the first Register does nothing by default and throws with REQUIRE_LISTENER. Once
// registered, the name keeps its entry even when its last listener leaves, so REQUIRE_LISTENER
// then passes with nobody called.
inline constexpr EventName MODE_BombCountDown{"MODE_BombCountDown"};
// declared; nothing sends or registers these three
inline constexpr EventName MODE_PcikupTimeBomb{"MODE_PcikupTimeBomb"};
inline constexpr EventName MODE_DropTimeBomb{"MODE_DropTimeBomb"};
inline constexpr EventName MODE_CancelInstallBomb{"MODE_CancelInstallBomb"};

} // namespace EventData

} // namespace game
