#pragma once

#include "battle/modes/ArenaModeBase.h"

namespace game {

// Humans against zombies: every roster soldier and the player start human (one side). After
// the warning two soldiers turn; every human killed rises at once as a zombie where he fell, and
// a killed zombie comes back after an interval somewhere in its area. The humans win when the
// clock reaches 0 with one of them alive (VBWin), the zombies when no human is left (TERWin,
// also when the player was the last). A killed human player plays on as a zombie; a killed
// zombie player is revived. One object per battle: a revive and the conversion keep it.
class PVPZombieMode : public ArenaModeBase {
public:
    bool isSpawningZombie = false;

    void EnabledLevel() override;
    void DisabledLevel() override;
    void OnPlayerGetDamage(const kit::DamageInfo& damage) override;
    void StartSpawnT() override { StartQueueSpawn(FactionType::T); }
    void StartSpawnVB() override { StartQueueSpawn(FactionType::VB); }
    void CheckCountdown() override;
    // When killed zombies wait: the zombie routine (re)started.
    virtual void StartSpawnZombie();
    void StopSpawnZombie();

    bool IsGameOver() const;
    void CheckWinOrLose();
    // The player's death path: the result, or a zombie player's revive.
    void CheckGameOver();
    // The kill and the death on the K/D records (side totals stay).
    void LogKD(const std::string& killerName, const std::string& deathName);

protected:
    void OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) override;
    float SpawnInterval(FactionType side) const override;
    void OnQueueSpawn(FactionType side) override;

private:
    void PersonAIDeath(const kit::DamageInfo& damage, const AIBodyIdentity& soldier,
                       const engine::Ref<engine::GameObject>& body);
    void ZombieAIDeath(const kit::DamageInfo& damage, const AIBodyIdentity& zombie);
    // The dead soldier's roster name comes back as a zombie where its body lies.
    void RiseAsZombie(const AIBodyIdentity& soldier, const engine::Ref<engine::GameObject>& body);
    static engine::Routine SpawnZombie(std::shared_ptr<PVPZombieMode> self);

    engine::Coroutine spawnZombieCor;
};

} // namespace game
