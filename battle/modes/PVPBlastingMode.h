#pragma once

#include "battle/modes/ArenaRoundMode.h"
#include "data/level/vAIPatrolActionType.h"

namespace game {

// The bomb mode: elimination-style rounds in which side T carries the one time bomb to a site.
// A round goes to T when VB has no one left or the bomb explodes, to VB when T has no one left
// before the bomb is planted (a defuse in progress counts as not planted) or the bomb is
// defused. Each round arms the bomb controller with a site for the soldiers, hands the bomb out
// once all of T is in, and ends the bomb when the mode switches off. No clock runs.
class PVPBlastingMode : public ArenaRoundMode {
public:
    void EnabledLevel() override;
    void DisabledLevel() override;
    void OnPlayerGetDamage(const kit::DamageInfo& damage) override;
    void CheckCountdownOver() override { CheckRoundOver(); }
    bool CheckRoundOver() override;

    // A random living T member takes the bomb (the player among them when on side T).
    void RandomTimeBombToT();
    static vAIPatrolActionType GetRandomPatrolAction();
    // "MODE_RemoveTimeBomb" and "MODE_TimeBombeExplode": the round is scored a frame later.
    void RemoveTimeBomb();
    void BombExplode();

protected:
    void OnBotDeath(const kit::DamageInfo& damage, const engine::Ref<engine::GameObject>& body) override;
    void PrepareEntry(FactionType side, AIInfoData& info) override;
    void OnRoundSideSpawned(FactionType side) override;
    LevelType RoundWeapons() const override { return LevelType::PVPBlasting; }

private:
    static engine::Routine CheckGameEnd(std::shared_ptr<PVPBlastingMode> self, bool isExplode);
    void StartCheckGameEnd(bool isExplode);
    void StopCheckGameEndCor();

    engine::Coroutine checkGameEnd;
};

} // namespace game
