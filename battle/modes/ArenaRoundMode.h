#pragma once

#include "battle/modes/ArenaModeBase.h"

namespace game {

// The round-based arena modes (elimination, bomb): every roster member enters a round once with
// one life; a side that wins the round scores a round win, and the first side whose round wins
// reach the level's kill target wins the match, otherwise the next round is asked for. A round
// also ends when a side has no living member left once all of it entered (the player included),
// so deaths credited to nobody cannot leave a round without an end. A dead player watches the
// rest of the round. A new object for every round.
class ArenaRoundMode : public ArenaModeBase {
public:
    void InitLevel(const LevelSingleData& data) override;
    void StartSpawnT() override { StartRoundSpawn(FactionType::T); }
    void StartSpawnVB() override { StartRoundSpawn(FactionType::VB); }

    // The match result when the round wins decide it (true); else the next round is asked for.
    bool CheckGameOver();
    // Both full sides queued again, the round's counters cleared, the clock back to the level's.
    void ResetRoundData();
    // Two seconds later a spectating player's camera moves to the next living team-mate.
    void DelaySwitchNext();
    void StopSwitchNext();
    // Every member of `side` entered this round and none lives, the player included.
    bool SideWipedOut(FactionType side) const;
    // Whether the round's end decided the match (a round that ended without deciding it has
    // asked for the next round and answers false too).
    virtual bool CheckRoundOver() = 0;

    bool tCreateEnd = false;
    bool vbCreateEnd = false;

protected:
    // The round won by `side` ("round end: <side>"); then CheckGameOver.
    bool WinRound(FactionType side);
    // Always restarts the side's round routine: the names queued now, one per interval.
    void StartRoundSpawn(FactionType side);
    // The side's last soldier of the round is in (the round's end is checked right after).
    virtual void OnRoundSideSpawned(FactionType side) { (void)side; }
    // The weapons the player's pick returns to at the next round.
    virtual LevelType RoundWeapons() const = 0;

    engine::Coroutine switchNextCor;

private:
    static engine::Routine RoundSpawn(std::shared_ptr<ArenaRoundMode> self, FactionType side);
};

} // namespace game
