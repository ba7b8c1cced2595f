#pragma once

#include "battle/BattleData.h"
#include "battle/modes/LevelModeBase.h"
#include "data/ai/AIBodyIdentity.h"
#include "data/ai/AIInfoData.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace game {

// What the arena modes share: soldiers spawned from the match roster's queues (each body bound
// to its roster name, so its hits are credited to it), the settlement of a soldier's and of the
// player's death against the roster, the weapon pick, a gun left where a soldier fell, and the
// spectator switch. The modes' own rules sit on top.
class ArenaModeBase : public LevelModeBase {
protected:
    static std::deque<std::string>& Queue(FactionType side);
    static std::map<std::string, AIInfoData>& Datas(FactionType side);
    // The battle has ended with a side's win (not a revive, round or replay).
    static bool IsResultState();
    static bool PlayerIsDead();
    bool IsPlayerSide(FactionType side) const { return BattleData::Mode.playFaction == side; }

    // spawning
    // One soldier from its roster entry, dying into OnBotDeath; at `customPos` when given.
    engine::Ref<engine::GameObject> SpawnSoldier(const AIInfoData& info, FactionType faction,
                                                 const engine::Ref<engine::Transform>& customPos);
    // The front name of `side`'s queue spawned and counted in (alive and total); none when the
    // queue is empty or the name has no roster entry.
    engine::Ref<engine::GameObject> SpawnNextOfQueue(FactionType side);
    // While the side's queue holds names, one each interval (a death queued meanwhile is
    // spawned by the same run); nothing when the queue is empty.
    void StartQueueSpawn(FactionType side);
    virtual float SpawnInterval(FactionType side) const;
    // A roster entry about to be spawned from the queue; changes stay on the roster.
    virtual void PrepareEntry(FactionType side, AIInfoData& info) {
        (void)side;
        (void)info;
    }
    // Each soldier the queue routine brought in (after its counts were raised).
    virtual void OnQueueSpawn(FactionType side) { (void)side; }

    // deaths
    // A soldier's death settled against the roster, in the kill feed and the display; who it
    // was, or none when the object is no spawned character.
    std::optional<AIBodyIdentity> SettleSoldierDeath(const kit::DamageInfo& damage,
                                                     const engine::Ref<engine::GameObject>& body);
    // The player's death of this life settled (base damage step first); false when the player
    // lives or this life's death was handled already.
    bool SettlePlayerDeath(const kit::DamageInfo& damage);
    // The soldier's gun on the ground where it fell (at most four lie at once); nothing for a
    // body that is no soldier.
    static void DropGun(const engine::Ref<engine::GameObject>& body);

    // screens and the player
    static void ShowWeaponPick();
    static void HideWeaponPick();
    static void BecomeWatcher();

private:
    static engine::Routine QueueSpawn(std::shared_ptr<ArenaModeBase> self, FactionType side);
};

} // namespace game
