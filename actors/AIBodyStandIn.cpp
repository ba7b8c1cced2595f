/*
 * Runs a simple fighter from InitAI to its return to the pool. Update gathers time and, once per
 * interval, sends a hit to the player or to a random opponent. Incoming hits and KillSelf both end
 * in Die, which reports to the population first and to the mode second. DelayReleaseAI then
 * returns the object after a wait, and ResetData clears the life's callbacks. The dead flag guards
 * every step between, so one life yields one death.
 */
#include "actors/AIBodyStandIn.h"

#include "actors/AIBodyIdentity.h"
#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/utils/EnumNames.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"

#include <utility>

namespace game {

// Built on first use and kept across scene loads. The object is deactivated before the component
// is added, so the template itself does not take part in the fight.
const engine::Ref<engine::GameObject>& AIBodyStandIn::Template() {
    static engine::Ref<engine::GameObject> prefab;
    if (!prefab) {
        prefab = engine::GameObject::Create("AIBodyStandIn");
        prefab->SetActive(false);
        prefab->AddComponent<AIBodyStandIn>();
        engine::Object::DontDestroyOnLoad(prefab);
    }
    return prefab;
}

void AIBodyStandIn::InitAI(const AISingleTData& entry, const BotsDefine& bot, FactionType side,
                           DeadDamageCallback deadCallback) {
    faction = side;
    botsDefine = bot;
    botName = std::string(bot.RobotName);
    triggerRound = entry.triggerRound;
    currentHealth = maxHealth;
    dead = false;
    // A reused body starts a full interval away from its first hit, whatever its last life had
    // gathered.
    attackTimer = 0.0f;
    onDeadDamage = std::move(deadCallback);
}

// Unlike TakeDamage, this works while the battle is not running. The record carries all remaining
// health as its damage.
void AIBodyStandIn::KillSelf(const std::string& killerName) {
    if (dead) {
        return;
    }
    kit::DamageInfo damage;
    damage.value = currentHealth;
    damage.damageType = killerName;
    Die(damage);
}

void AIBodyStandIn::TakeDamage(const kit::DamageInfo& damage) {
    if (dead || !BattleData::Mode.BattleIsActive()) {
        return;
    }
    // Health may fall below zero here, and Die brings it back to 0: with 10 left, a hit of 25
    // gives -15 and then 0.
    currentHealth -= damage.value;
    if (currentHealth <= 0) {
        Die(damage);
    }
}

void AIBodyStandIn::Die(const kit::DamageInfo& damage) {
    currentHealth = 0;
    // Set before any listener runs, so a hit or kill issued from inside one returns early and
    // cannot cause a second death.
    dead = true;
    if (damage.attacker.isPlayer()) {
        BattleData::BattleEndTask.AddKillInfo(damage.isHeadshot(),
                                              static_cast<KillWeaponType>(damage.killWeapon));
    }
    engine::Ref<engine::GameObject> self = gameObject();
    if (onDead) {
        onDead(self);
    }
    // Moved out before the call, so it fires once and the callback may run ResetData, which clears
    // this member.
    if (auto callback = std::exchange(onDeadDamage, nullptr)) {
        callback(damage, self);
    }
}

void AIBodyStandIn::DelayReleaseAI(ReleaseCallback releaseCallback) {
    onRelease = std::move(releaseCallback);
    StopCoroutine(release);
    release = StartCoroutine(ReleaseAfter(releaseDelay));
}

engine::Routine AIBodyStandIn::ReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (auto callback = std::exchange(onRelease, nullptr)) {
        callback(gameObject());
    }
}

void AIBodyStandIn::ResetData() {
    // Stopping the wait keeps an old release from handing back the object during its next life.
    StopCoroutine(release);
    onRelease = nullptr;
    onDeadDamage = nullptr;
    botsDefine.reset();
    dead = false;
}

void AIBodyStandIn::Update() {
    const ModeData& mode = BattleData::Mode;
    // Outside arena battles, bodies on the player's side do not attack. While any of these
    // conditions holds the timer stands still and keeps its value.
    if (dead || faction == FactionType::Neutral || !mode.BattleIsActive() ||
        !FPSAIControl::Instance()->isActive() || (!mode.IsPVPMode && mode.IsSameFaction(faction))) {
        return;
    }
    attackTimer += engine::Time::deltaTime();
    if (attackTimer < attackInterval) {
        return;
    }
    // Subtracting keeps the remainder, so the average rhythm holds: at 1.6 s with an interval of
    // 1.5 s, 0.1 s carries over. A frame gives at most one hit, and a larger surplus is used up in
    // the following frames.
    attackTimer -= attackInterval;
    if (mode.IsPVPMode) {
        HitOpponent();
    } else {
        HitPlayer();
    }
}

kit::DamageInfo AIBodyStandIn::MakeHit(int32_t value) const {
    kit::DamageInfo hit;
    hit.value = value;
    hit.sender = transform();
    hit.damageType = botName;
    hit.killWeapon = static_cast<int32_t>(KillWeaponType::AK47);
    hit.attacker = kit::Attacker::Body(gameObject()->GetInstanceID(), static_cast<int32_t>(faction));
    return hit;
}

void AIBodyStandIn::HitPlayer() {
    FPSPlayerControl::Instance()->playerHealthMgr->TakeDamage(MakeHit(attackDamage));
}

// The opponents: the other side's bodies, and the player when the player stands against this
// body (as a human in the zombie mode, on the other side elsewhere).
void AIBodyStandIn::HitOpponent() {
    const FPSAIControl& population = *FPSAIControl::Instance();
    const ModeData& mode = BattleData::Mode;
    const bool zombieMode = mode.IsPVPZombieMode;
    const bool isZombie = faction == FactionType::Zombie;
    const std::vector<engine::Ref<engine::GameObject>>* bodies = &population.activeZombieObjs;
    bool playerIsOpponent = false;
    if (zombieMode) {
        bodies = isZombie ? &population.totalActivePersonObjs : &population.activeZombieObjs;
        // True when the two stand on different sides: a zombie body against a human player, or a
        // human body against a zombie player.
        playerIsOpponent = isZombie != BattleData::Settlement.PlayerIsZombie;
    } else {
        bodies = faction == FactionType::T ? &population.activePersonVBObjs : &population.activePersonTObjs;
        playerIsOpponent = !mode.IsSameFaction(faction);
    }
    // The player takes one extra slot after the bodies, with the same chance as each of them. With
    // 3 bodies and the player, the pick is 0 to 3 and 3 means the player; without the player it
    // stops at 2, so the test below never matches.
    const auto count = static_cast<int32_t>(bodies->size()) + (playerIsOpponent ? 1 : 0);
    if (count == 0) {
        return;
    }
    const auto pick = engine::Random::Range(0, count);
    if (pick == static_cast<int32_t>(bodies->size())) {
        HitPlayer();
        return;
    }
    DamageSpawned((*bodies)[static_cast<std::size_t>(pick)], MakeHit(bodyAttackDamage));
}

} // namespace game
