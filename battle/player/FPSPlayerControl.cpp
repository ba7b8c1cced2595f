/*
 * Owns the player's rig and takes it through spawning, death, spectating, conversion to a zombie
 * and removal. Awake builds the rig once and keeps it, and SpawnPlayer and DisposePlayer switch it
 * on and off. Ragdoll and spectator camera are borrowed from the pool, one of each at a time, and
 * SpawnPlayer gives both back before a new life begins. playerCameraTrans follows whichever camera
 * shows the battle. The timed parts, the protection after a spawn and the switch from the ragdoll
 * to a soldier, run as routines whose handles are stopped before a new one starts.
 */
#include "battle/player/FPSPlayerControl.h"

#include "actors/Ragdoll.h"
#include "battle/BattleData.h"
#include "battle/BattleScreens.h"
#include "battle/FPSAIControl.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/FPSBattleControl.h"
#include "battle/MatchData.h"
#include "battle/level/FPSLevelControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/physics/FPSLayerController.h"
#include "data/preload/AssetsData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Assert.h"
#include "weapons/melee/FPSMeleeWeapon.h"
#include "weapons/state/FPSWeaponStateRules.h"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr std::string_view WatcherSwitchNext = "INPUT_WatcherSwitchNext";

void SendHealthUpdate() {
    vp_GlobalEvent<>::Send("BATTLE_UpdatePlayerHealth");
}

// The claws the saved game equips in the zombie slot (the slot's default before the game has loaded).
FPSMeleeWeaponType EquippedClaws() {
    const auto& assets = GlobalData::assets;
    if (GlobalData::localData == nullptr || !GlobalData::tableData || !assets || !assets->weaponData) {
        return FPSWeaponStateRules::GetDefaultMeleeWeapon(FPSWeaponEquipState::Equip2ZombieSlot);
    }
    return FPSWeaponStateRules(*GlobalData::localData, *GlobalData::tableData, *assets->weaponData)
        .GetDefaultEquipMeleeWeapon(FPSWeaponEquipState::Equip2ZombieSlot);
}

// The catalogue's spectator camera from its pool, or null (with a log line) when it is not there
// or carries no follow component.
engine::Ref<engine::GameObject> SpectatorCamera() {
    engine::Ref<engine::GameObject> prefab =
        AssetsData::Prefabs
            ? AssetsData::LoadTemplate(AssetsData::Prefabs->commonAssets.TPSFollowController.prefab)
            : nullptr;
    // The component is looked for on the template, so an unusable camera is turned down before a
    // copy is taken from the pool.
    if (!prefab || !prefab->GetComponent<CameraFollowWithCollision>()) {
        GameLog::Failure("spectator: no \"TPSFollowController\" camera with a CameraFollowWithCollision");
        return {};
    }
    return PoolManager::SpawnObject(prefab);
}

// The ragdoll template at a catalogue entry's path; null with a log line naming whose it is when
// there is no entry or no path.
engine::Ref<engine::GameObject> RagdollTemplate(const TemplateRef* path, const std::string& whose) {
    if (path == nullptr || path->empty()) {
        GameLog::Failure("player ragdoll: no ragdoll for " + whose);
        return {};
    }
    return AssetsData::LoadTemplate(*path);
}

} // namespace

void FPSPlayerControl::Awake() {
    auto rigTemplate = engine::Resources::Load<engine::GameObject>(std::string(RigTemplatePath));
    FPS_ASSERT(rigTemplate,
               "the player rig's template \"Player/PlayerController\" is authored under content/templates");
    playerObj = engine::Object::Instantiate(rigTemplate);
    // The rig rests inactive until SpawnPlayer, and it survives scene changes because it is built
    // just once.
    playerObj->SetActive(false);
    engine::Object::DontDestroyOnLoad(playerObj);
    playerHealthMgr = playerObj->GetComponent<kit::HealthControllerBase>();
    playerWeaponMgr = playerObj->GetComponent<FPSWeaponManager>();
    // The out-of-ammunition offer pauses the battle while it is open.
    playerWeaponMgr->offerAmmo = [](FPSPropType prop, LogAdType adType) {
        Instance()->OnGetAmmo(prop, adType, true);
    };
    playerMgr = playerObj->GetComponent<FPSController>();
    playerTrans = playerObj->transform();
    playerCameraTrans = playerMgr->worldCamera->transform();
}

void FPSPlayerControl::OnDestroy() {
    // The event list would otherwise go on calling into a destroyed object.
    vp_GlobalEvent<>::Unregister(EventData::MODE_UpdateBuff, {this, &FPSPlayerControl::UpdateBuffEfect});
}

void FPSPlayerControl::SetActive(bool active) {
    playerWeaponMgr->SetActive(active);
    playerMgr->SetActive(active);
    // Outside a running battle nothing hurts the player.
    playerHealthMgr->isImmortal = !active;
    // Unregistered first: a second activation must not hear the buffs twice.
    vp_GlobalEvent<>::Unregister(EventData::MODE_UpdateBuff, {this, &FPSPlayerControl::UpdateBuffEfect});
    if (active) {
        vp_GlobalEvent<>::Register(EventData::MODE_UpdateBuff, {this, &FPSPlayerControl::UpdateBuffEfect});
    } else {
        // The countdown ends by making the player vulnerable, so it has to stop here; running on,
        // it would undo the protection set above.
        StopImmortal();
        BattleScreens::Get().HideBattleFollowUI();
    }
}

LevelAreaData& FPSPlayerControl::SpawnArea() {
    FPSLevelControl& level = *FPSLevelControl::Instance();
    if (BattleData::Mode.IsPVPMode) {
        // In a PVP match the area comes from a randomly drawn roster entry of the player's side,
        // otherwise from the level's own data.
        return level.GetArea(MatchData::GetRandomAIData(BattleData::Mode.playFaction).area, true);
    }
    return level.GetArea(static_cast<int32_t>(BattleData::Mode.LevelData.playerArea), false);
}

void FPSPlayerControl::SpawnPlayer(bool resetData, bool resetPlayerPosition) {
    const engine::Ref<FPSBattleAudioControl> audio = FPSBattleAudioControl::Instance();
    audio->SetAudioListenerEnable(false); // the rig's camera hears the battle now
    audio->PlayStart();
    // The remains of the last life go first; DisposeWatcher also points playerCameraTrans back at
    // the rig's camera.
    DisposeRagdoll();
    DisposeWatcher();
    if (!playerObj->activeSelf()) {
        playerObj->SetActive(true);
    }
    // Without a new position the player goes on where he stands, as in a conversion in place.
    if (resetPlayerPosition) {
        LevelAreaData& area = SpawnArea();
        playerTrans->SetParent(transform(), false);
        // Set after the parent, so that the position and angles hold as world values whatever the
        // parent's transform is.
        playerTrans->SetPosition(area.GetRandomPos());
        playerTrans->SetEulerAngles(area.GetEAngle());
    }
    playerMgr->ResetData(resetData);
    // The new maximum goes in before ResetHealth, so that the reset works from it and not from the
    // last life's value.
    playerHealthMgr->maxHealth = static_cast<float>(BattleData::GetHealth());
    playerHealthMgr->maxArmor = 0;
    playerHealthMgr->ResetHealth();
    playerWeaponMgr->ResetData();
    // An offer left open by the last life would otherwise block the next ones in OnGetAmmo.
    isOpenAmmoUI = false;
    if (!resetData && BattleData::Mode.playMode == LevelType::Skyscraper) {
        playerWeaponMgr->UpdateWeaponBuff(); // a new floor: its bans and loans again
    }
    SendHealthUpdate();
    vp_GlobalEvent<>::Send("MAIN_UpdatePropUI");
}

// Works out again what depends on the buffs: health, walk speed, firing, reloading and the
// weapon's own buff. Each call also resets the health, not just its maximum.
void FPSPlayerControl::UpdateBuffEfect() {
    playerHealthMgr->maxHealth = static_cast<float>(BattleData::GetHealth());
    playerHealthMgr->maxArmor = 0;
    playerHealthMgr->ResetHealth();
    SendHealthUpdate();
    playerMgr->UpdateSpeed(playerWeaponMgr->CurrentMoveSpeed(), playerWeaponMgr->KillType());
    playerWeaponMgr->UpdateShotSpeed();
    playerWeaponMgr->UpdateReloadSpeed();
    playerWeaponMgr->UpdateWeaponBuff();
}

void FPSPlayerControl::DisposePlayer() {
    // Hearing goes back to the battle's own listener, since the rig that carried it is about to be
    // switched off.
    FPSBattleAudioControl::Instance()->SetAudioListenerEnable(true);
    DisposeRagdoll();
    DisposeWatcher();
    StopImmortal();
    playerObj->SetActive(false);
}

void FPSPlayerControl::SpawnRagdoll(const engine::Ref<engine::GameObject>& prefab, bool deathAni) {
    FPSBattleAudioControl::Instance()->PlayPlayerDead();
    // player3rdObj holds a single ragdoll; overwriting it would lose the old one without giving it
    // back to the pool.
    DisposeRagdoll();
    // Without a template the death sound and the death view still play.
    if (prefab) {
        player3rdObj = PoolManager::SpawnObject(prefab, playerTrans->position() + playerTrans->forward(),
                                                playerTrans->rotation());
        // A fresh copy went limp when made; one back from the pool was reset on release.
        if (auto ragdoll = player3rdObj->GetComponent<Ragdoll>()) {
            ragdoll->ActivateRagdoll();
        }
    }
    // BecomeWatcher passes false: its rig is already switched off, and the view moves to the
    // spectator camera.
    if (deathAni) {
        playerMgr->PlayDeathAnim();
    }
}

engine::Ref<engine::GameObject> FPSPlayerControl::SideRagdoll() {
    const PreCreateCharacter* entry =
        AssetsData::Prefabs ? AssetsData::GetCharacterData(BattleData::Mode.playFaction) : nullptr;
    return RagdollTemplate(entry ? &entry->radgollPrefab : nullptr,
                           "side \"" + EnumName(BattleData::Mode.playFaction) + "\"");
}

engine::Ref<engine::GameObject> FPSPlayerControl::ClawRagdoll() {
    const PreCreatedZombie* entry =
        AssetsData::Prefabs ? AssetsData::GetZombieData(BattleData::Player.MeleeWeapon) : nullptr;
    return RagdollTemplate(entry ? &entry->meleeRagdollPrefab : nullptr,
                           "the claws \"" + EnumName(BattleData::Player.MeleeWeapon) + "\"");
}

void FPSPlayerControl::DisposeRagdoll() {
    // The object can have been destroyed in the meantime, for example with its scene; then there
    // is nothing to release and just the reference is dropped.
    if (engine::IsAlive(player3rdObj)) {
        if (auto ragdoll = player3rdObj->GetComponent<Ragdoll>()) {
            // Reset before the release, so that the pool does not hand out a limp body next time.
            ragdoll->ResetRagdoll();
        }
        PoolManager::ReleaseObject(player3rdObj, true);
    }
    player3rdObj = nullptr;
}

void FPSPlayerControl::BecomeWatcher() {
    playerObj->SetActive(false);
    BattleScreens::Get().HideBattleInputUI();
    SpawnRagdoll(SideRagdoll(), false);
    engine::Ref<engine::GameObject> camera = SpectatorCamera();
    // Without a camera the watching goes on with followCamera null, which OnSwitchTarget and
    // DisposeWatcher both check for.
    followCamera = camera ? camera->GetComponent<CameraFollowWithCollision>() : nullptr;
    if (followCamera) {
        // The view starts on the player's own ragdoll, so SpawnRagdoll has to come before this.
        followCamera->SetTarget(player3rdObj ? player3rdObj->transform() : nullptr);
        playerCameraTrans = camera->transform();
    }
    BattleScreens::Get().ShowBattleFollowUI();
    vp_GlobalEvent<>::Register(WatcherSwitchNext, {this, &FPSPlayerControl::OnSwitchTarget});
    // Of two waiting routines the older would switch the target too early.
    StopSwitchToAI();
    switchToAICor = StartCoroutine(DelaySwitchToAI());
}

void FPSPlayerControl::BecomeZombie() {
    playerMgr->UpdateLayerAndTag(std::string(FPSLayerController::Zombie), FPSLayerController::ZombierMask);
    // Soldiers that were aiming at the player as a human or hunting him as a zombie have to choose
    // again now that he has changed sides.
    FPSAIControl::Instance()->ClearZombieTarget();
    // The next loadout holds the claws equipped for the zombie slot, in hand at the respawn.
    MatchData::CurrentMeleeWeapon = EquippedClaws();
    BattleData::ResetData(false);
    // The same battle goes on: both arguments are false because this is neither a fresh start nor
    // a new place.
    FPSBattleControl::Instance()->StartBattle(false, false);
}

engine::Routine FPSPlayerControl::DelaySwitchToAI() {
    co_await engine::WaitForSeconds(SwitchToAISeconds);
    DisposeRagdoll();
    // OnSwitchTarget stops this very routine through its handle, so it has to be the last step;
    // code after it could not count on running.
    OnSwitchTarget();
}

void FPSPlayerControl::StopSwitchToAI() {
    StopCoroutine(switchToAICor);
    switchToAICor = engine::Coroutine();
}

void FPSPlayerControl::OnSwitchTarget() {
    // A switch by hand cancels the automatic one, which would otherwise pull the view off the
    // chosen target moments later. The ragdoll then lies there until the next DisposeRagdoll.
    StopSwitchToAI();
    if (followCamera) {
        followCamera->SetTarget(FPSAIControl::Instance()->GetActiveAI());
    }
}

// Undoes BecomeWatcher. It also runs at each spawn and removal when nobody was watching, so its
// steps have to bear a missing camera and a routine that is not running.
void FPSPlayerControl::DisposeWatcher() {
    playerCameraTrans = playerMgr->worldCamera->transform();
    StopSwitchToAI();
    vp_GlobalEvent<>::Unregister(WatcherSwitchNext, {this, &FPSPlayerControl::OnSwitchTarget});
    BattleScreens::Get().HideBattleFollowUI();
    if (engine::IsAlive(followCamera)) {
        // The target is cleared before the release, so that the pooled camera does not hold on to
        // a body of this battle.
        followCamera->SetTarget(nullptr);
        PoolManager::ReleaseObject(followCamera->gameObject(), true);
    }
    followCamera = nullptr;
}

void FPSPlayerControl::SetImmortal(bool able) {
    // Stopping first makes a repeated call start the full time again: one second into the
    // protection, three more follow.
    StopImmortal();
    if (able) {
        immortalCor = StartCoroutine(EnableImmortal());
    }
}

void FPSPlayerControl::StopImmortal() {
    StopCoroutine(immortalCor);
    immortalCor = engine::Coroutine();
}

engine::Routine FPSPlayerControl::EnableImmortal() {
    // Ends after three seconds of scaled time, or when stopped (pause, a new spawn, battle end).
    playerHealthMgr->isImmortal = true;
    float remaining = ImmortalSeconds;
    while (remaining > 0.0f) {
        co_await engine::NextFrame();
        remaining -= engine::Time::deltaTime();
        // Listeners get the share that is left: 1.5 of 3 seconds gives 0.5.
        vp_GlobalEvent<float>::Send("BATTLE_UpdateInvincibleCountDown", remaining / ImmortalSeconds);
    }
    // The last frame can take the remainder below 0, so a clean 0 closes the countdown.
    vp_GlobalEvent<float>::Send("BATTLE_UpdateInvincibleCountDown", 0.0f);
    if (playerHealthMgr) {
        playerHealthMgr->isImmortal = false;
    }
}

void FPSPlayerControl::AddHealth(float addRate) {
    // The share is cut to whole points: 0.05 of 150 is 7.5 and heals 7, while a share worth less
    // than one point heals nothing.
    playerHealthMgr->AddHealth(static_cast<int32_t>(std::trunc(playerHealthMgr->maxHealth * addRate)));
    SendHealthUpdate();
}

// Switches the effect of the claws in hand on or off; other weapons, an empty hand and the
// remaining claws do nothing.
void FPSPlayerControl::Skill(bool able) {
    if (!playerWeaponMgr || playerWeaponMgr->currentWeaponType != FPSWeaponType::Melee) {
        return;
    }
    const engine::Ref<FPSMeleeWeapon>& claw = playerWeaponMgr->currentMeleeWeapon;
    if (!claw) {
        return;
    }
    if (claw->weaponType == FPSMeleeWeaponType::Zombie3) {
        // A claw speed of 250 becomes 400, which UpdateSpeed turns into 400 / 250 = 1.6 times the
        // base speed; switching off passes the claw's own speed again.
        playerMgr->UpdateSpeed(claw->weaponMoveSpeed * (able ? 1.6f : 1.0f), claw->killType);
    } else if (claw->weaponType == FPSMeleeWeaponType::Zombie2) {
        // Armour as large as the player's health while the skill lasts, and none after it.
        playerHealthMgr->currentArmor = able ? static_cast<float>(BattleData::GetHealth()) : 0.0f;
    }
}

void FPSPlayerControl::OnGetAmmo(FPSPropType propType, LogAdType adType, bool puase) {
    // One offer at a time: requests that come in while it is open are dropped, not queued.
    if (isOpenAmmoUI) {
        return;
    }
    const PropsDefine* row = nullptr;
    if (GlobalData::tableData) {
        for (const PropsDefine& prop : GlobalData::tableData->Props) {
            if (prop.Type == propType) {
                // The first row of the type counts; the pointer leads into the table itself, so
                // the table must stay as it is until the offer is made.
                row = &prop;
                break;
            }
        }
    }
    if (row == nullptr) {
        // Nothing to offer: go on with another weapon instead of a pop-up that can grant nothing.
        GameLog::Failure("ammunition offer: no \"Props\" row of type \"" + std::string(EnumName(propType)) +
                         "\"");
        playerWeaponMgr->CheckAmmoAndSwitchWeapon();
        return;
    }
    // An unset hook cannot be called, so the player moves on to a weapon with ammunition here as
    // well.
    if (!showAmmoOffer) {
        GameLog::Failure("ammunition offer: no screen to offer it on");
        playerWeaponMgr->CheckAmmoAndSwitchWeapon();
        return;
    }
    // Raised before the call, so that an answer given inside showAmmoOffer can lower it again.
    isOpenAmmoUI = true;
    showAmmoOffer(propType, row->AdRewardCount, adType, puase,
                  [](bool succ) { FPSPlayerControl::Instance()->OnGetAmmoRes(succ); });
}

void FPSPlayerControl::OnGetAmmoRes(bool succ) {
    // Lowered before the weapons are touched, so that a new offer they ask for is not turned away
    // by OnGetAmmo.
    isOpenAmmoUI = false;
    if (succ) {
        playerWeaponMgr->AddWeaponAmmo(true);
    } else {
        playerWeaponMgr->CheckAmmoAndSwitchWeapon();
    }
}

} // namespace game
