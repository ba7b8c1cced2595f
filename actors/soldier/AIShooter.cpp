/*
 * Takes a pooled soldier through its life: InitAI sets up side, identity, targets, weapon and
 * behaviour, DelayReleaseAI strips it at death, and ResetData clears what is left before the next
 * use. Set-up is ordered, because a gun is handed the name and damage layers that SetData works
 * out. weaponType records what is held, and it decides whether DisposeWeapon has anything to give
 * back and whether the health bar shows a sniper's wait. Several overrides run the kit
 * controller's step first, then add radio calls or health bar changes.
 */
#include "actors/soldier/AIShooter.h"

#include "actors/AIC4Manager.h"
#include "actors/CharacterHealthBar.h"
#include "actors/Ragdoll.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "actors/aiweapons/AIThrowGrenadeManager.h"
#include "actors/behaviours/BehaviourGraphs.h"
#include "battle/BattleData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "data/assets/DataAssetLoading.h"
#include "data/enums/ModeFunctionType.h"
#include "data/enums/RadioType.h"
#include "data/global/GlobalData.h"
#include "data/physics/FPSLayerController.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Waits.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/combat/ShooterWeaponBase.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "platform/kit/headtrack/HeadTrack.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"
#include "weapons/AutoLockTarget.h"

namespace game {

// Listeners are added once per object here, not once per life in InitAI; otherwise a body reused
// from the pool would collect another set each time and answer a single death several times.
void AIShooter::Awake() {
    ShooterAIControllerBase::Awake();
    SetUpBody();
    aIC4Manager = GetComponent<AIC4Manager>();
    ears = GetComponent<kit::NoiseListener>();
    onDead.AddListener([this](const engine::Ref<engine::GameObject>&) { ActiveAIRagdoll(); });
    onReceiveDamage.AddListener(this, &AIShooter::OnGetDamage);
}

void AIShooter::OnDestroy() {
    // The manager's hold on the guns is dropped before the base class tears down, while the
    // manager can still be asked for.
    if (const auto& shooters = shooterManager()) {
        shooters->rightWeapon = nullptr;
        shooters->leftWeapon = nullptr;
    }
    weaponObj = nullptr;
    weaponHandle = nullptr;
    meleeWeaponHandle = nullptr;
    aIC4Manager = nullptr;
    ears = nullptr;
    ReleaseBodyLinks();
    ShooterAIControllerBase::OnDestroy();
}

void AIShooter::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

void AIShooter::Update() {
    // Sampled before the base update, which may pick a target, so the radio call marks the change
    // from no target to one. A target held for 100 frames gives one call, and a direct switch from
    // one target to another gives none.
    const bool hadTarget = static_cast<bool>(currentTarget());
    ShooterAIControllerBase::Update();
    if (!hadTarget && currentTarget() && BattleData::Mode.IsSameFaction(faction)) {
        Radio(RadioType::FindEnemy, botName); // a target found
    }
}

// life

void AIShooter::InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                       DeadDamageCallback deadCallback) {
    AICombatBody::InitAI(entry, bot, side, std::move(deadCallback));
    // The root capsule takes the side's layer and tag, so bullets and sight of the other side find it.
    gameObject()->SetLayer(side == FactionType::VB ? FPSLayerController::CompanionAIMask
                                                   : FPSLayerController::EnemyMask);
    gameObject()->SetTag(FPSLayerController::GetFirendTag(side));
    if (ragdoll) {
        ragdoll->SetBodypartTag(side);
    }
    // Must come before AddWeapon, because ArmFirearm passes botName and the manager's damageLayers
    // to the gun, and before the health bar, which shows the name. A null bot gives an empty name,
    // which leaves the old one standing.
    SetData(entry.mouldData, bot != nullptr ? std::string_view(bot->RobotName) : std::string_view());
    AddWeapon(entry.mouldData.weapon);
    // Without battle AI data the soldier keeps the maximum it already has. The maximum is set
    // before ResetHealth so that the refill can use the new value.
    maxHealth = BattleData::AI ? static_cast<float>(BattleData::AI->GetBaseHealth()) : maxHealth;
    ResetHealth();
    if (healBarUI) {
        healBarUI->ResetData(botName, faction, static_cast<int32_t>(countryType()));
    }
    if (ModeEnables(ModeFunctionType::AIStartImmortal)) {
        ActiveImmortal();
    }
    triggerRound = entry.triggerRound;
    // The behaviour graph is set only now, when the soldier has its targets, weapon and health.
    SetAction(entry);
    ClearBombFlags();
}

void AIShooter::SetData(const AISingleBaseData& mould, std::string_view name) {
    if (!name.empty()) {
        botName = std::string(name);
    }
    if (engine::Ref<AIThrowGrenadeManager> thrower = GetComponent<AIThrowGrenadeManager>()) {
        thrower->InitDamageType(botName);
    }
    // Needs both the mode's switch and a soldier of the other side; one on the player's side
    // doesn't get it even when the mode allows it.
    ResetAutoLock(ModeEnables(ModeFunctionType::AIAutoLock) && !BattleData::Mode.IsSameFaction(faction));
    if (shadowRender) {
        shadowRender->SetActive(true);
    }
    const engine::Vector3 position = transform()->position();
    // A custom start point replaces only the start position; the move goal and the dropped-gun
    // position below still use the place where the body stands.
    kit::AIControllerBase::startPosition = customStartPoint() ? customStartingPoint->position() : position;
    // Facing its own forward and having its own position as goal, the soldier starts with no turn
    // or walk left over from an earlier life.
    TurnTo(transform()->forward());
    moveGoal = position;
    // Puts the dropped gun at zero distance, so FindWeapon doesn't walk anywhere until
    // SetDropWeaponData names a real one.
    dropWeaponPosition = position;
    ApplyMould(mould);
    const int32_t mask = DetectDamageTargets();
    if (const auto& shooters = shooterManager()) {
        shooters->damageLayers = FPSLayerController::GetAIDamgeLayer(mask, true);
        // The manager outlives a single life of the body, so tags from the last side must go
        // before the new ones are added.
        shooters->ignoreTags.Clear();
        for (std::string& tag : FPSLayerController::GetDamageIgnoreTags(mask)) {
            shooters->ignoreTags.Add(std::move(tag));
        }
    }
}

void AIShooter::SetAction(const AISingleTData& entry) {
    if (fsm) {
        fsm->SetGraph(BehaviourGraphs::Get(pvpoptFsm));
    }
    // Brings back the defending state, in case the last life ended with the LockMovement tag in
    // place.
    ResetHeadtrack(true);
    ResetAction(entry);
}

void AIShooter::ResetHeadtrack(bool defend) {
    const engine::Ref<kit::HeadTrack>& tracker = headTrack();
    if (!tracker) {
        return;
    }
    static constexpr std::string_view LockMovement = "LockMovement";
    if (!defend) {
        tracker->animatorTags.Add(std::string(LockMovement));
        return;
    }
    kit::TagList kept;
    // Rebuilds the list without LockMovement, which removes every copy if it was added more than
    // once and leaves the other tags in.
    for (const std::string& tag : tracker->animatorTags.values()) {
        if (tag != LockMovement) {
            kept.Add(tag);
        }
    }
    tracker->animatorTags = kept;
}

void AIShooter::DelayReleaseAI(ReleaseCallback releaseCallback) {
    if (shadowRender) {
        shadowRender->SetActive(false);
    }
    // Aim lock, gun and shadow go at once; only the body itself waits for its release.
    ResetAutoLock(false);
    DisposeWeapon();
    // The zombie mode hands its dead back at once, to keep its crowds flowing.
    StartRelease(std::move(releaseCallback), BattleData::Mode.IsPVPZombieMode ? 0.0f : ReleaseWait);
}

void AIShooter::ResetData() {
    ShooterAIControllerBase::ResetData();
    ResetAIBody();
    // Stops what this life still has running, so that nothing started in it acts on the soldier's
    // next one.
    StopLifeRoutines();
    ResetAutoLock(false);
    // After DelayReleaseAI this finds weaponType at None and does nothing. It matters for a
    // soldier reset without having gone through that release.
    DisposeWeapon();
    if (ragdoll) {
        ragdoll->ResetRagdoll();
    }
    ResetAttackTime();
    // A point left set could be taken by SetData as the start position of the next life.
    SetCustomPoint(nullptr);
    if (fsm) {
        fsm->ResetFSM();
    }
    waitingReload = false;
    IsReloading = false;
    isStrafeGetDamage = false;
    ClearBombFlags();
}

void AIShooter::ClearBombFlags() {
    isHoldtimeBomb = false;
    isInInstallPos = false;
    isDealingWithBomb = false;
    arrivedInstallArea = false;
}

// weapons

bool AIShooter::IsSniperWeaopon(AIWeaponType type) {
    return type == AIWeaponType::AWP || type == AIWeaponType::G3SG1 || type == AIWeaponType::SSG08;
}

void AIShooter::AddWeapon(AIWeaponType type) {
    // Both are recorded even if no weapon follows, as with the bomb or a type without a row.
    // DisposeWeapon clears weaponType but leaves lastWeaponType, which therefore still tells what
    // was last held.
    weaponType = lastWeaponType = type;
    const std::optional<BotWeaponsDefine> row =
        BattleData::AI ? BattleData::AI->GetWeaponData(type) : std::optional<BotWeaponsDefine>();
    if (!row || type == AIWeaponType::Bom) {
        return; // unarmed: the weapon behaviours send it to dropped guns
    }
    // Any value other than the default marks the row as a melee weapon; the default means a
    // firearm.
    if (row->PlayerMeleeMap != FPSMeleeWeaponType{}) {
        ArmMelee(type, *row);
    } else {
        ArmFirearm(type, *row);
    }
}

void AIShooter::ArmMelee(AIWeaponType type, const BotWeaponsDefine& row) {
    minAttackWaitingFirst = row.ShotWaitFirstMin;
    maxAttackWaitingFirst = row.ShotWaitFirstMax;
    mintAttackTime = row.ShotWaitMin;
    maxAttackTime = row.ShotWaitMax;
    // The first pose for this type is used and ends the search. Without a matching pose or a melee
    // handle no model is spawned, though the attack times above still apply.
    for (const AIMeleeIKConfig& pose : ikConfig) {
        if (pose.weaponType != type || !meleeWeaponHandle) {
            continue;
        }
        // The pose goes on the handle, and the model then sits at zero inside it, so one model can
        // be held differently by different bodies.
        meleeWeaponHandle->SetLocalPosition(pose.position);
        meleeWeaponHandle->SetLocalScale(pose.scale);
        meleeWeaponHandle->SetLocalEulerAngles(pose.rotate);
        weaponObj = PoolManager::SpawnObject(AssetsData::GetAIWeapon(type));
        if (weaponObj) {
            weaponObj->transform()->SetParent(meleeWeaponHandle, false);
            weaponObj->transform()->SetLocalPosition({});
            weaponObj->transform()->SetLocalRotation(engine::Quaternion::identity());
        }
        return;
    }
}

void AIShooter::ArmFirearm(AIWeaponType type, const BotWeaponsDefine& row) {
    minTimeShooting = row.ShotTimeMin;
    maxTimeShooting = row.ShotTimeMax;
    minShotWaiting = row.ShotWaitMin;
    maxShotWaiting = row.ShotWaitMax;
    // Follows the burst and pause ranges because it draws the running pause anew; called before
    // them, it would draw from the previous weapon's numbers. weaponType is already the new one,
    // so a sniper also starts with its progress bar hidden.
    ResetAttackTime();
    minShotWaitingFirst = minAttackWaitingFirst = row.ShotWaitFirstMin;
    maxShotWaitingFirst = maxAttackWaitingFirst = row.ShotWaitFirstMax;
    mintAttackTime = row.ShotWaitMin;
    maxAttackTime = row.ShotWaitMax;
    // Sniper rifles use their pause between shots to reload; other guns don't.
    doReloadWhileWaiting = IsSniperWeaopon(type);
    weaponClipSize = row.ClipSize;
    weaponObj = PoolManager::SpawnObject(AssetsData::GetAIWeapon(type));
    // The timing ranges stay set even when no model could be had; the soldier is then simply
    // without a gun.
    if (!weaponObj) {
        return;
    }
    if (weaponHandle) {
        weaponObj->transform()->SetParent(weaponHandle, false);
    }
    weaponObj->transform()->SetLocalPosition({});
    weaponObj->transform()->SetLocalRotation(engine::Quaternion::identity());
    engine::Ref<AIShooterWeapon> weapon = weaponObj->GetComponent<AIShooterWeapon>();
    if (!weapon || !shooterManager()) {
        return;
    }
    // The gun gets its owner, numbers and damage layers before the manager takes it into the right
    // hand.
    weapon->UpdateData(botName, cacheData, row, shooterManager()->damageLayers);
    shooterManager()->SetRightWeapon(weapon);
    // A pooled gun may come back with a partly used clip, so each new holder starts with a full
    // one.
    weapon->ammo = weapon->clipSize;
}

void AIShooter::DisposeWeapon() {
    // The bomb never spawns a model in AddWeapon, and None means the gun has already gone back, so
    // a repeated call can't release it twice.
    if (weaponType == AIWeaponType::None || weaponType == AIWeaponType::Bom) {
        return;
    }
    weaponType = AIWeaponType::None;
    // The manager lets go first, so it doesn't keep a gun that the pool may hand to another
    // soldier.
    if (const auto& shooters = shooterManager()) {
        shooters->rightWeapon = nullptr;
        shooters->leftWeapon = nullptr;
    }
    if (weaponObj) {
        PoolManager::ReleaseObject(weaponObj);
        weaponObj = nullptr;
    }
}

void AIShooter::ChangeWeapon(AIWeaponType type) {
    // The old gun has to go first: AddWeapon overwrites weaponType and weaponObj, and the model in
    // hand could no longer be given back.
    DisposeWeapon();
    AddWeapon(type);
    // dropWeaponID is the one last given to SetDropWeaponData, so that must be called for this gun
    // before the change is made.
    vp_GlobalEvent<int32_t>::Send(EventData::MODE_PickupWeapon, dropWeaponID);
}

void AIShooter::FindWeapon() {
    // Within 0.5 counts as arrived: at 0.4 it gives no further move order, at 2.0 it walks on.
    if (engine::Vector3::Distance(transform()->position(), dropWeaponPosition) >= 0.5f) {
        MoveTo(dropWeaponPosition);
    }
}

void AIShooter::SetDropWeaponData(const std::optional<AIDropWeaponData>& data) {
    if (data) {
        dropWeaponID = data->dropID;
        dropWeaponPosition = data->pos;
    }
}

// damage and death

void AIShooter::OnDamageTaken(const kit::DamageInfo&) {
    // Stays set until ResetData, so one hit is enough to make a GetDamage soldier strafe for the
    // rest of its life.
    isStrafeGetDamage = true;
    // A deadly hit is left to OnKilled, so the side doesn't hear a hit call and a death call
    // together.
    if (!isDead() && BattleData::Mode.IsSameFaction(faction)) {
        Radio(RadioType::GetDamage, botName);
    }
}

void AIShooter::OnKilled(const kit::DamageInfo& damage, bool) {
    if (BattleData::Mode.IsSameFaction(faction)) {
        Radio(RadioType::Death, botName);
    } else {
        // For a dead enemy the call carries the damageType of the hit instead of this soldier's
        // name.
        Radio(RadioType::KillEnemy, damage.damageType);
    }
}

void AIShooter::InitFollowTarget() {
    ShooterAIControllerBase::InitFollowTarget(FPSLayerController::GetFirendTag(faction));
}

// shot rhythm

void AIShooter::SetAttackTime(float min, float max) {
    // Holds until the next firearm is armed, since ArmFirearm writes the weapon row's range over
    // it. The first-wait and wait ranges below are replaced in the same way.
    minTimeShooting = min;
    maxTimeShooting = max;
}

void AIShooter::SetFirstAttackWaitTime(float min, float max) {
    minShotWaitingFirst = min;
    maxShotWaitingFirst = max;
}

void AIShooter::SetAttackWaitTime(float min, float max) {
    minShotWaiting = min;
    maxShotWaiting = max;
    ResetAttackTime();
}

void AIShooter::SetStrafe() {
    if (!isStrafing()) {
        SetStrafing(true);
    }
}

void AIShooter::SetIgnoreTags(const kit::TagList& tags) {
    const engine::Ref<kit::ShooterManager>& manager = shooterManager();
    if (!manager) {
        return;
    }
    // The manager's list serves guns taken up later, while the loop updates those already in hand.
    // SetData replaces it at the next set-up.
    manager->ignoreTags = tags;
    for (const engine::Ref<kit::ShooterWeaponBase>& held : {manager->rightWeapon, manager->leftWeapon}) {
        if (held) { // the guns in hand took the old list when they were handed over
            held->ignoreTags = tags;
        }
    }
}

void AIShooter::InitAttackTime() {
    ShooterAIControllerBase::InitAttackTime();
    isSwitchToWaitState = false;
    if (IsSniperWeaopon(weaponType) && healBarUI) {
        // waitingToShot is a point in game time, while the bar wants the time left: a shot due at
        // 12.5 with the clock at 10.0 shows 2.5 seconds.
        healBarUI->EnabledFireProgress(waitingToShot - engine::Time::time());
    }
}

void AIShooter::ResetAttackTime() {
    ShooterAIControllerBase::ResetAttackTime();
    isSwitchToWaitState = false;
    if (IsSniperWeaopon(weaponType) && healBarUI) {
        healBarUI->SetFireProgressActive(false);
    }
}

void AIShooter::SwitchToWaitState() {
    ShooterAIControllerBase::SwitchToWaitState();
    // The AWP and the SSG08 only, not the G3SG1.
    const bool boltAction = weaponType == AIWeaponType::AWP || weaponType == AIWeaponType::SSG08;
    // During a reload the bar stays as it is, because the wait for the next shot isn't what holds
    // the soldier up then.
    if (isInCombat() && !IsReloading && boltAction && healBarUI) {
        healBarUI->EnabledFireProgress(waitingToShot - engine::Time::time());
    }
}

// GetDamage turns true with the first hit of a life, and FireEnd holds only while a reload lasts.
// None, like any value outside the enum, falls through to false.
bool AIShooter::strafeCombatMovement() const {
    switch (strafeType) {
    case AIStrafeType::EnterCombat:
        return true;
    case AIStrafeType::GetDamage:
        return isStrafeGetDamage;
    case AIStrafeType::FireEnd:
        return IsReloading;
    case AIStrafeType::None:
        break;
    }
    return false;
}

void AIShooter::ThrowGrenade(const std::string& throwable) {
    // Without a thrower there is neither a grenade nor the throwing animation.
    if (engine::Ref<AIThrowGrenadeManager> thrower = GetComponent<AIThrowGrenadeManager>()) {
        thrower->Throw(throwable);
        // The trigger name is hashed once, on the first throw, and shared by all soldiers.
        static const int32_t ThrowTrigger = engine::Animator::StringToHash("Throw");
        animatorParameters().SetTrigger(ThrowTrigger);
    }
}

const kit::Noise* AIShooter::LastNoise() const {
    // Points into the listener's own data, so use it at once rather than keep it. Null means no
    // listener or nothing heard yet.
    return ears && ears->hasHeard() ? &ears->lastNoise() : nullptr;
}

const kit::Noise* AIShooter::NearestNoise(const std::vector<kit::NoiseType>* types) const {
    // Nearness is measured from where the soldier stands now, not from where it stood when the
    // noise was heard.
    return ears ? ears->NearestHeard(transform()->position(), types) : nullptr;
}

} // namespace game
