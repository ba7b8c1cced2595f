/*
 * Compares the text of event-name constants with a table of expected literals, then makes sure
 * that no text turns up twice in that table. Both checks are non-fatal expectations, so one run
 * reports each row that is wrong instead of stopping at the first. Only constants with a row are
 * covered: a new one needs its own line here, and a changed text has to be changed on both sides.
 */
#include "core/framework/events/EventData.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

namespace game {
namespace {

// Event names are matched by exact text between senders and listeners, so each
// constant's text is checked against the name the game uses.
TEST(EventDataNames, EachConstantHoldsItsEventsExactName) {
    // The left side is the constant under test, the right side the literal it must equal. An
    // identifier and its text need not agree: BATTLE_HitDamageValueEffect holds
    // "BATTLE_HitDamage2DEffect", so a text cannot be derived from the constant's name. Spelling
    // is compared as it stands, because a sender and a listener that differ by one letter would
    // use two separate events.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {EventData::APP_MediaSource, "APP_MediaSource"},
        {EventData::BATTLE_CostClip2DEffect, "BATTLE_CostClip2DEffect"},
        {EventData::BATTLE_GetDamage2DEffect, "BATTLE_GetDamage2DEffect"},
        {EventData::BATTLE_HitDamageValueEffect, "BATTLE_HitDamage2DEffect"},
        {EventData::BATTLE_ZombieSkill2DEffect, "BATTLE_ZombieSkill2DEffect"},
        {EventData::BATTLE_UpdateReviveCountDown, "BATTLE_UpdateReviveCountDown"},
        {EventData::BATTLE_UpdateZombieCountDown, "BATTLE_UpdateZombieCountDown"},
        {EventData::BATTLE_UpdateInvincibleCountDown, "BATTLE_UpdateInvincibleCountDown"},
        {EventData::BATTLE_UpdateLevelModeUI, "BATTLE_UpdateLevelModeUI"},
        {EventData::BATTLE_UpdatePlayerHealth, "BATTLE_UpdatePlayerHealth"},
        {EventData::BATTLE_UpdateDamageDir, "BATTLE_UpdateDamageDir"},
        {EventData::BATTLE_AddKillInfo, "BATTLE_AddKillInfo"},
        {EventData::BATTLE_AddCostGoldInfo, "BATTLE_AddCostGoldInfo"},
        {EventData::BATTLE_AddRadioInfo, "BATTLE_AddRadioInfo"},
        {EventData::BATTLE_PlayerHeadShot, "BATTLE_PlayerHeadShot"},
        {EventData::INPUT_UpdateAmmo, "INPUT_UpdateAmmo"},
        {EventData::INPUT_UpdateDropWeaponAble, "INPUT_UpdateDropWeaponAble"},
        {EventData::INPUT_UpdateSpecialBtnAble, "INPUT_UpdateSpecialBtnAble"},
        {EventData::INPUT_UpdateSpecialBtnIcon, "INPUT_UpdateSpecialBtnIcon"},
        {EventData::INPUT_UpdateCancelBtnAble, "INPUT_UpdateCancelBtnAble"},
        {EventData::INPUT_UpdateAttackBtnIcon, "INPUT_UpdateAttackBtnIcon"},
        {EventData::INPUT_UpdateAttackBtnAble, "INPUT_UpdateAttackBtnAble"},
        {EventData::INPUT_UpdateSlotAble, "INPUT_UpdateSlotAble"},
        {EventData::INPUT_UpdateSlotSelect, "INPUT_UpdateSlotSelect"},
        {EventData::INPUT_WatcherSwitchNext, "INPUT_WatcherSwitchNext"},
        {EventData::INPUT_InstallC4, "INPUT_InstallC4"},
        {EventData::INPUT_CancelInstallC4, "INPUT_CancelInstallC4"},
        {EventData::INPUT_InstallC4End, "INPUT_InstallC4End"},
        {EventData::MAIN_UpdatePropUI, "MAIN_UpdatePropUI"},
        {EventData::MAIN_GetGold, "MAIN_GetGold"},
        {EventData::MAIN_UpdateGold, "MAIN_UpdateGold"},
        {EventData::MAIN_UpdateFunction, "MAIN_UpdateFunction"},
        {EventData::MAIN_PlayerLevelUPSuccess, "MAIN_PlayerLevelUPSuccess"},
        {EventData::MAIN_UpdatePlayerInfo, "MAIN_UpdatePlayerInfo"},
        {EventData::MAIN_BackMainUI, "MAIN_BackMainUI"},
        {EventData::MAIN_CharacterBuy, "MAIN_CharacterBuy"},
        {EventData::MAIN_CharacterUIClose, "MAIN_CharacterUIClose"},
        {EventData::MAIN_CharacterWeaponUIShow, "MAIN_CharacterWeaponUIShow"},
        {EventData::MAIN_CharacterUnlockUIShow, "MAIN_CharacterUnlockUIShow"},
        {EventData::MAIN_CharacterUpdateWeapon, "MAIN_CharacterUpdateWeapon"},
        {EventData::MAIN_CharacterChangeWeaponEquip, "MAIN_CharacterChangeWeaponEquip"},
        {EventData::MAIN_CharacterUnlockSuccess, "MAIN_CharacterUnlockSuccess"},
        {EventData::MAIN_UpdatePlayModeOrder, "MAIN_UpdatePlayModeOrder"},
        {EventData::MODE_CheckGameOver, "MODE_CheckGameOver"},
        {EventData::MODE_PickupWeapon, "MODE_PickupWeapon"},
        {EventData::MODE_UpdateBuff, "MODE_UpdateBuff"},
        {EventData::MODE_SetChangelessGatlingActive, "MODE_SetChangelessGatlingActive"},
        {EventData::MODE_SetZombieChange, "MODE_SetZombieChange"},
        {EventData::MODE_PlayerGetBomb, "MODE_PlayerGetBomb"},
        {EventData::MODE_RemoveTimeBomb, "MODE_RemoveTimeBomb"},
        {EventData::MODE_InstallTimeBombSuccess, "MODE_InstallTimeBombSuccess"},
        {EventData::MODE_TimeBombeExplode, "MODE_TimeBombeExplode"},
        {EventData::MODE_EnterInstallBombArea, "MODE_EnterInstallBombArea"},
        {EventData::MODE_BombCountDown, "MODE_BombCountDown"},
        {EventData::MODE_PcikupTimeBomb, "MODE_PcikupTimeBomb"},
        {EventData::MODE_DropTimeBomb, "MODE_DropTimeBomb"},
        {EventData::MODE_CancelInstallBomb, "MODE_CancelInstallBomb"},
    };
    // Views are ordered by their characters and not by address, so two constants with equal text
    // collide here even if their storage differs.
    std::set<std::string_view> distinct;
    for (const auto& [constant, expected] : rows) {
        // Equality covers length and letter case, so a missing last letter or a changed capital
        // fails the row.
        EXPECT_EQ(constant, expected);
        // insert() reports false in `second` when the text is already in the set. This catches
        // what the comparison above cannot: two rows that expect the same text, each matched by
        // its constant. Events sharing a text would share one listener list, so sending one would
        // also call the other's listeners.
        EXPECT_TRUE(distinct.insert(constant).second) << constant << " is held by two constants";
    }
}

} // namespace
} // namespace game
