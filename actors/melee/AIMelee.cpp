/*
 * Runs the lives of a pooled close-combat body, from arming to death. InitAI settles side, name,
 * weapon, targets and health in turn, then picks the behaviour graph by the weapon, so the weapon
 * has to be set before the graph. Attack passes strikes to the kit and, for a bomber, starts
 * DelayBom, which spawns the blast and ends in KillSelf. DelayReleaseAI and ResetData later strip
 * the weapon and stop what is still running. isBomAttacking ties these steps together: it blocks a
 * second countdown and shortens the release wait.
 */
#include "actors/melee/AIMelee.h"

#include "actors/CharacterHealthBar.h"
#include "actors/Ragdoll.h"
#include "actors/aiweapons/AIBomBullet.h"
#include "actors/aiweapons/AIMeleeWeapon.h"
#include "actors/behaviours/BehaviourGraphs.h"
#include "battle/BattleData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "data/ai/AIData.h"
#include "data/enums/ModeFunctionType.h"
#include "data/enums/RadioType.h"
#include "data/global/GlobalData.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/combat/MeleeManager.h"

namespace game {

void AIMelee::Awake() {
    AIMeleeBody::Awake();
    onReceiveDamage.AddListener(this, &AIMelee::OnGetDamage);
}

void AIMelee::OnDestroy() {
    weaponObj = nullptr;
    weaponContainer = nullptr;
    AIMeleeBody::OnDestroy();
}

void AIMelee::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void AIMelee::Update() {
    // Read before the base update, which may change the target, so the radio call goes out on the
    // step from no target to one and not on every frame a target is held. A switch straight from
    // one target to another stays silent.
    const bool hadTarget = static_cast<bool>(currentTarget());
    AIMeleeBody::Update();
    if (!hadTarget && currentTarget() && BattleData::Mode.IsSameFaction(faction)) {
        Radio(RadioType::FindEnemy, botName); // a target found
    }
}

// life

void AIMelee::InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                     DeadDamageCallback deadCallback) {
    AICombatBody::InitAI(entry, bot, side, std::move(deadCallback));
    JoinSide();
    if (ragdoll) {
        ragdoll->SetBodypartTag(side);
    }
    // The name goes in before the weapon because ArmMelee hands botName to the melee manager.
    // Without a bot row the name is empty and botName keeps its value.
    ResetAIData(entry, bot != nullptr ? std::string_view(bot->RobotName) : std::string_view());
    ResetWeapon(entry.mouldData);
    SetSightAndTargets(entry.mouldData);
    // Without bot data maxHealth stays as it was. ResetHealth comes after this line so that it
    // works from the new maximum.
    maxHealth = BattleData::AI ? static_cast<float>(BattleData::AI->GetBaseHealth()) : maxHealth;
    ResetHealth();
    if (healBarUI) {
        healBarUI->ResetData(botName, faction, static_cast<int32_t>(countryType()));
    }
    if (ModeEnables(ModeFunctionType::AIStartImmortal)) {
        ActiveImmortal();
    }
    triggerRound = entry.triggerRound;
    ResetAction(entry);
    if (fsm) {
        fsm->SetGraph(BehaviourGraphs::Get(weaponType == AIWeaponType::Bom ? bomberFsm : fighterFsm));
    }
}

void AIMelee::ResetAIData(const AISingleTData& entry, std::string_view name) {
    if (!name.empty()) {
        botName = std::string(name);
    }
    ResetAutoLock(ModeEnables(ModeFunctionType::AIAutoLock) && !BattleData::Mode.IsSameFaction(faction));
    if (shadowRender) {
        shadowRender->SetActive(true);
    }
    ResetHome();
    type = entry.mouldData.modelType;
}

void AIMelee::DelayReleaseAI(ReleaseCallback releaseCallback) {
    if (shadowRender) {
        shadowRender->SetActive(false);
    }
    ResetAutoLock(false);
    DisposeWeapon();
    // A bomber that blew up leaves at once: there is nothing left to lie there.
    StartRelease(std::move(releaseCallback), isBomAttacking ? 0.0f : ReleaseWait);
}

void AIMelee::ResetData() {
    MeleeAIControllerBase::ResetData();
    ResetAIBody();
    StopLifeRoutines();
    ResetAutoLock(false);
    // Cleared here and not in DelayReleaseAI, which still needs the flag to choose the wait of 0.
    isBomAttacking = false;
    StopBom();
    DisposeWeapon();
    if (ragdoll) {
        ragdoll->ResetRagdoll();
    }
    SetCustomPoint(nullptr);
    if (fsm) {
        fsm->ResetFSM();
    }
}

// weapon

const AIMeleeIKConfig* AIMelee::GetWeaponConfig(AIWeaponType weapon) const {
    for (const AIMeleeIKConfig& pose : ikConfig) {
        if (pose.weaponType == weapon) {
            return &pose;
        }
    }
    return nullptr;
}

// There are three outcomes. No pose gives a bare-handed strike at UnposedReach and spawns no
// model; a pose without a table row gives the model, the same bare-handed damage and the
// template's reach; a pose with a row gives the row's damage and waiting times. With a pose,
// ArmMelee has to follow the spawn, since it reads weaponObj.
void AIMelee::ResetWeapon(const AISingleBaseData& mould) {
    weaponType = mould.weapon;
    const AIMeleeIKConfig* pose = GetWeaponConfig(weaponType);
    if (pose == nullptr) {
        // no pose for the weapon: bare hands, a tenth of the player's health per strike
        ArmMelee(AIData::GetMeleeDamage(UnposedDamageRate, static_cast<float>(BattleData::GetHealth())),
                 UnposedReach);
        return;
    }
    if (weaponContainer) {
        weaponContainer->SetLocalPosition(pose->position);
        weaponContainer->SetLocalScale(pose->scale);
        weaponContainer->SetLocalEulerAngles(pose->rotate);
    }
    weaponObj = PoolManager::SpawnObject(AssetsData::GetAIWeapon(weaponType));
    if (weaponObj) {
        // A pooled model may still have the offset of its last use, so position and rotation are
        // cleared under the container, which carries the pose.
        weaponObj->transform()->SetParent(weaponContainer, false);
        weaponObj->transform()->SetLocalPosition({});
        weaponObj->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    const std::optional<BotWeaponsDefine> row =
        BattleData::AI ? BattleData::AI->GetWeaponData(weaponType) : std::optional<BotWeaponsDefine>();
    if (!row) {
        // held but without a row: the bare-handed strike, so no earlier life's set-up remains
        ArmMelee(AIData::GetMeleeDamage(UnposedDamageRate, static_cast<float>(BattleData::GetHealth())),
                 mould.attackDistance);
        return;
    }
    minAttackWaitingFirst = row->ShotWaitFirstMin;
    maxAttackWaitingFirst = row->ShotWaitFirstMax;
    mintAttackTime = row->ShotWaitMin;
    maxAttackTime = row->ShotWaitMax;
    ArmMelee(BattleData::Mode.IsPVPMode ? row->PVPDamage : row->Damage, mould.attackDistance);
}

void AIMelee::ArmMelee(int32_t damage, float reach) {
    if (const auto& melee = meleeManager()) {
        melee->defaultDamage.attacker =
            kit::Attacker::Body(gameObject()->GetInstanceID(), static_cast<int32_t>(faction));
        // the body's own strike box kills with the weapon in hand
        const engine::Ref<AIMeleeWeapon> held =
            weaponObj ? weaponObj->GetComponent<AIMeleeWeapon>() : nullptr;
        // An empty hand, or a model without an AIMeleeWeapon, gives kill weapon 0.
        melee->defaultDamage.killWeapon = held ? static_cast<int32_t>(held->killType) : 0;
        melee->Init(botName, damage, reach);
    }
}

void AIMelee::DisposeWeapon() {
    // The bomb's model goes back too, or a bomber would gather one per life.
    if (weaponObj) {
        PoolManager::ReleaseObject(weaponObj);
        weaponObj = nullptr;
    }
    // A bomber keeps its type after the model is gone; ResetWeapon overwrites it when the next
    // life begins.
    if (weaponType != AIWeaponType::Bom) {
        weaponType = AIWeaponType::None;
    }
}

// combat

bool AIMelee::Attack(bool strong, int32_t attackId, bool forced) {
    const bool struck = MeleeAIControllerBase::Attack(strong, attackId, forced);
    // The result of the strike is not asked, so a bomber's countdown begins with the attempt
    // itself. A body at 0 health, or one already counting down, starts none.
    if (!isBomAttacking && weaponType == AIWeaponType::Bom && currentHealth > 0.0f) {
        StopCoroutine(delayBom);
        delayBom = StartCoroutine(DelayBom());
    }
    return struck;
}

engine::Routine AIMelee::DelayBom() {
    isBomAttacking = true;
    isImmortal = true;
    co_await engine::WaitForSeconds(BomWait);
    if (AssetsData::Prefabs) {
        const std::string& path = AssetsData::Prefabs->commonAssets.AIBulletBom.prefab.path;
        // The position is read after the wait, so the blast goes off where the bomber stands by
        // then, not where it struck.
        const engine::Vector3 at = transform()->position() + engine::Vector3::up() * BlastHeight;
        engine::Ref<engine::GameObject> blast = PoolManager::SpawnObject(
            engine::Resources::Load<engine::GameObject>(path), at, engine::Quaternion::identity());
        if (engine::Ref<AIBomBullet> bullet = blast ? blast->GetComponent<AIBomBullet>() : nullptr) {
            bullet->InitBullet(
                AIData::GetMeleeDamage(BlastDamageRate, static_cast<float>(BattleData::GetHealth())), botName,
                kit::Attacker::Body(gameObject()->GetInstanceID(), static_cast<int32_t>(faction)));
        }
    }
    // Reached even when no prefab or bullet was found, so the countdown ends in this call either
    // way.
    KillSelf(botName);
}

void AIMelee::StopBom() {
    StopCoroutine(delayBom);
    delayBom = {};
}

// damage and death

void AIMelee::OnDamageTaken(const kit::DamageInfo&) {
    // A dead body says nothing here; OnKilled sends the message for the death.
    if (!isDead() && BattleData::Mode.IsSameFaction(faction)) {
        Radio(RadioType::GetDamage, botName);
    }
}

void AIMelee::OnKilled(const kit::DamageInfo& damage, bool headshot) {
    if (BattleData::Mode.IsSameFaction(faction)) {
        Radio(RadioType::Death, botName);
        return;
    }
    Radio(RadioType::KillEnemy, damage.damageType);
    if (damage.attacker.isPlayer()) { // the player's event: an ally's kill is not his
        // Sent for each enemy the player kills, with false when it was no head shot, so listeners
        // must read the value.
        vp_GlobalEvent<bool>::Send(EventData::BATTLE_PlayerHeadShot, headshot);
    }
}

} // namespace game
