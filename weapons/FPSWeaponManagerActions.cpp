// The weapon manager's per-frame fire input, its discrete operations, the ammunition refill and
// the callbacks of the equipped weapon.

#include "battle/BattleData.h"
#include "battle/player/FPSController.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/utils/EnumNames.h"
#include "data/ai/AIData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/input/FPSInputData.h"
#include "data/physics/FPSLayerController.h"
#include "data/wallet/IAPHandle.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/physics/Physics.h"
#include "weapons/BattleForWeapons.h"
#include "weapons/FPSWeaponManager.h"
#include "weapons/arms/FPSArmController.h"
#include "weapons/arms/FPSWeaponSight.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/manager/BattlePropCount.h"
#include "weapons/manager/WeaponAmmoRules.h"
#include "weapons/melee/FPSMeleeWeapon.h"

#include <utility>

namespace game {

namespace {

const Config* Tables() {
    return GlobalData::tableData.get();
}

// Gives the count from the first row for this prop, or 0 when the tables are absent or have no
// such row.
int32_t RewardCount(FPSPropType type) {
    if (const Config* tables = Tables()) {
        for (const PropsDefine& row : tables->Props) {
            if (row.Type == type) {
                return row.AdRewardCount;
            }
        }
    }
    return 0;
}

// Reads the same definition state that SpawnWeaponOf stores in a record, so the slot found here
// matches the spawned gun's. A type without a definition counts as a main-slot weapon.
FPSWeaponEquipState SlotOf(FPSShooterWeaponType type) {
    const auto& assets = GlobalData::assets;
    const ShooterWeaponItem* def =
        assets && assets->weaponData ? assets->weaponData->GetWeaponData(type) : nullptr;
    return def != nullptr ? def->state : FPSWeaponEquipState::Equip2MainSlot;
}

} // namespace

// What the fire-input routine reads and drives, answered by the manager.
class FPSWeaponManager::InputPort final : public FireInputPort {
public:
    explicit InputPort(FPSWeaponManager& manager) : manager(manager) {}

    bool FireDown() const override { return FPSInputData::GetButtonDown(ButtonInputType::Fire); }
    // The routine can write the Fire button as well as read it, which changes the input state
    // shared with other readers of FPSInputData.
    void SetFireDown(bool down) override { FPSInputData::SetButtonState(ButtonInputType::Fire, down); }
    bool AutoFireSwitch() const override { return FPSInputData::GetButtonDown(ButtonInputType::AutoFire); }
    bool CanAutoAttack() const override { return manager.CanAutoAttack(); }
    bool CastAutoFireRay() override { return manager.CastAutoFireRay(); }
    bool CanAttack() const override { return manager.CanAttack(); }
    // These two are defined further down because they use Ask, which is declared after this class.
    bool IsAttackBegin() const override;
    bool IsCancelAttack() const override;
    void Attack() override { manager.Attack(); }
    void StopAttack() override { manager.StopAttack(); }
    void AttackBegin() override { manager.AttackBegin(); }
    void AttackEnd() override { manager.AttackEnd(); }

private:
    // Holds a plain reference, so a port must not outlive its manager; Update builds one on the
    // stack for a single step.
    FPSWeaponManager& manager;
};

// The current weapon's property, by kind; `fallback` without one.
template <class Value, class Get>
Value Ask(const FPSWeaponManager::FPSWeapon* record, Value fallback, Get&& get) {
    if (record == nullptr) {
        return fallback;
    }
    switch (record->weaponType) {
    case FPSWeaponType::Shooter:
        return static_cast<Value>(get(*record->shooter));
    case FPSWeaponType::Melee:
        return static_cast<Value>(get(*record->melee));
    case FPSWeaponType::Throw:
        return static_cast<Value>(get(*record->thrower));
    default:
        return fallback;
    }
}

// Does `act` to the current weapon, by kind; nothing without one.
template <class Act> void Visit(FPSWeaponManager::FPSWeapon* record, Act&& act) {
    // Reuses Ask for its choice by kind; the returned bool exists just to satisfy it and is
    // dropped.
    Ask(record, false, [&act](auto& w) {
        act(w);
        return true;
    });
}

bool FPSWeaponManager::InputPort::IsAttackBegin() const {
    return Ask(manager.CurrentWeapon(), false, [](auto& w) { return w.IsAttackBegin(); });
}

bool FPSWeaponManager::InputPort::IsCancelAttack() const {
    return Ask(manager.CurrentWeapon(), false, [](auto& w) { return w.IsCancelAttack(); });
}

float FPSWeaponManager::CurrentMoveSpeed() const {
    return Ask(CurrentWeapon(), 1.0f, [](auto& w) { return w.weaponMoveSpeed; });
}

KillWeaponType FPSWeaponManager::KillType() const {
    return Ask(CurrentWeapon(), KillWeaponType::None, [](auto& w) { return w.killType; });
}

FPSFireInputMode FPSWeaponManager::FireMode() const {
    return Ask(CurrentWeapon(), FPSFireInputMode::Touch, [](auto& w) { return w.fireMode; });
}

bool FPSWeaponManager::CanAutoAttack() const {
    return Ask(CurrentWeapon(), false, [](auto& w) { return w.canAutoFire; });
}

bool FPSWeaponManager::SpecialAction() const {
    return Ask(CurrentWeapon(), false, [](auto& w) { return w.specialAction; });
}

FPSWeaponSpecialType FPSWeaponManager::SpecialType() const {
    // Throwing weapons are answered before Ask, so they report no special action whatever their
    // own field holds.
    if (currentWeaponType == FPSWeaponType::Throw) {
        return FPSWeaponSpecialType::None;
    }
    return Ask(CurrentWeapon(), FPSWeaponSpecialType::None, [](auto& w) { return w.fPSWeaponSpecialType; });
}

bool FPSWeaponManager::IsOnSpecial() const {
    // The type check must come first: it is what allows the current record's shooter to be
    // dereferenced.
    return IsShotWeapon() && CurrentWeapon()->shooter->OnSpecial();
}

FPSLevelWeaponType FPSWeaponManager::LevelWeaponType() const {
    if (!IsShotWeapon() || !GlobalData::assets || !GlobalData::assets->weaponData) {
        return FPSLevelWeaponType::None;
    }
    const ShooterWeaponItem* def = GlobalData::GetWeaponCfg(CurrentWeapon()->shooter->weaponType);
    return def ? def->weaponClassType : FPSLevelWeaponType::None;
}

bool FPSWeaponManager::CanAttack() const {
    return Ask(CurrentWeapon(), false, [](auto& w) { return w.CanAttack(); });
}

// Turns fire input on or off without changing the weapon in hand. Update does nothing while
// isActive is false.
void FPSWeaponManager::SetActive(bool able) {
    isActive = able;
    // A new routine drops the progress of the old one and takes up the rig's checkFrameDuration.
    // With the default of 1, the auto-fire ray runs every second frame.
    fireInput = FireInputRoutine(checkFrameDuration);
    fireInput.Restart();
    if (able) {
        if (Current() != nullptr && sightController) {
            // Restores the crosshair by the weapon's own rule, so a gun that hides its aim point
            // does not gain one on activation.
            sightController->SetActive(SightShown());
        }
        return;
    }
    // The scope closes first: closing it would show the crosshair again.
    if (IsShotWeapon()) {
        Current()->shooter->ResetState();
    }
    if (sightController) {
        sightController->SetActive(false);
    }
    if (armController) {
        armController->SetArmSwayingActive(false);
    }
}

void FPSWeaponManager::SetImmortal(bool able) {
    (void)able; // no weapon shows an effect while the player cannot be hurt
}

void FPSWeaponManager::Update() {
    if (!isActive || Current() == nullptr) {
        return;
    }
    InputPort port(*this);
    // The fire mode is asked for at each step, so a change of weapon is picked up on the next
    // frame without restarting the routine.
    fireInput.Step(FireMode(), port);
}

bool FPSWeaponManager::CastAutoFireRay() {
    bool onTarget = false;
    if (worldCamera) {
        engine::Ref<engine::Transform> eye = worldCamera->transform();
        engine::RaycastHit hit;
        // The ray runs from the camera along its view, as far as the far clip plane, and also hits
        // trigger colliders. The nearest hit alone is judged, so something in front can block a
        // target.
        if (engine::Physics::Raycast(eye->position(), eye->forward(), hit, worldCamera->farClipPlane,
                                     damageLayer, engine::QueryTriggerInteraction::Collide)) {
            onTarget = FPSLayerController::CanAutoFireTarget(*hit.gameObject(), obstacleLayer, hitTags);
        }
    }
    // Written on each call, including a miss or a missing camera, so an old true never lingers.
    BattleData::Player.IsAimTarget = onTarget;
    return onTarget;
}

void FPSWeaponManager::Attack() {
    FPSWeapon* record = Current();
    if (record == nullptr) {
        return;
    }
    if (record->weaponType == FPSWeaponType::Shooter) {
        // Read before the attack call below, so the flag shows the state the gun was in when this
        // call began.
        BattleData::Player.IsShooting = record->shooter->IsShoting();
    }
    // The relay is preferred. Melee and throwing weapons can be driven directly without one, while
    // a firearm has no direct branch here.
    if (record->attackControl) {
        record->attackControl->Attack();
    } else if (record->melee) {
        record->melee->Attack();
    } else if (record->thrower) {
        record->thrower->Attack();
    }
}

void FPSWeaponManager::StopAttack() {
    BattleData::Player.IsShooting = false;
}

void FPSWeaponManager::AttackBegin() {
    RelayAttackPhase(true);
}

void FPSWeaponManager::AttackEnd() {
    RelayAttackPhase(false);
}

// Begins or ends the attack phase of the weapon in hand through its relay, unless the weapon is
// in that phase already.
void FPSWeaponManager::RelayAttackPhase(bool begin) {
    FPSWeapon* record = Current();
    // The fallback of true makes a record of unknown kind count as already in the phase, so it
    // returns here too. The check keeps a repeated begin or end from reaching the weapon twice.
    if (record == nullptr ||
        Ask(record, true, [begin](auto& w) { return begin ? w.IsAttackBegin() : w.IsAttackEnd(); })) {
        return;
    }
    if (!record->attackControl) {
        Visit(record, [begin](auto& w) { begin ? w.AttackBegin() : w.AttackEnd(); });
    } else if (begin) {
        record->attackControl->AttackBegin();
    } else {
        record->attackControl->AttackEnd();
    }
}

void FPSWeaponManager::WeaponReload() {
    if (!IsShotWeapon()) {
        return;
    }
    FPSShooterWeapon& gun = *Current()->shooter;
    if (!gun.CanReload()) {
        return;
    }
    // An RPG goes to ReloadAmmo even with an empty reserve. Another gun with 0 in reserve goes
    // through the refill, which may spend a cartridge.
    if (gun.weaponType == FPSShooterWeaponType::RPG || gun.rounds.totalAmmo > 0) {
        gun.ReloadAmmo();
    } else {
        AddWeaponAmmo(false);
    }
}

void FPSWeaponManager::WeaponAction() {
    FPSWeapon* record = Current();
    // An action already running is not started again; the fallback of true also stops a record of
    // unknown kind.
    if (record == nullptr || Ask(record, true, [](auto& w) { return w.IsAction(); })) {
        return;
    }
    Visit(record, [](auto& w) { w.DoAction(); });
}

void FPSWeaponManager::CancelAtttack() {
    Visit(Current(), [](auto& w) { w.CancelAttack(); });
}

// Acts on the firearm in hand. Others need no call, because EquipShooter updates shot and reload
// speed when they are equipped.
void FPSWeaponManager::UpdateShotSpeed() {
    if (IsShotWeapon()) {
        Current()->shooter->UpdateShotSpeed(true);
    }
}

void FPSWeaponManager::UpdateReloadSpeed() {
    if (IsShotWeapon()) {
        Current()->shooter->UpdateReloadSpeed(true);
    }
}

void FPSWeaponManager::UpdateWeaponBuff() {
    if (!IsShotWeapon()) {
        return;
    }
    PlayerData& player = BattleData::Player;
    const FPSWeaponEquipState slot = Current()->equipType;
    // Leaves a banned slot first. The slot was read beforehand, since WeaponSwitch changes the
    // current record.
    if (player.IsBanWeapon(slot)) {
        WeaponSwitch(PlayerData::GetEquipTypeByBanSlot(slot));
    }
    // A temporary trial weapon changes the loadout, so the player's weapon data is rebuilt before
    // ResetWeapon spawns from it. References to old records end here.
    if (!player.TempBuffTryShooterWeaponState.empty()) {
        player.ResetWeaponData();
        ResetWeapon();
    }
}

// Refills the firearm in hand and starts its reload. It is ignored during a reload, so a repeated
// call cannot spend a second prop for the same refill.
void FPSWeaponManager::AddWeaponAmmo(bool addProp) {
    if (!IsShotWeapon() || Current()->shooter->IsReloading()) {
        return;
    }
    FPSShooterWeapon& gun = *Current()->shooter;
    const bool rocket = gun.weaponType == FPSShooterWeaponType::RPG;
    const FPSPropType kind = rocket ? FPSPropType::RPGBullet : FPSPropType::Cartridge;
    if (addProp) {
        // The grant comes before the plan, so the prop count read for the plan is taken after it.
        IAPHandle::GetProp(kind, RewardCount(kind), true); // paid for by an advertisement: saved now
    }
    // The plan decides how many rounds to add and whether a cartridge is spent; this method just
    // carries it out.
    const AmmoRefillPlan plan = PlanAmmoRefill(rocket, gun.rounds, RewardCount(kind), BattlePropCount(kind));
    if (plan.spendCartridge) {
        IAPHandle::CostProp(FPSPropType::Cartridge, 1, false);
        vp_GlobalEvent<int32_t, bool>::Send(EventData::BATTLE_CostClip2DEffect, 1, false);
    }
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdatePropUI);
    // Rounds go into the reserve before ReloadAmmo, so the reload has them to draw on.
    gun.rounds.AddReserve(plan.rounds);
    gun.ReloadAmmo();
}

// Lists the firearms with their ban state and rounds, and lets FallbackSlot choose. If it names
// the slot in hand, WeaponSwitch does nothing.
void FPSWeaponManager::CheckAmmoAndSwitchWeapon() {
    if (Current() == nullptr) {
        return;
    }
    std::vector<LoadoutFirearm> loadout;
    for (const FPSWeapon& record : weapons) {
        if (record.weaponType == FPSWeaponType::Shooter) {
            loadout.push_back({record.equipType, record.shooter->weaponType == FPSShooterWeaponType::RPG,
                               BattleData::Player.IsBanWeapon(record.equipType), record.shooter->rounds.ammo,
                               record.shooter->rounds.totalAmmo});
        }
    }
    WeaponSwitch(FallbackSlot(loadout));
}

// A gun counts as dry when both clip and reserve are empty: 0 in the clip with 30 in reserve
// returns here, and an ordinary reload covers it. A dry gun uses a prop the player owns before the
// offer is raised.
void FPSWeaponManager::CheckAmmoNone() {
    if (!IsShotWeapon()) {
        return;
    }
    const FPSShooterWeapon& gun = *Current()->shooter;
    if (gun.rounds.ammo > 0 || gun.rounds.totalAmmo > 0) {
        return;
    }
    const bool rocket = gun.weaponType == FPSShooterWeaponType::RPG;
    const FPSPropType kind = rocket ? FPSPropType::RPGBullet : FPSPropType::Cartridge;
    if (BattlePropCount(kind) > 0) {
        AddWeaponAmmo(false);
    } else if (offerAmmo) {
        offerAmmo(kind, rocket ? LogAdType::PropRewardAd : LogAdType::ClipRewardAd);
    }
}

void FPSWeaponManager::SendAmmo() const {
    const FPSShooterWeapon& gun = *CurrentWeapon()->shooter;
    vp_GlobalEvent<FPSShooterWeaponType, int32_t, int32_t>::Send(EventData::INPUT_UpdateAmmo, gun.weaponType,
                                                                 gun.rounds.ammo, gun.rounds.totalAmmo);
}

void FPSWeaponManager::OnUpdateAmmo() {
    if (IsShotWeapon()) {
        SendAmmo();
        CheckAmmoNone();
    }
}

void FPSWeaponManager::OnWeaponAttackBegin() {
    // The cancel button is enabled just for weapons that fire on release, where an attack can
    // still be called off while the button is held.
    vp_GlobalEvent<bool>::Send(EventData::INPUT_UpdateCancelBtnAble, FireMode() == FPSFireInputMode::TouchUp);
}

void FPSWeaponManager::OnWeaponAttackEnd() {
    vp_GlobalEvent<bool>::Send(EventData::INPUT_UpdateCancelBtnAble, false);
    const bool bombInHand = currentWeaponType == FPSWeaponType::Melee && currentMeleeWeapon &&
                            currentMeleeWeapon->weaponType == FPSMeleeWeaponType::C4;
    // An empty result means the weapon stays in hand; otherwise returnSlot names the slot to go
    // back to.
    if (std::optional<FPSWeaponEquipState> back = returnSlot.TakeBombReturn(bombInHand)) {
        ReturnToLastSlot(*back);
    }
}

void FPSWeaponManager::OnThrowWeaponEnd() {
    // One grenade prop is charged when the throw ends, whichever throwing weapon was used.
    // Charging here and not at the start leaves a throw that never ends uncharged.
    IAPHandle::CostProp(FPSPropType::Grenade, 1, false);
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdatePropUI);
    if (std::optional<FPSWeaponEquipState> back = returnSlot.TakeThrowReturn()) {
        ReturnToLastSlot(*back);
    }
}

void FPSWeaponManager::ReturnToLastSlot(FPSWeaponEquipState slot) {
    WeaponSwitch(slot);
    // Sent even when WeaponSwitch returned early or found no record, cases in which
    // OnWeaponSwitchEnd does not send the selection.
    vp_GlobalEvent<FPSWeaponEquipState>::Send(EventData::INPUT_UpdateSlotSelect, slot);
}

void FPSWeaponManager::OnWeaponActionEnd(FPSWeaponSpecialType type) {
    vp_GlobalEvent<FPSWeaponSpecialType, bool>::Send(EventData::INPUT_UpdateSpecialBtnIcon, type, false);
}

void FPSWeaponManager::TriggerPickUpWeapon(bool isShow, const AIDropWeaponData& data) {
    vp_GlobalEvent<bool, AIDropWeaponData>::Send(EventData::INPUT_UpdateDropWeaponAble, isShow, data);
}

void FPSWeaponManager::TriggerChangelessGatling(bool isShow, const AIDropWeaponData& data) {
    // Recorded on both showing and hiding the prompt. ExitChangelessGatling later reads a type
    // from the seat to choose the gun to restore.
    gatlingSeat.RememberGunInHand(currentShotWeapon ? currentShotWeapon->weaponType
                                                    : FPSShooterWeaponType::None);
    vp_GlobalEvent<bool, AIDropWeaponData>::Send(EventData::INPUT_UpdateDropWeaponAble, isShow, data);
}

void FPSWeaponManager::EquipChangelessGatling(const AIDropWeaponData& data) {
    vp_GlobalEvent<bool>::Send(EventData::MODE_SetChangelessGatlingActive, false);
    // Position and facing must be saved before SetTransform moves the player to the gun;
    // ExitChangelessGatling puts them back.
    playerLastPos = transform()->position();
    playerLastDirt = transform()->forward();
    if (controller) {
        controller->SetTransform(data.pos, data.rotation);
    }
    PlayerData& player = BattleData::Player;
    // The loadout and start name are changed before ResetWeapon, which spawns from the first and
    // equips by the second.
    player.ShooterWeapon = gatlingSeat.Mount(player.ShooterWeapon, data.shotWeapon);
    player.StartWeaponName = EnumName(data.shotWeapon);
    ResetWeapon();
    // Does nothing if ResetWeapon already equipped the gun, since its record then has this slot.
    // It matters when the start name was not found and record 0 was taken.
    WeaponSwitch(SlotOf(data.shotWeapon));
}

void FPSWeaponManager::ExitChangelessGatling() {
    vp_GlobalEvent<bool>::Send(EventData::MODE_SetChangelessGatlingActive, true);
    if (controller) {
        // The saved facing is a direction, so it is turned into a rotation and then into the Euler
        // angles SetTransform takes.
        controller->SetTransform(playerLastPos,
                                 engine::Quaternion::LookRotation(playerLastDirt).eulerAngles());
    }
    PlayerData& player = BattleData::Player;
    // The seat gives back the loadout without the mounted gun, and the steps after it run in the
    // same order as when mounting.
    player.ShooterWeapon = gatlingSeat.Leave(player.ShooterWeapon);
    player.StartWeaponName = EnumName(gatlingSeat.LastShooterWeaponType());
    ResetWeapon();
    WeaponSwitch(SlotOf(gatlingSeat.LastShooterWeaponType()));
}

void FPSWeaponManager::PvpSelectWeapon() {
    BattleData::Player.ResetWeaponData();
    ResetWeapon();
}

// The firearm given up for a picked-up one lies where that one lay, with the rounds its record
// holds (30 and 30 without a record of its slot).
void FPSWeaponManager::DropFirearm(FPSShooterWeaponType type, const engine::Vector3& pos) {
    int32_t clip = 30;
    int32_t reserve = 30;
    // The record is found by slot, not by type. A gun holding 12 in the clip and 45 in reserve is
    // dropped with 12 and 45.
    if (const FPSWeapon* record = FirstWithSlot(SlotOf(type)); record != nullptr && record->shooter) {
        clip = record->shooter->rounds.ammo;
        reserve = record->shooter->rounds.totalAmmo;
    }
    if (const Config* tables = Tables()) {
        BattleForWeapons::Get().SpawnAIDropWeapon(pos, AIData(*tables).MappingAIWeapon(type), clip, reserve,
                                                  -1);
    }
}

void FPSWeaponManager::WeaponPickUp(const AIDropWeaponData& data) {
    const FPSWeaponEquipState slot = SlotOf(data.shotWeapon);
    FPSShooterWeaponType* field = BattleForWeapons::Get().ArenaWeaponOfSlot(slot);
    if (field != nullptr) {
        // The field points into the arena's own loadout, so this stores the new gun there and
        // returns the one it replaces.
        const FPSShooterWeaponType previous = std::exchange(*field, data.shotWeapon);
        if (previous != FPSShooterWeaponType::None) {
            // Must run before ResetWeapon: the rounds of the dropped gun are read from its record,
            // which the rebuild throws away.
            DropFirearm(previous, data.pos);
        }
        vp_GlobalEvent<int32_t>::Send(EventData::MODE_PickupWeapon, data.dropID);
        BattleData::Player.ResetWeaponData();
        ResetWeapon();
        WeaponSwitch(slot);
    }
    // Set on every pick-up, even when the slot has no arena field and no weapon changed.
    BattleData::Player.IsPickUpWeapon = true;
}

} // namespace game
