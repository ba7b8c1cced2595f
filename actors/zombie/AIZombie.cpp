/*
 * Takes one pooled zombie body through its lives. InitAI sets up the state of a life on top of the
 * combat body's own set-up and hands over the behaviour graph last. SetSkillEnable switches the
 * kind's bonus and spawns its effect, OnKilled ends that effect, DelayReleaseAI starts the return
 * and ResetData clears the body. The name, faction and model type settled in InitAI feed the melee
 * damage, the health, the health bar and the skill, so the order of its steps matters.
 */
#include "actors/zombie/AIZombie.h"

#include <utility>

#include "actors/BattleForAI.h"
#include "actors/CharacterHealthBar.h"
#include "actors/Ragdoll.h"
#include "actors/behaviours/BehaviourGraphs.h"
#include "battle/BattleData.h"
#include "core/framework/audio/AudioManager.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/ai/AIData.h"
#include "data/enums/ModeFunctionType.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/combat/MeleeManager.h"

namespace game {

namespace {

constexpr int32_t ZombieSoundMask = 254;

// A clip that is not set plays nothing, so callers need no test of their own.
void PlaySound(const engine::Ref<engine::AudioClip>& clip) {
    if (clip) {
        AudioManager::Instance()->PlayClip(clip, ZombieSoundMask, false, 1.0f);
    }
}

} // namespace

void AIZombie::Awake() {
    AIMeleeBody::Awake();
    onReceiveDamage.AddListener(this, &AIZombie::OnGetDamage);
}

void AIZombie::OnDestroy() {
    delayReleaseEffect = nullptr;
    reviveClip = nullptr;
    deadClip = nullptr;
    AIMeleeBody::OnDestroy();
}

// life

void AIZombie::InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                      DeadDamageCallback deadCallback) {
    AICombatBody::InitAI(entry, bot, side, std::move(deadCallback));
    JoinSide();
    if (ragdoll) {
        ragdoll->SetBodypartTag(side);
    }
    PlaySound(reviveClip);
    SpawnEffect(reviveObj);
    // A non-empty RobotName replaces the name the base set-up left. The melee manager and the
    // health bar are given botName further down, so it has to be settled here.
    if (bot != nullptr && !bot->RobotName.empty()) {
        botName = bot->RobotName;
    }
    ResetAutoLock(ModeEnables(ModeFunctionType::AIAutoLock) && !BattleData::Mode.IsSameFaction(faction));
    const AISingleBaseData& mould = entry.mouldData;
    if (const auto& melee = meleeManager()) {
        melee->defaultDamage.attacker =
            kit::Attacker::Body(gameObject()->GetInstanceID(), static_cast<int32_t>(faction));
        melee->Init(botName, AIData::GetZombieDamage(), mould.attackDistance);
    }
    if (shadowRender) {
        shadowRender->SetActive(true);
    }
    received.ResetData();
    ResetHome();
    // whatever its patrol kind, a zombie patrols the entry's area when the level has it
    if (AIWaypointAreaRunTime* area = BattleForAI::Get().GetWaypointArea(entry.waypoint)) {
        SetWaypointArea(&area->waypointArea);
    }
    SetSightAndTargets(mould);
    // Without BattleData::AI the maximum keeps the value it had.
    maxHealth =
        BattleData::AI ? static_cast<float>(BattleData::AI->GetZombieHealth(mould.modelType)) : maxHealth;
    ResetHealth();
    if (healBarUI) {
        healBarUI->ResetData(botName, faction, static_cast<int32_t>(countryType()));
    }
    if (ModeEnables(ModeFunctionType::AIStartImmortal)) {
        ActiveImmortal();
    }
    // The object is reused from life to life, so what the last one left is cleared here: a zombie
    // that used its skill before may use it again.
    isSkilling = false;
    type = mould.modelType;
    canImproveZombieSpeed = false;
    zombieSkillAble = false;
    skillTime = 0.0f;
    if (fsm) {
        fsm->SetGraph(BehaviourGraphs::Get(zombieFsm));
    }
}

void AIZombie::DelayReleaseAI(ReleaseCallback releaseCallback) {
    if (shadowRender) {
        shadowRender->SetActive(false);
    }
    ResetAutoLock(false);
    // The zombie mode hands its dead back at once, to keep its crowds flowing.
    StartRelease(std::move(releaseCallback), BattleData::Mode.IsPVPZombieMode ? 0.0f : ReleaseWait);
}

void AIZombie::ResetData() {
    MeleeAIControllerBase::ResetData();
    ResetAIBody();
    StopLifeRoutines();
    ResetAutoLock(false);
    if (ragdoll) {
        ragdoll->ResetRagdoll();
    }
    SetCustomPoint(nullptr);
    if (fsm) {
        fsm->ResetFSM();
    }
}

// skill

void AIZombie::SetSkillEnable(bool able) {
    isSkilling = able;
    skillTime = 0.0f;
    const std::string* effect = nullptr;
    switch (type) {
    case AIModelType::Zombie3:
        canImproveZombieSpeed = able;
        effect = able ? &jiPaoObj : nullptr;
        break;
    case AIModelType::Zombie2:
        // The armour is assigned, not added: a Zombie2 with a maxHealth of 500 gets 500, and
        // switching off sets 0 however much was left.
        currentArmor = able ? maxHealth : 0.0f;
        effect = able ? &huDunObj : nullptr;
        break;
    default:
        break;
    }
    // Only switching on chooses an effect. Switching off leaves the stored one, which ends by its
    // own delay or through ReleaseSkillEffect at death.
    if (effect != nullptr) {
        delayReleaseEffect = SpawnEffect(*effect);
    }
}

void AIZombie::ZombieSkill() {
    zombieSkillAble = true;
    SetSkillEnable(true);
}

engine::Ref<engine::GameObject> AIZombie::SpawnEffect(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> effect = PoolManager::SpawnObject(
        engine::Resources::Load<engine::GameObject>(path), transform()->position(), transform()->rotation());
    if (!effect) {
        return nullptr;
    }
    if (engine::Ref<DelayReleaseObj> release = effect->GetComponent<DelayReleaseObj>()) {
        release->DelayRelease(true);
    }
    // Parenting makes the effect move with the body. It is also the mark by which
    // ReleaseSkillEffect tells that the effect still belongs to this body.
    effect->transform()->SetParent(transform(), true);
    return effect;
}

void AIZombie::ReleaseSkillEffect() {
    // The link is dropped whatever follows, so a second call finds nothing to release.
    engine::Ref<engine::GameObject> effect = std::exchange(delayReleaseEffect, nullptr);
    // An effect no longer on the body went back by itself and may serve another body now.
    if (!effect || effect->transform()->parent() != transform()) {
        return;
    }
    // SpawnEffect started the delayed release on this component, so the early end goes through it
    // too; an effect without the component goes straight to the pool.
    if (engine::Ref<DelayReleaseObj> release = effect->GetComponent<DelayReleaseObj>()) {
        release->Release(true);
    } else {
        PoolManager::ReleaseObject(effect);
    }
}

// damage and death

void AIZombie::OnKilled(const kit::DamageInfo&, bool) {
    ReleaseSkillEffect();
    PlaySound(deadClip);
}

} // namespace game
