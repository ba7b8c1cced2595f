#pragma once

#include "actors/BattleForAI.h"
#include "weapons/BattleForWeapons.h"

namespace game {

// The battle's answers to the bodies and the player's weapons below it: each call goes to the
// battle's manager of that concern (radio, audio, player, level, bomb, bodies, match record),
// made on first use as always. One instance for the run, installed at every battle start.
class BattleSeams : public BattleForAI, public BattleForWeapons {
public:
    // the bodies
    void TryPlayRadio(RadioType type, const std::string& sender) override;
    void PlayHostageAudio() override;
    engine::Ref<engine::Transform> PlayerTrans() override;
    engine::Ref<engine::Transform> PlayerCameraTrans() override;
    FactionType PlayerFaction() override;
    engine::Ref<engine::Transform> GetAreaTrans(int32_t area, bool mask) override;
    AIWaypointAreaRunTime* GetWaypointArea(int32_t way) override;
    TimeBombState BombState() override;
    engine::Vector3 BombDroppedPos() override;
    engine::Vector3 AIInstallBombArea() override;
    void SetBombHold(int32_t index) override;
    void SetTimeBombDropped(const engine::Vector3& position) override;
    void AIStartInstallBomb(std::function<void()> installEnd) override;
    void StopAIStartInstallCor(bool installSuccess) override;
    void StartUnInstallBomb(std::function<void()> unInstallEnd) override;
    void StopUnInstallCor(bool uninstallSuccess) override;
    void MarkBombCarrier(const std::string& botName, bool hasBomb) override;

    // the player's weapons
    FPSShooterWeaponType* ArenaWeaponOfSlot(FPSWeaponEquipState slot) override;
    void SpawnAIDropWeapon(const engine::Vector3& pos, AIWeaponType type, int32_t clipSize, int32_t clipTotal,
                           int32_t maxDrop) override;

    static BattleSeams& Instance();
    // Installs the one instance under both seams.
    static void Install();
};

} // namespace game
