#include "actors/AIBodyStandIn.h"

#include "battle/BattleData.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/utils/EnumNames.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Waits.h"

#include <utility>

namespace game {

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
    attackTimer = 0.0f;
    onDeadDamage = std::move(deadCallback);
}

void AIBodyStandIn::TakeDamage(const kit::DamageInfo& damage) {
    if (dead || !BattleData::Mode.BattleIsActive()) {
        return;
    }
    currentHealth -= damage.value;
    if (currentHealth <= 0) {
        Die(damage);
    }
}

void AIBodyStandIn::Die(const kit::DamageInfo& damage) {
    currentHealth = 0;
    dead = true;
    if (damage.attacker.isPlayer()) {
        BattleData::BattleEndTask.AddKillInfo(damage.isHeadshot(),
                                              static_cast<KillWeaponType>(damage.killWeapon));
    }
    engine::Ref<engine::GameObject> self = gameObject();
    if (onDead) {
        onDead(self);
    }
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
    StopCoroutine(release);
    onRelease = nullptr;
    onDeadDamage = nullptr;
    botsDefine.reset();
    dead = false;
}

void AIBodyStandIn::Update() {
    if (dead || faction == FactionType::Neutral || BattleData::Mode.IsSameFaction(faction) ||
        !BattleData::Mode.BattleIsActive() || !FPSAIControl::Instance()->isActive()) {
        return;
    }
    attackTimer += engine::Time::deltaTime();
    if (attackTimer >= attackInterval) {
        attackTimer -= attackInterval;
        HitPlayer();
    }
}

void AIBodyStandIn::HitPlayer() {
    kit::DamageInfo hit;
    hit.value = attackDamage;
    hit.sender = transform();
    hit.damageType = botName;
    hit.killWeapon = static_cast<int32_t>(KillWeaponType::AK47);
    hit.attacker = kit::Attacker::Body(gameObject()->GetInstanceID(), static_cast<int32_t>(faction));
    FPSPlayerControl::Instance()->playerHealthMgr->TakeDamage(hit);
}

} // namespace game
