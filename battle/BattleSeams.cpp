/*
 * Passes requests from the AI bodies and the player's weapons on to the battle's managers. Most
 * calls go to a manager's single instance; the player's side, the bomb carrier mark and the arena
 * weapons work on MatchData directly. The object keeps no state of its own, so an answer is as
 * current as the manager behind it.
 */
#include "battle/BattleSeams.h"

#include "battle/BattleRadioControl.h"
#include "battle/FPSAIControl.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/MatchData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "battle/level/FPSLevelControl.h"
#include "battle/player/FPSPlayerControl.h"

#include <utility>

namespace game {

void BattleSeams::TryPlayRadio(RadioType type, const std::string& sender) {
    BattleRadioControl::Instance()->TryPlayRadio(type, sender);
}

void BattleSeams::PlayHostageAudio() {
    FPSBattleAudioControl::Instance()->PlayHostageAudio();
}

engine::Ref<engine::Transform> BattleSeams::PlayerTrans() {
    return FPSPlayerControl::Instance()->playerTrans;
}

engine::Ref<engine::Transform> BattleSeams::PlayerCameraTrans() {
    return FPSPlayerControl::Instance()->playerCameraTrans;
}

// Read from the match record, not from BattleData::Mode.playFaction, which
// FPSAIControl::GetActiveAI uses.
FactionType BattleSeams::PlayerFaction() {
    return MatchData::currentFactionType;
}

engine::Ref<engine::Transform> BattleSeams::GetAreaTrans(int32_t area, bool mask) {
    return FPSLevelControl::Instance()->GetAreaTrans(area, mask);
}

AIWaypointAreaRunTime* BattleSeams::GetWaypointArea(int32_t way) {
    return FPSLevelControl::Instance()->GetWaypointArea(way);
}

TimeBombState BattleSeams::BombState() {
    return FPSTimeBombControl::Instance()->currentBombState;
}

engine::Vector3 BattleSeams::BombDroppedPos() {
    return FPSTimeBombControl::Instance()->bombDropedPos;
}

engine::Vector3 BattleSeams::AIInstallBombArea() {
    return FPSTimeBombControl::Instance()->aiInstallBombArea;
}

void BattleSeams::SetBombHold(int32_t index) {
    FPSTimeBombControl::Instance()->SetBombHold(index);
}

void BattleSeams::SetTimeBombDropped(const engine::Vector3& position) {
    FPSTimeBombControl::Instance()->SetTimeBombDropped(position);
}

// The callback is moved on to the bomb control, so nothing is kept here that a later stop would
// have to clear.
void BattleSeams::AIStartInstallBomb(std::function<void()> installEnd) {
    FPSTimeBombControl::Instance()->AIStartInstallBomb(std::move(installEnd));
}

void BattleSeams::StopAIStartInstallCor(bool installSuccess) {
    FPSTimeBombControl::Instance()->StopAIStartInstallCor(installSuccess);
}

void BattleSeams::StartUnInstallBomb(std::function<void()> unInstallEnd) {
    FPSTimeBombControl::Instance()->StartUnInstallBomb(std::move(unInstallEnd));
}

void BattleSeams::StopUnInstallCor(bool uninstallSuccess) {
    FPSTimeBombControl::Instance()->StopUnInstallCor(uninstallSuccess);
}

// Uses find instead of the index operator, which would add an empty record for a name not in the
// match. Such a name is ignored.
void BattleSeams::MarkBombCarrier(const std::string& botName, bool hasBomb) {
    if (auto record = MatchData::tKDDatas.find(botName); record != MatchData::tKDDatas.end()) {
        record->second.hasBomb = hasBomb;
    }
}

// Returns the address of the match's own variable, so a write through it changes the current arena
// weapon. Slots without an arena weapon give null, which the caller has to check.
FPSShooterWeaponType* BattleSeams::ArenaWeaponOfSlot(FPSWeaponEquipState slot) {
    switch (slot) {
    case FPSWeaponEquipState::Equip2MainSlot:
        return &MatchData::CurrentMainWeapon;
    case FPSWeaponEquipState::Equip2SniperSlot:
        return &MatchData::CurrentSniperWeapon;
    case FPSWeaponEquipState::Equip2ShotgunSlot:
        return &MatchData::CurrentShotGunWeapon;
    default:
        return nullptr;
    }
}

// The drop record that FPSAIControl returns is discarded, so the caller does not learn whether a
// weapon type was refused.
void BattleSeams::SpawnAIDropWeapon(const engine::Vector3& pos, AIWeaponType type, int32_t clipSize,
                                    int32_t clipTotal, int32_t maxDrop) {
    FPSAIControl::Instance()->SpawnAIDropWeapon(pos, type, clipSize, clipTotal, maxDrop);
}

BattleSeams& BattleSeams::Instance() {
    static BattleSeams seams;
    return seams;
}

// The one object is handed over twice because each interface has its own Install; leaving one out
// would leave that side without this object.
void BattleSeams::Install() {
    BattleForAI::Install(&Instance());
    BattleForWeapons::Install(&Instance());
}

} // namespace game
