/*
 * Spawns AI bodies from the pool, lists the living by side and handles their deaths, and also runs
 * the weapon drops and the zombie countdown. SpwanPersonAI lists a body and listens for its death;
 * OnAIDeath moves it from the living lists to totalUnActiveObjes and asks for a delayed ReleaseAI,
 * which detaches the listener and gives the body to the pool. Drops live in two parallel lists,
 * data and pick-up, that share an index. SetActive opens and closes the drop handling together
 * with its pick-up event.
 */
#include "battle/FPSAIControl.h"

#include "actors/AICombatBody.h"
#include "actors/SpawnedBody.h"
#include "actors/triggers/TriggerDropWeapon.h"
#include "actors/zombie/AIZombie.h"
#include "battle/BattleData.h"
#include "battle/level/FPSLevelControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "data/ai/AIData.h"
#include "data/config/BotsDefine.h"
#include "data/config/DefaultConfigData.h"
#include "data/enums/AIModelType.h"
#include "data/global/GlobalData.h"
#include "data/level/AISingleTData.h"
#include "data/level/LevelAreaData.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// Starting capacity of the lists, not a limit on the population.
constexpr std::size_t PopulationRoom = 64;

// Removes the first match and keeps the order of the rest; an object that is not listed changes
// nothing.
void Remove(std::vector<engine::Ref<engine::GameObject>>& list, const engine::Ref<engine::GameObject>& obj) {
    auto found = std::find(list.begin(), list.end(), obj);
    if (found != list.end()) {
        list.erase(found);
    }
}

// Whether the model's catalogue template is a soldier's body (templates/AI/Models).
bool IsSoldierModel(AIModelType type) {
    switch (type) {
    case AIModelType::Terrorist:
    case AIModelType::SAS_T:
    case AIModelType::SAS_VB:
    case AIModelType::GSG9_T:
    case AIModelType::GSG9_VB:
        return true;
    default:
        return false;
    }
}

// Whether the model's catalogue template is a close-combat body (templates/AI/Models).
bool IsMeleeModel(AIModelType type) {
    switch (type) {
    case AIModelType::CrazyBlaster:
    case AIModelType::ShieldBearer:
    case AIModelType::MeleeTerrorist2:
    case AIModelType::ShieldTerrorist:
    case AIModelType::MeleeTerrorist:
    case AIModelType::MeleeBulwark:
    case AIModelType::SAS_T_Melee:
    case AIModelType::SAS_VB_Melee:
    case AIModelType::GSG9_T_Melee:
    case AIModelType::GSG9_VB_Melee:
        return true;
    default:
        return false;
    }
}

// The catalogue's body of the model (zombies from the zombie list, templates/Zombies/AI); the
// stand-in for the kinds not built yet (hostages).
engine::Ref<engine::GameObject> BodyTemplate(AIModelType model) {
    if (model == AIModelType::Zombie1 || model == AIModelType::Zombie2 || model == AIModelType::Zombie3) {
        return AssetsData::GetZombieObject(model);
    }
    if (IsSoldierModel(model) || IsMeleeModel(model) || model == AIModelType::Hostage) {
        return AssetsData::GetPersonAI(model);
    }
    return nullptr; // the bulwark, bunker and tank have no body
}

} // namespace

FPSAIControl::FPSAIControl() {
    for (auto* list : {&activePersonTObjs, &activePersonVBObjs, &activeZombieObjs, &totalActivePersonObjs,
                       &totalUnActiveObjes}) {
        list->reserve(PopulationRoom);
    }
}

// A repeated call with the same value does nothing, so the pick-up listener is not registered
// twice and the watcher index is not set back in mid-battle.
void FPSAIControl::SetActive(bool able) {
    if (able == active) {
        return;
    }
    active = able;
    if (able) {
        watcherAIIndex = 0;
        InitDropWeapon();
        vp_GlobalEvent<int32_t>::Register("MODE_PickupWeapon", {this, &FPSAIControl::ReleaseAIDropWeapon});
    } else {
        DisposeDropWeapon();
        vp_GlobalEvent<int32_t>::Unregister("MODE_PickupWeapon", {this, &FPSAIControl::ReleaseAIDropWeapon});
    }
}

void FPSAIControl::InitDropWeapon() {
    pvpModeDropID = 0;
    aiDropWeapons.clear();
    dropPickUps.clear();
}

// Releases from the back, so no erase has to shift the entries that remain.
void FPSAIControl::DisposeDropWeapon() {
    while (!aiDropWeapons.empty()) {
        ReleaseDrop(aiDropWeapons.size() - 1);
    }
    pvpModeDropID = 0;
}

// Gives null when the prefab set, the prefab, the pooled object or its component is missing. The
// caller stores that null too, which keeps both drop lists the same length.
engine::Ref<TriggerDropWeapon> FPSAIControl::SpawnDropPickUp(const AIDropWeaponData& data) {
    if (!AssetsData::Prefabs) {
        return nullptr;
    }
    const std::string& path = AssetsData::Prefabs->teamAssets.AIDropWeaponRoot.prefab.path;
    engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    engine::Ref<engine::GameObject> holder =
        prefab ? PoolManager::SpawnObject(prefab, data.pos, engine::Quaternion::identity()) : nullptr;
    engine::Ref<TriggerDropWeapon> pickUp = holder ? holder->GetComponent<TriggerDropWeapon>() : nullptr;
    if (pickUp) {
        pickUp->InitDropWeapon(data);
    }
    return pickUp;
}

// The index must be valid in both lists. Both entries are erased together; otherwise each later
// drop would be paired with its neighbour's pick-up.
void FPSAIControl::ReleaseDrop(std::size_t index) {
    if (const engine::Ref<TriggerDropWeapon> pickUp = dropPickUps[index]) {
        pickUp->ReleaseDropWeapon();
    }
    aiDropWeapons.erase(aiDropWeapons.begin() + static_cast<std::ptrdiff_t>(index));
    dropPickUps.erase(dropPickUps.begin() + static_cast<std::ptrdiff_t>(index));
}

std::optional<AIDropWeaponData> FPSAIControl::SpawnAIDropWeapon(const engine::Vector3& pos, AIWeaponType type,
                                                                int32_t clipSize, int32_t clipTotal,
                                                                int32_t maxDrop) {
    if (type == AIWeaponType::None || type == AIWeaponType::P2000) {
        return std::nullopt;
    }
    // New drops are added at the back, so index 0 is the oldest. With maxDrop 3 and three weapons
    // lying, the oldest goes and the new one makes three again. Zero or less means no limit.
    if (maxDrop > 0 && static_cast<int32_t>(aiDropWeapons.size()) >= maxDrop) {
        ReleaseDrop(0);
    }
    AIDropWeaponData data;
    // The counter is raised first, so the first drop after a reset has id 1. Ids are not reused
    // until the counter is reset, so an old id cannot hit a newer drop.
    data.dropID = ++pvpModeDropID;
    data.shotWeapon = AIData(*GlobalData::tableData).MappingPlayerWeapon(type);
    data.currentAmmo = clipSize;
    data.totalAmmo = clipTotal;
    data.pos = pos;
    aiDropWeapons.push_back(data);
    dropPickUps.push_back(SpawnDropPickUp(data));
    return data;
}

// Also the listener for the pick-up event. An id that is no longer listed, such as a drop already
// pushed out by the limit, is ignored.
void FPSAIControl::ReleaseAIDropWeapon(int32_t dropID) {
    auto found = std::find_if(aiDropWeapons.begin(), aiDropWeapons.end(),
                              [dropID](const AIDropWeaponData& data) { return data.dropID == dropID; });
    if (found != aiDropWeapons.end()) {
        ReleaseDrop(static_cast<std::size_t>(found - aiDropWeapons.begin()));
    }
}

// Stops a running countdown first, so two never send numbers or turn soldiers side by side.
void FPSAIControl::ZombieComming() {
    StopZombieComming();
    zombieCountDownCor = StartCoroutine(ZombieCountDown());
}

void FPSAIControl::StopZombieComming() {
    StopCoroutine(zombieCountDownCor);
    zombieCountDownCor = {};
}

// Waits one second, then sends each number down to and including 0 with a second after each. With
// a start value of 3, the 3 goes out after 1 second, the 0 after 4, and the soldiers are picked
// after 5.
engine::Routine FPSAIControl::ZombieCountDown() {
    co_await engine::WaitForSeconds(1.0f);
    for (int32_t n = DefaultConfigData::BecomeZombieCountDown; n >= 0; --n) {
        vp_GlobalEvent<int32_t>::Send("BATTLE_UpdateZombieCountDown", n);
        co_await engine::WaitForSeconds(1.0f);
    }
    // At most two soldiers are picked. The list is tested again each round because the first death
    // may have emptied it.
    for (int32_t turned = 0; turned < 2 && !totalActivePersonObjs.empty(); ++turned) {
        const auto pick = engine::Random::Range(0, static_cast<int32_t>(totalActivePersonObjs.size()));
        // Copied out of the list, since OnAIDeath erases the entry while the soldier is still in
        // use here.
        engine::Ref<engine::GameObject> soldier = totalActivePersonObjs[static_cast<std::size_t>(pick)];
        if (const std::optional<AIBodyIdentity> who = IdentityOf(soldier)) {
            KillSpawned(soldier, who->botName);
        }
    }
}

// Places the body at customPos when one is given, otherwise at a random point of the data's area
// with the area's angle. Returns null, with nothing listed, when the model has no template or the
// pool gives no object.
engine::Ref<engine::GameObject> FPSAIControl::SpwanPersonAI(const AISingleTData& data,
                                                            const BotsDefine& botsDefine, FactionType faction,
                                                            DeathCallback onDeath,
                                                            const engine::Ref<engine::Transform>& customPos) {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    if (customPos) {
        position = customPos->position();
        rotation = customPos->rotation();
    } else {
        LevelAreaData& area = FPSLevelControl::Instance()->GetArea(data.area, true);
        position = area.GetRandomPos();
        rotation = engine::Quaternion::Euler(area.GetEAngle());
    }
    engine::Ref<engine::GameObject> bodyTemplate = BodyTemplate(data.mouldData.modelType);
    if (!bodyTemplate) {
        engine::Log::Error("spawn: the model \"" + EnumName(data.mouldData.modelType) + "\" has no body");
        return nullptr;
    }
    engine::Ref<engine::GameObject> obj = PoolManager::SpawnObject(bodyTemplate, position, rotation);
    if (!obj) {
        return nullptr;
    }
    if (AIBody* body = FindAIBody(obj)) {
        // Set before InitAI, so a fighter already has the level's shared point claims while it
        // initialises.
        if (auto* fighter = dynamic_cast<AICombatBody*>(body)) {
            fighter->levelCombatPoints = FPSLevelControl::Instance()->combatPointClaims;
        }
        // The listener handle is kept under the instance id so ReleaseAI can take it off again.
        // Bodies are pooled, and without that a reused one would gain another listener with each
        // life and report one death several times.
        deathListeners[obj->GetInstanceID()] = body->Controller().onDead.AddListener(
            [](const engine::Ref<engine::GameObject>& dead) { FPSAIControl::Instance()->OnAIDeath(dead); });
        body->InitAI(data, &botsDefine, faction, std::move(onDeath));
    }
    GameLog::Step("spawn: " + std::string(botsDefine.RobotName) + " " + EnumName(faction));
    // VB and T bodies go into the shared list and their side's list, and OnAIDeath must undo both.
    // Zombies stay out of the shared list, so the countdown cannot pick one.
    switch (faction) {
    case FactionType::Zombie:
        activeZombieObjs.push_back(obj);
        break;
    case FactionType::VB:
        totalActivePersonObjs.push_back(obj);
        activePersonVBObjs.push_back(obj);
        break;
    case FactionType::T:
        totalActivePersonObjs.push_back(obj);
        activePersonTObjs.push_back(obj);
        break;
    default:
        break; // hostages are not listed
    }
    return obj;
}

void FPSAIControl::OnAIDeath(const engine::Ref<engine::GameObject>& obj) {
    // Checked first so that a death reported twice lists the body once.
    if (std::find(totalUnActiveObjes.begin(), totalUnActiveObjes.end(), obj) == totalUnActiveObjes.end()) {
        totalUnActiveObjes.push_back(obj);
    }
    const std::optional<AIBodyIdentity> who = IdentityOf(obj);
    if (!who) {
        return;
    }
    switch (who->faction) {
    case FactionType::Zombie:
        Remove(activeZombieObjs, obj);
        break;
    case FactionType::VB:
        Remove(totalActivePersonObjs, obj);
        Remove(activePersonVBObjs, obj);
        break;
    case FactionType::T:
        Remove(totalActivePersonObjs, obj);
        Remove(activePersonTObjs, obj);
        break;
    default:
        return; // a dead hostage waits for ReleaseAllAIObject
    }
    auto release = [](const engine::Ref<engine::GameObject>& dead) {
        FPSAIControl::Instance()->ReleaseAI(dead);
    };
    // The held points are given up at death, not at the later release, so a dead body does not
    // keep them during the delay.
    if (AIBody* body = FindAIBody(obj)) {
        body->LeaveHeldPoints();
        body->DelayReleaseAI(release);
    }
}

// The body leaves the list of the dead first, so it is no longer listed there once the pool has
// it.
void FPSAIControl::ReleaseAI(const engine::Ref<engine::GameObject>& obj) {
    Remove(totalUnActiveObjes, obj);
    if (!obj) {
        return;
    }
    if (AIBody* body = FindAIBody(obj)) {
        // A body without a stored listener is skipped here but still reset and returned to the
        // pool.
        if (auto listener = deathListeners.find(obj->GetInstanceID()); listener != deathListeners.end()) {
            body->Controller().onDead.RemoveListener(listener->second);
            deathListeners.erase(listener);
        }
        body->Controller().ResetData();
    }
    PoolManager::ReleaseObject(obj);
}

void FPSAIControl::ReleaseAllAIObject() {
    for (auto* list : {&activePersonTObjs, &activePersonVBObjs, &activeZombieObjs}) {
        // The list is moved out before its bodies are released. The move takes the capacity along,
        // so the list is cleared and given its room again.
        std::vector<engine::Ref<engine::GameObject>> living = std::move(*list);
        list->clear();
        list->reserve(PopulationRoom);
        for (const auto& obj : living) {
            ReleaseAI(obj);
        }
    }
    while (!totalUnActiveObjes.empty()) {
        ReleaseAI(totalUnActiveObjes.back());
    }
    totalActivePersonObjs.clear();
}

// Null entries and bodies without an AIZombie component are passed over.
void FPSAIControl::ClearZombieTarget() {
    for (const engine::Ref<engine::GameObject>& zombie : activeZombieObjs) {
        if (engine::Ref<AIZombie> body = zombie ? zombie->GetComponent<AIZombie>() : nullptr) {
            body->RemoveCurrentTarget();
        }
    }
}

engine::Ref<engine::Transform> FPSAIControl::GetActiveAI() {
    const auto& team =
        BattleData::Mode.playFaction == FactionType::VB ? activePersonVBObjs : activePersonTObjs;
    if (team.empty()) {
        return nullptr;
    }
    // The remainder keeps the index in range even when the team has shrunk since the last call.
    // With three bodies, index 4 gives 4 % 3 = 1, and the next call gives 2, so repeated calls
    // walk round the team.
    const auto& watched = team[static_cast<std::size_t>(watcherAIIndex) % team.size()];
    ++watcherAIIndex;
    return watched->transform();
}

} // namespace game
