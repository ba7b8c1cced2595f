/*
 * Builds the player's weapon set from the battle's player record and moves the rig from one weapon
 * to another. ResetData works out the damage layers and tags, then ResetWeapon returns the old
 * pooled objects, spawns firearms, melee and throwing weapons into one list of records, and equips
 * the starting one. EquipWeapon ends a change of weapon: it moves the current index, wires the
 * callbacks for that kind and tells the overlay. Layers, tags, arms and the loadout in BattleData
 * must be ready before ResetWeapon runs, because the init methods read them.
 */
#include "weapons/FPSWeaponManager.h"

#include "battle/BattleData.h"
#include "battle/player/FPSController.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/LevelInfoPVPModeData.h"
#include "data/assets/WeaponInfo.h"
#include "data/enums/AIDamageTarget.h"
#include "data/global/GlobalData.h"
#include "data/physics/FPSLayerController.h"
#include "data/preload/AssetsData.h"
#include "data/save/LocalData.h"
#include "weapons/arms/FPSArmController.h"
#include "weapons/arms/FPSWeaponSight.h"
#include "weapons/firearm/FPSShooterWeaponChangelessGatling.h"
#include "weapons/firearm/FPSShooterWeaponWithScope.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/melee/FPSMeleeWeapon.h"
#include "weapons/upgrade/BattleWeaponAttributes.h"

namespace game {

namespace {

// Null while the assets or their weapon table are absent; SpawnWeaponOf then spawns nothing and
// the records list stays empty.
const WeaponInfo* Weapons() {
    const auto& assets = GlobalData::assets;
    return assets && assets->weaponData ? assets->weaponData.get() : nullptr;
}

std::string PlayerName() {
    return GlobalData::localData != nullptr ? GlobalData::localData->playerName : std::string("Player");
}

// Melee and throwing weapons take their hit tags as a kit::TagList while firearms take the plain
// vector, so the shared hitTags are converted here in the same order.
kit::TagList Tags(const std::vector<std::string>& tags) {
    kit::TagList list;
    for (const std::string& tag : tags) {
        list.Add(tag);
    }
    return list;
}

// The enumerator's value is the bit position, so a target with value 2 becomes 1 << 2 = 4 and
// several targets can be joined with |.
int32_t Bit(AIDamageTarget target) {
    return 1 << static_cast<int32_t>(target);
}

// What the player's side may damage: the mode's table, or, in a mode without one (the
// campaign, the tower), every side but the player's own.
int32_t PlayerDamageTargets(FactionType faction) {
    const auto& assets = GlobalData::assets;
    if (assets && assets->levelPvpData) {
        for (const LevelDamageData& table : assets->levelPvpData->damageTargets) {
            // The first table for the current play mode decides. If the data exists but no table
            // has this mode, control falls through to the faction switch below.
            if (table.mode == BattleData::Mode.playMode) {
                return table.GetDamageTarget(faction, false);
            }
        }
    }
    switch (faction) {
    case FactionType::T:
        return Bit(AIDamageTarget::VB) | Bit(AIDamageTarget::Zombie);
    case FactionType::VB:
        return Bit(AIDamageTarget::T) | Bit(AIDamageTarget::Zombie);
    // A Zombie player lands here, as does a faction without a case of its own, and may damage both
    // T and VB.
    default:
        return Bit(AIDamageTarget::T) | Bit(AIDamageTarget::VB);
    }
}

} // namespace

void FPSWeaponManager::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

// The callbacks set by the Equip methods capture a bare this. All records are visited, not just
// the one in hand, because EquipWeapon does not clear the callbacks of the weapon it puts away.
void FPSWeaponManager::OnDestroy() {
    // Pooled weapons may outlive the rig: none keeps a call into this manager.
    for (FPSWeapon& record : weapons) {
        if (record.shooter) {
            record.shooter->onShot = nullptr;
            record.shooter->onReloadEnd = nullptr;
            record.shooter->onAttackBegin = nullptr;
            record.shooter->onAttackEnd = nullptr;
            record.shooter->onActionEnd = nullptr;
            // showAimPoint exists on the scoped type alone, so the cast picks out those guns and
            // yields null for the rest.
            if (auto scoped = engine::Cast<FPSShooterWeaponWithScope>(record.shooter)) {
                scoped->showAimPoint = nullptr;
            }
        }
        if (record.melee) {
            record.melee->onAttackBegin = nullptr;
            record.melee->onAttackEnd = nullptr;
            record.melee->onActionEnd = nullptr;
        }
        if (record.thrower) {
            record.thrower->onThrowEnd = nullptr;
            record.thrower->onAttackBegin = nullptr;
            record.thrower->onAttackEnd = nullptr;
            record.thrower->onActionEnd = nullptr;
        }
    }
    weapons.clear();
    current = -1;
    currentShotWeapon = nullptr;
    currentMeleeWeapon = nullptr;
    currentThrowWeapon = nullptr;
    worldCamera = nullptr;
    armCamera = nullptr;
    controller = nullptr;
    weaponRoot = nullptr;
    sightController = nullptr;
    armController = nullptr;
    offerAmmo = nullptr;
}

// Order matters here: layers and tags are set and the arms created before ResetWeapon, which hands
// the tags to each spawned weapon and mounts it on the arms.
void FPSWeaponManager::ResetData() {
    // Being a zombie in this battle overrides the faction chosen for the mode, so the damage mask
    // follows what the player is now.
    const FactionType faction =
        BattleData::Settlement.PlayerIsZombie ? FactionType::Zombie : BattleData::Mode.playFaction;
    const int32_t mask = PlayerDamageTargets(faction);
    obstacleLayer = FPSLayerController::GetObstacleLayer();
    damageLayer = FPSLayerController::GetPlayerDamageLayer(true);
    hitTags = FPSLayerController::GetDamageTags(mask);
    ignoreTags = FPSLayerController::GetDamageIgnoreTags(mask);
    if (armController) {
        armController->CreatePersonArm();
    }
    ResetWeapon();
}

void FPSWeaponManager::ReleaseWeapons() {
    for (FPSWeapon& record : weapons) {
        // An object that is no longer spawned has already gone back to its pool, and this check
        // keeps it from being released a second time.
        if (record.weaponObj && PoolManager::IsSpawned(record.weaponObj)) {
            PoolManager::ReleaseObject(record.weaponObj, true);
        }
    }
    weapons.clear();
    current = -1;
    // Cleared together with current, because methods guarded by IsShotWeapon() dereference the
    // current record without a null check of their own.
    currentWeaponType = FPSWeaponType::None;
    currentShotWeapon = nullptr;
    currentMeleeWeapon = nullptr;
    currentThrowWeapon = nullptr;
    returnSlot.Reset();
}

// One body serves all three kinds: the type of the argument picks the GetWeaponData overload.
// Type::None or a missing definition returns null and leaves slot as the caller set it.
template <class Weapon, class Type>
engine::Ref<Weapon> FPSWeaponManager::SpawnWeaponOf(Type type, FPSWeaponEquipState& slot) {
    const WeaponInfo* definitions = Weapons();
    const auto* def =
        definitions != nullptr && type != Type::None ? definitions->GetWeaponData(type) : nullptr;
    if (def == nullptr) {
        return nullptr;
    }
    slot = def->state;
    engine::Ref<engine::GameObject> object = SpawnWeapon(def->weaponPrefab.path);
    return object ? object->GetComponent<Weapon>() : nullptr;
}

// Returns null when the template cannot be loaded, which the init methods treat as an entry to
// skip.
engine::Ref<engine::GameObject> FPSWeaponManager::SpawnWeapon(const std::string& prefab) {
    engine::Ref<engine::GameObject> model = AssetsData::LoadTemplate(TemplateRef{prefab});
    if (!model) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> object = PoolManager::SpawnObject(model);
    if (weaponRoot) {
        // Passing false keeps the object's local pose relative to weaponRoot instead of its world
        // pose. The arms may give it another parent later in the init methods.
        object->transform()->SetParent(weaponRoot, false);
    }
    return object;
}

// Firearms go in first, then melee, then throwing weapons. That order matters because EquipWeapon
// falls back to record 0 and FirstWithSlot returns the earliest match.
void FPSWeaponManager::ResetWeapon() {
    ReleaseWeapons();
    const std::string playerName = PlayerName();
    OnShooterWeaponInit(playerName);
    OnMeleeWeaponInit(playerName);
    OnThrowWeaponInit(playerName);
    for (FPSWeapon& record : weapons) {
        // Each weapon starts inactive so that EquipWeapon can turn on exactly one. A weapon with a
        // relay is switched through it; one without has its whole object toggled.
        if (record.attackControl) {
            record.attackControl->SetActiveWeapon(false);
        } else {
            record.weaponObj->SetActive(false);
        }
    }
    if (armController) {
        armController->TirggerOffsetRoot();
    }
    // ReleaseWeapons left current at -1, so this first equip finds no previous weapon to put away.
    EquipWeapon(BattleData::Player.StartWeaponName);
}

// Entries that cannot be spawned are skipped, but index keeps the place in the loadout: if the
// second of three fails, the two records carry 0 and 2.
void FPSWeaponManager::OnShooterWeaponInit(const std::string& playerName) {
    const std::vector<FPSShooterWeaponType>& loadout = BattleData::Player.ShooterWeapon;
    for (std::size_t i = 0; i < loadout.size(); ++i) {
        FPSWeaponEquipState slot = FPSWeaponEquipState::UnEquip;
        engine::Ref<FPSShooterWeapon> gun = SpawnWeaponOf<FPSShooterWeapon>(loadout[i], slot);
        if (!gun) {
            continue;
        }
        gun->shootPoint = controller ? controller->shootPoint : nullptr;
        gun->SetCameras(worldCamera, armCamera);
        gun->UpdateData(loadout[i], playerName);
        gun->SetLayerAndTags(damageLayer, hitTags, ignoreTags);
        if (armController) {
            armController->SetShootWeaponParent(*gun);
        }
        if (controller) {
            // The fixed gatling's look clamp lasts until the next firearm's configuration.
            if (engine::Cast<FPSShooterWeaponChangelessGatling>(gun)) {
                controller->SetRotateClamp(-15.0f, 15.0f, -60.0f, 60.0f, true, true);
            } else {
                controller->ResetRotateClamp();
            }
        }
        weapons.push_back({EnumName(loadout[i]), static_cast<int32_t>(i), FPSWeaponType::Shooter, slot,
                           gun->GetComponent<FPSAttackControl>(), gun->gameObject(), gun, nullptr, nullptr});
        // Sent for each firearm as it is built, so the overlay has the rounds of guns that are not
        // in hand yet.
        vp_GlobalEvent<FPSShooterWeaponType, int32_t, int32_t>::Send(
            EventData::INPUT_UpdateAmmo, gun->weaponType, gun->rounds.ammo, gun->rounds.totalAmmo);
    }
    vp_GlobalEvent<>::Send(EventData::INPUT_UpdateSlotAble);
}

void FPSWeaponManager::OnMeleeWeaponInit(const std::string& playerName) {
    // The ordinary melee weapon gets index 0 and the C4 index 1, and both become Melee records.
    // OnWeaponAttackEnd tells the bomb apart by its weaponType.
    const FPSMeleeWeaponType kinds[] = {BattleData::Player.MeleeWeapon, BattleData::Player.C4Weapon};
    for (int32_t i = 0; i < 2; ++i) {
        FPSWeaponEquipState slot = FPSWeaponEquipState::UnEquip;
        engine::Ref<FPSMeleeWeapon> melee = SpawnWeaponOf<FPSMeleeWeapon>(kinds[i], slot);
        if (!melee) {
            continue;
        }
        melee->UpdateData(kinds[i], playerName);
        melee->SetCameras(worldCamera, armCamera);
        melee->SetLayerAndTags(damageLayer, Tags(hitTags), ignoreTags);
        if (armController) {
            armController->SetMeleeWeaponParent(*melee);
        }
        weapons.push_back({EnumName(kinds[i]), i, FPSWeaponType::Melee, slot,
                           melee->GetComponent<FPSAttackControl>(), melee->gameObject(), nullptr, melee,
                           nullptr});
    }
}

// Unlike the other two kinds, throwing weapons are given no cameras.
void FPSWeaponManager::OnThrowWeaponInit(const std::string& playerName) {
    const std::vector<FPSThrowWeaponType>& loadout = BattleData::Player.ThrowWeapon;
    for (std::size_t i = 0; i < loadout.size(); ++i) {
        FPSWeaponEquipState slot = FPSWeaponEquipState::UnEquip;
        engine::Ref<FPSThrowWeapon> thrower = SpawnWeaponOf<FPSThrowWeapon>(loadout[i], slot);
        if (!thrower) {
            continue;
        }
        thrower->UpdateData(loadout[i], playerName);
        thrower->SetLayerAndTags(damageLayer, Tags(hitTags), ignoreTags);
        if (armController) {
            armController->SetThrowWeaponParent(*thrower);
        }
        // every throwing weapon goes to the throw slot
        weapons.push_back({EnumName(loadout[i]), static_cast<int32_t>(i), FPSWeaponType::Throw,
                           FPSWeaponEquipState::Equip2ThrowSlot, thrower->GetComponent<FPSAttackControl>(),
                           thrower->gameObject(), nullptr, nullptr, thrower});
    }
}

// Equips the first record with this name. An unknown name selects record 0, which is the first
// firearm spawned if there is one; with no records at all nothing happens.
void FPSWeaponManager::EquipWeapon(const std::string& weaponName) {
    if (weapons.empty()) {
        return;
    }
    int32_t chosen = 0;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (weapons[i].weaponName == weaponName) {
            chosen = static_cast<int32_t>(i);
            break;
        }
    }
    // The old weapon goes off before the new one comes on. Equipping the weapon already in hand
    // therefore turns it off and on again and rewires it.
    if (FPSWeapon* previous = Current()) {
        if (previous->attackControl) {
            previous->attackControl->SetActiveWeapon(false);
        } else {
            previous->weaponObj->SetActive(false);
        }
    }
    // Index and type are updated before the Equip methods and OnWeaponSwitchEnd, which read the
    // new weapon through them.
    current = chosen;
    FPSWeapon& record = weapons[static_cast<std::size_t>(current)];
    currentWeaponType = record.weaponType;
    if (armController) {
        armController->AlignWeapon(*record.weaponObj);
    }
    if (record.attackControl) {
        record.attackControl->SetActiveWeapon(true);
    } else {
        record.weaponObj->SetActive(true);
    }
    switch (record.weaponType) {
    case FPSWeaponType::Shooter:
        EquipShooter(record);
        break;
    case FPSWeaponType::Melee:
        EquipMelee(record);
        break;
    case FPSWeaponType::Throw:
        EquipThrow(record);
        break;
    default:
        break;
    }
    OnWeaponSwitchEnd();
}

void FPSWeaponManager::EquipShooter(FPSWeapon& record) {
    FPSShooterWeapon& gun = *record.shooter;
    // EquipMelee and EquipThrow leave this reference alone, so it still names the last firearm
    // equipped while another kind is in hand. TriggerChangelessGatling relies on that.
    currentShotWeapon = record.shooter;
    returnSlot.FirearmEquipped(record.equipType);
    // A shot and a finished reload both lead to OnUpdateAmmo, which refreshes the count and then
    // checks whether the gun has run dry.
    gun.onShot = [this] { OnUpdateAmmo(); };
    gun.onReloadEnd = [this] { OnUpdateAmmo(); };
    gun.onAttackBegin = [this] { OnWeaponAttackBegin(); };
    gun.onAttackEnd = [this] { OnWeaponAttackEnd(); };
    gun.onActionEnd = [this](FPSWeaponSpecialType type) { OnWeaponActionEnd(type); };
    gun.UpdateReloadSpeed(false);
    gun.UpdateShotSpeed(false);
    if (auto scoped = engine::Cast<FPSShooterWeaponWithScope>(record.shooter)) {
        // A scoped gun calls this to show or hide the crosshair, which also resets it to the same
        // spread that melee and throwing weapons use.
        scoped->showAimPoint = [this](bool shown) { ResetSight(0.15f, 0.6f, 30.0f, 2.0f, shown); };
    }
    gun.UpdateAnimator(ArmAnimator());
    if (controller) {
        controller->UpdateSpeed(gun.weaponMoveSpeed, gun.killType);
    }
    // Unlike the other kinds, a firearm brings its own spread, shake and restore figures, and can
    // hide the crosshair.
    ResetSight(gun.aimPointDistanceMin, gun.aimPointDistanceMax, gun.aimPointShakeSpeed,
               gun.aimPointRestoreSpeed, !gun.hideAimPoint);
}

void FPSWeaponManager::EquipMelee(FPSWeapon& record) {
    FPSMeleeWeapon& melee = *record.melee;
    currentMeleeWeapon = record.melee;
    // Passes the melee type on, so returnSlot knows whether the weapon taken up is the bomb.
    returnSlot.MeleeEquipped(melee.weaponType);
    melee.onAttackBegin = [this] { OnWeaponAttackBegin(); };
    melee.onAttackEnd = [this] { OnWeaponAttackEnd(); };
    melee.onActionEnd = [this](FPSWeaponSpecialType type) { OnWeaponActionEnd(type); };
    if (record.equipType == FPSWeaponEquipState::Equip2ZombieSlot && armController) {
        armController->WearClawArm(melee);
    }
    // Attack speed and distance are worked out again at each equip, from the player's percentages
    // for this weapon's killType.
    melee.UpdateAttackSpeed(
        BattleWeaponAttributes::Percent(melee.killType, WeaponAttributeType::AttackSpeed));
    melee.UpdateAttackDistance(
        BattleWeaponAttributes::Percent(melee.killType, WeaponAttributeType::AttackDistance));
    melee.UpdateAnimator(ArmAnimator());
    if (controller) {
        controller->UpdateSpeed(melee.weaponMoveSpeed, melee.killType);
    }
    ResetSight(0.15f, 0.6f, 30.0f, 2.0f, true);
}

// Reports nothing to returnSlot, unlike the other two Equip methods. OnThrowWeaponEnd later asks
// returnSlot which slot to go back to.
void FPSWeaponManager::EquipThrow(FPSWeapon& record) {
    FPSThrowWeapon& thrower = *record.thrower;
    currentThrowWeapon = record.thrower;
    thrower.onAttackBegin = [this] { OnWeaponAttackBegin(); };
    thrower.onAttackEnd = [this] { OnWeaponAttackEnd(); };
    thrower.onThrowEnd = [this] { OnThrowWeaponEnd(); };
    thrower.onActionEnd = [this](FPSWeaponSpecialType type) { OnWeaponActionEnd(type); };
    thrower.UpdateAnimator(ArmAnimator());
    if (controller) {
        controller->UpdateSpeed(thrower.weaponMoveSpeed, thrower.killType);
    }
    ResetSight(0.15f, 0.6f, 30.0f, 2.0f, true);
}

engine::Ref<engine::Animator> FPSWeaponManager::ArmAnimator() const {
    return armController && armController->arm ? armController->arm->armAnimator : nullptr;
}

void FPSWeaponManager::ResetSight(float min, float max, float speed, float restore, bool shown) {
    if (sightController) {
        sightController->ResetData(min, max, speed, restore);
        sightController->SetActive(shown);
    }
}

bool FPSWeaponManager::SightShown() const {
    return !IsShotWeapon() || !CurrentWeapon()->shooter->hideAimPoint;
}

void FPSWeaponManager::OnWeaponSwitchEnd() {
    vp_GlobalEvent<>::Send(EventData::INPUT_UpdateSpecialBtnAble);
    vp_GlobalEvent<FPSWeaponSpecialType, bool>::Send(EventData::INPUT_UpdateSpecialBtnIcon, SpecialType(),
                                                     IsOnSpecial());
    const FPSWeapon* record = CurrentWeapon();
    const bool isThrow = currentWeaponType == FPSWeaponType::Throw;
    if (currentWeaponType == FPSWeaponType::Shooter) {
        SendAmmo();
    }
    // A throwing weapon is reported as UnEquip, not as its own throw slot; other kinds report the
    // slot in their record.
    vp_GlobalEvent<FPSWeaponEquipState>::Send(EventData::INPUT_UpdateSlotSelect,
                                              isThrow ? FPSWeaponEquipState::UnEquip : record->equipType);
    vp_GlobalEvent<bool>::Send(EventData::INPUT_UpdateAttackBtnIcon, !isThrow);
    vp_GlobalEvent<bool>::Send(EventData::INPUT_UpdateCancelBtnAble, false);
    if (currentWeaponType == FPSWeaponType::Shooter) {
        // Comes after SendAmmo because it may start a refill or raise the offer, and the overlay
        // should have the plain count first.
        CheckAmmoNone();
    }
    vp_GlobalEvent<>::Send(EventData::INPUT_UpdateAttackBtnAble);
}

// The pointer leads into the weapons vector, so it must not be kept across ResetWeapon, which
// clears and refills that vector.
FPSWeaponManager::FPSWeapon* FPSWeaponManager::Current() {
    return current >= 0 && current < static_cast<int32_t>(weapons.size())
               ? &weapons[static_cast<std::size_t>(current)]
               : nullptr;
}

const FPSWeaponManager::FPSWeapon* FPSWeaponManager::CurrentWeapon() const {
    return current >= 0 && current < static_cast<int32_t>(weapons.size())
               ? &weapons[static_cast<std::size_t>(current)]
               : nullptr;
}

// When two records share a slot the earlier one wins, so a second firearm in the same slot cannot
// be reached by slot.
FPSWeaponManager::FPSWeapon* FPSWeaponManager::FirstWithSlot(FPSWeaponEquipState slot) {
    for (FPSWeapon& record : weapons) {
        if (record.equipType == slot) {
            return &record;
        }
    }
    return nullptr;
}

// Does nothing without a weapon or when the slot is already in hand, so callers may ask for the
// current slot freely.
void FPSWeaponManager::WeaponSwitch(FPSWeaponEquipState type) {
    FPSWeapon* record = Current();
    if (record == nullptr || record->equipType == type) {
        return;
    }
    // Has to run before EquipWeapon, whose Equip methods report the new weapon to the same
    // returnSlot.
    returnSlot.RememberForSwitch();
    switch (currentWeaponType) {
    case FPSWeaponType::Shooter:
        record->shooter->SwitchWeapon();
        break;
    case FPSWeaponType::Melee:
        record->melee->SwitchWeapon();
        break;
    case FPSWeaponType::Throw:
        record->thrower->SwitchWeapon();
        break;
    default:
        break;
    }
    // With no record for the slot, nothing new is equipped and current stays as it was.
    if (FPSWeapon* next = FirstWithSlot(type)) {
        EquipWeapon(next->weaponName);
    }
}

} // namespace game
