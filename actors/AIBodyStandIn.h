#pragma once

#include "data/config/BotsDefine.h"
#include "data/enums/FactionType.h"
#include "data/level/AISingleTData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/kit/damage/DamageInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

// Stand-in for the computer-controlled kinds not built yet (melee fighters, bombers, zombies;
// issue 19): a pooled object with a side, a name, health and a plain fight. It
// promises:
// - a life from InitAI (full health, the entry's round, the bot row's name, the side);
// - damage only while the battle runs; the death once per life, reported to the population
//   (`onDead`) and then to the mode (the callback given to InitAI), with the killing record; a
//   kill by the player is added to the battle's kill record;
// - while the population is on, a body of the side opposite the player that is alive hits the
//   player every `attackInterval` seconds for `attackDamage`, as itself (attacker identity); in
//   an arena battle every living body hits, on that rhythm, a random living opponent: a body of
//   the other side (humans and zombies are the sides in the zombie mode) for
//   `bodyAttackDamage` (through the opponent's health rule), or the player when the player is
//   one;
// - KillSelf dies at once of a record whose damage type is the given name and whose attacker is
//   nobody;
// - DelayReleaseAI calls back after `releaseDelay` seconds; ResetData ends the life.
class AIBodyStandIn : public engine::Behaviour {
public:
    using DeadDamageCallback =
        std::function<void(const kit::DamageInfo&, const engine::Ref<engine::GameObject>&)>;
    using ReleaseCallback = std::function<void(const engine::Ref<engine::GameObject>&)>;

    FactionType faction = FactionType::T;
    std::string botName = "BOT";
    int32_t triggerRound = -1;
    std::optional<BotsDefine> botsDefine;
    int32_t maxHealth = 100;
    int32_t currentHealth = 100;
    float attackInterval = 1.5f; // seconds between two hits on the player
    int32_t attackDamage = 4;
    float releaseDelay = 2.0f; // seconds from death to the hand-back
    int32_t bodyAttackDamage = 25;

    // The population's death listener (one per life).
    std::function<void(const engine::Ref<engine::GameObject>&)> onDead;

    // The registered pool template of the stand-in body.
    static const engine::Ref<engine::GameObject>& Template();

    void InitAI(const AISingleTData& entry, const BotsDefine& bot, FactionType side,
                DeadDamageCallback deadCallback);
    void TakeDamage(const kit::DamageInfo& damage);
    void KillSelf(const std::string& killerName);
    bool isDead() const { return dead; }
    void DelayReleaseAI(ReleaseCallback releaseCallback);
    void ResetData();
    void Update() override;

private:
    engine::Routine ReleaseAfter(float seconds);
    void Die(const kit::DamageInfo& damage);
    void HitPlayer();
    void HitOpponent();
    kit::DamageInfo MakeHit(int32_t value) const;

    DeadDamageCallback onDeadDamage;
    ReleaseCallback onRelease;
    bool dead = false;
    float attackTimer = 0.0f;
    engine::Coroutine release;
};

} // namespace game
