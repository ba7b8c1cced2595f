/*
 * Builds a level from its data and hands it to the play mode's LevelModeBase. A full SpawnLevel
 * releases the previous content and starts three routines, for waypoints, obstacles and triggers,
 * which spread the work over frames. Each build sets its own flag and asks CheckCreateOver, and
 * the last one leads to CreateSucc, which hides the loading screen, sets up the mode and calls
 * back. Obstacles take one more stage when some of them are to be merged. The class also answers
 * lookups of areas, waypoint areas and combat points.
 */
#include "battle/level/FPSLevelControl.h"

#include "actors/obstacles/ObstacleHandle.h"
#include "actors/triggers/TriggerAIAction.h"
#include "battle/BattleData.h"
#include "battle/BattleScreens.h"
#include "battle/FPSAIControl.h"
#include "battle/modes/LevelModeBase.h"
#include "core/framework/objects/MergeChildrenMesh.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "core/framework/utils/Utils.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

// Without a reset the level already stands, so the callback runs before this returns. With one it
// usually runs frames later, though a level with nothing to build can finish at once too.
void FPSLevelControl::SpawnLevel(bool resetData, std::function<void()> callback) {
    createSuccCallback = std::move(callback);
    if (!resetData) {
        CreateSucc(false);
        return;
    }
    FPSAIControl::Instance()->ReleaseAllAIObject();
    CreateAllSceneObj();
}

void FPSLevelControl::CreateAllSceneObj() {
    BattleScreens::Get().ShowLoading(true);
    // All three flags must be false before the first build starts: a flag left true from the last
    // level would let CheckCreateOver finish while another build is still to come.
    ReleaseWaypoint();
    ReleaseObstacle();
    ReleaseTriggers();
    // Each build may finish within its start (nothing to build); the last one to finish ends it.
    waypointCor = StartCoroutine(DelayCreateWaypoint());
    obstacleCor = StartCoroutine(DelayCreateObstacle());
    triggerCor = StartCoroutine(DelayCreateTriggers());
}

void FPSLevelControl::CheckCreateOver() {
    // If the waypoints finish first, the check sees true, false, false and does nothing; only the
    // third flag lets it through.
    if (createWaypointSucc && createObstacleSucc && createTriggerSucc) {
        CreateSucc(true);
    }
}

void FPSLevelControl::CreateSucc(bool resetData) {
    BattleScreens& screens = BattleScreens::Get();
    screens.ShowLoading(false);
    screens.ShowBattleStateUI();
    screens.ShowBattleInputUI();
    // The mode is made anew only after a rebuild; otherwise the existing one goes on with its
    // state.
    if (resetData) {
        levelMode = LevelModeBase::GetLevelMode(BattleData::Mode.playMode);
        levelMode->InitLevel(BattleData::Mode.LevelData);
    }
    // Emptied before the call, so a callback that spawns another level can store its own.
    if (auto callback = std::exchange(createSuccCallback, nullptr)) {
        callback();
    }
}

void FPSLevelControl::SetActive(bool able) {
    FPSAIControl::Instance()->SetActive(able);
    // No mode exists before the first finished build, but the soldiers are switched all the same.
    if (!levelMode) {
        return;
    }
    if (able) {
        levelMode->EnabledLevel();
    } else {
        levelMode->DisabledLevel();
    }
}

// The three releases also stop builds still under way, so none of them can finish into a disposed
// level.
void FPSLevelControl::Dispose() {
    ReleaseWaypoint();
    ReleaseObstacle();
    ReleaseTriggers();
    RemoveAllAreaTrans();
    ReleaseAllCombatPoint();
}

void FPSLevelControl::TriggerObstacle(int32_t round) {
    // Walked by index with the size read on each pass, so the loop holds if a Trigger call changes
    // the list; an empty Ref is skipped.
    for (std::size_t i = 0; i < activeTriggerObstacles.size(); ++i) {
        if (engine::Ref<ObstacleHandle> handle = activeTriggerObstacles[i]) {
            handle->Trigger(round);
        }
    }
}

// builds

engine::Routine FPSLevelControl::DelayCreateWaypoint() {
    const std::vector<LevelWaypointData>& records = BattleData::Mode.LevelData.waypoints;
    if (!records.empty()) {
        co_await engine::NextFrame();
        for (std::size_t i = 0; i < records.size(); ++i) {
            const LevelWaypointData& record = BattleData::Mode.LevelData.waypoints[i];
            RuntimeWaypointArea area;
            for (const WaypointItemData& item : record.waypoints) {
                RuntimeWaypoint& point = area.waypoints.emplace_back();
                point.position = item.position;
                point.forwardDir = item.forwardDirection;
                point.timeToStay = item.timeToStay;
                point.maxVisitors = item.maxVisitors;
                // At least 1, as a negative count cast to size_t would ask for an enormous block;
                // maxVisitors itself keeps the record's value.
                point.visitors.reserve(
                    static_cast<std::size_t>(std::max(item.maxVisitors, 1))); // entering allocates nothing
                point.isValid = item.isValid;
                point.areaRadius = item.areaRadius;
                point.rotateTo = item.rotateTo;
                point.triggerCrouch = item.triggerCrouch;
                point.triggerJump = item.triggerJump;
                point.triggerRoll = item.triggerRoll;
            }
            waypointList.emplace_back(std::move(area), record.waypoint);
            // One area a frame: a level with six waits seven times, once before the first and once
            // after each.
            co_await engine::NextFrame();
        }
    }
    createWaypointSucc = true;
    CheckCreateOver();
}

engine::Routine FPSLevelControl::DelayCreateObstacle() {
    const std::size_t count = BattleData::Mode.LevelData.obstacles.size();
    if (count > 0) {
        engine::Ref<engine::Transform> root = GetConfigRoot(ObstacleRootName);
        co_await engine::NextFrame();
        for (std::size_t i = 0; i < count; ++i) {
            AddObstacle(BattleData::Mode.LevelData.obstacles[i], root);
            co_await engine::NextFrame();
        }
    }
    // With groups to merge, the flag is left to TryMergeMeshAsync, so the level doesn't count as
    // built while obstacles are still changing parents.
    if (tryMergeMap.empty()) {
        createObstacleSucc = true;
        CheckCreateOver();
    } else {
        tryMergeMeshCor = StartCoroutine(TryMergeMeshAsync());
    }
}

void FPSLevelControl::AddObstacle(const LevelObstacleData& record,
                                  const engine::Ref<engine::Transform>& root) {
    // A missing template is logged by the resource loader; the level goes on without it.
    auto prefab = engine::Resources::Load<engine::GameObject>(ObstaclePath + EnumName(record.objType));
    if (!prefab || !root) {
        return;
    }
    engine::Ref<engine::GameObject> obstacle = engine::Object::Instantiate(prefab, root, false);
    engine::Ref<ObstacleHandle> handle = obstacle->GetComponent<ObstacleHandle>();
    // Only an obstacle with a handle can be triggered by round; one without it is logged but still
    // stands in the level.
    if (handle) {
        handle->Init(record);
        activeTriggerObstacles.push_back(handle);
    } else {
        engine::Log::Error("The obstacle template \"" + prefab->name() + "\" has no ObstacleHandle");
    }
    activeObstacles.push_back(obstacle);
    // Group 0 means no merging. Two Normal obstacles of group 3 share tryMergeMap[3] and get one
    // common parent, while other types, and everything in Skyscraper, stay separate.
    if (record.mergeGroup > 0 && record.type == ObstacleType::Normal &&
        BattleData::Mode.playMode != LevelType::Skyscraper) {
        tryMergeMap[record.mergeGroup].push_back(obstacle);
    }
}

engine::Routine FPSLevelControl::TryMergeMeshAsync() {
    engine::Ref<engine::Transform> root = GetConfigRoot(ObstacleRootName);
    auto mergeRoot = engine::Resources::Load<engine::GameObject>(
        AssetsData::Prefabs ? AssetsData::Prefabs->commonAssets.MergeRoot.prefab.path : std::string());
    // The map is walked across frames, so it must not change until the pass ends; ReleaseObstacle
    // empties it and stops this routine together.
    for (const auto& [group, objects] : tryMergeMap) {
        (void)group;
        // Without the template or the root the obstacles stay unmerged, and the code after the
        // loop still reports the build as done.
        if (!mergeRoot || !root) {
            break;
        }
        engine::Ref<engine::GameObject> merge = engine::Object::Instantiate(mergeRoot, root, false);
        engine::Ref<MergeChildrenMesh> merger = merge->GetComponent<MergeChildrenMesh>();
        for (const engine::Ref<engine::GameObject>& object : objects) {
            if (object && merge) {
                // True keeps the obstacle's world position under its new parent.
                object->transform()->SetParent(merge->transform(), true);
            }
            co_await engine::NextFrame();
        }
        if (merger) {
            merger->mergeType = MergeChildType::HideMeshRender;
            merger->TirggerMerge();
        }
        co_await engine::NextFrame();
    }
    createObstacleSucc = true;
    CheckCreateOver();
}

engine::Routine FPSLevelControl::DelayCreateTriggers() {
    const std::size_t count = BattleData::Mode.LevelData.triggers.size();
    if (count > 0) {
        engine::Ref<engine::Transform> root = GetConfigRoot(TriggerRootName);
        auto prefab = engine::Resources::Load<engine::GameObject>(TriggerPath);
        co_await engine::NextFrame();
        // A missing template ends the loop at once, and the level goes on without triggers.
        for (std::size_t i = 0; i < count && prefab; ++i) {
            const LevelTriggerData& record = BattleData::Mode.LevelData.triggers[i];
            engine::Ref<engine::GameObject> trigger = engine::Object::Instantiate(prefab, root, false);
            trigger->transform()->SetPosition(record.position);
            trigger->transform()->SetEulerAngles(record.rotate);
            trigger->transform()->SetLocalScale(record.scale);
            if (engine::Ref<TriggerAIAction> action = trigger->GetComponent<TriggerAIAction>()) {
                action->type = record.type;
                action->jumpHeight = record.jumpHeight;
                action->jumpSpeed = record.jumpSpeed;
                // Placed after the trigger itself and in world space, so the trigger's own move,
                // turn and scale can't shift it.
                if (action->actionTarget) {
                    action->actionTarget->SetPosition(record.targetPosition);
                }
            }
            activeTriggers.push_back(trigger);
            co_await engine::NextFrame();
        }
    }
    createTriggerSucc = true;
    CheckCreateOver();
}

void FPSLevelControl::ReleaseWaypoint() {
    createWaypointSucc = false;
    StopCoroutine(waypointCor);
    waypointList.clear();
}

void FPSLevelControl::ReleaseObstacle() {
    createObstacleSucc = false;
    tryMergeMap.clear();
    StopCoroutine(tryMergeMeshCor);
    StopCoroutine(obstacleCor);
    activeObstacles.clear();
    activeTriggerObstacles.clear();
    // Destroyed at once rather than at the end of the frame, because a rebuild looks the root up
    // by this name straight afterwards and could hang its obstacles under the old one.
    if (engine::Ref<engine::GameObject> root = engine::GameObject::Find(ObstacleRootName)) {
        engine::Object::DestroyImmediate(root);
    }
}

void FPSLevelControl::ReleaseTriggers() {
    createTriggerSucc = false;
    StopCoroutine(triggerCor);
    activeTriggers.clear();
    if (engine::Ref<engine::GameObject> root = engine::GameObject::Find(TriggerRootName)) {
        engine::Object::DestroyImmediate(root);
    }
}

// Finds or makes the root by name, so the obstacle build and the merge pass get the same one.
engine::Ref<engine::Transform> FPSLevelControl::GetConfigRoot(std::string_view rootName) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Find(rootName);
    if (!root) {
        root = engine::GameObject::Create(std::string(rootName));
    }
    return root->transform();
}

// space

LevelAreaData& FPSLevelControl::GetArea(int32_t area, bool mask) {
    // With `mask`, LevelAreaData::GetArea turns the value into an area id; without it the value is
    // the id. The result refers into the live level data, so changing it changes the level, and an
    // id not found gives the last area.
    std::vector<LevelAreaData>& areas = BattleData::Mode.LevelData.areas;
    const auto id = mask ? LevelAreaData::GetArea(area) : static_cast<AISpecialAreaType>(area);
    for (LevelAreaData& candidate : areas) {
        if (candidate.area == id) {
            return candidate;
        }
    }
    return areas.back(); // every level holds at least one area (contentcheck)
}

engine::Ref<engine::Transform> FPSLevelControl::GetAreaTrans(int32_t area, bool mask) {
    engine::Ref<engine::GameObject> prefab =
        AssetsData::Prefabs ? AssetsData::LoadTemplate(AssetsData::Prefabs->commonAssets.AreaTrans.prefab)
                            : nullptr;
    if (!prefab) {
        return nullptr;
    }
    // Each call spawns another marker, even for the same area, and areaList keeps it for
    // RemoveAllAreaTrans.
    engine::Ref<engine::GameObject> marker =
        PoolManager::SpawnObject(prefab, GetArea(area, mask).position, engine::Quaternion::identity());
    areaList.push_back(marker);
    return marker->transform();
}

void FPSLevelControl::RemoveAllAreaTrans() {
    for (const engine::Ref<engine::GameObject>& marker : areaList) {
        PoolManager::ReleaseObject(marker);
    }
    areaList.clear();
}

// Null for None and for a waypoint id the level lacks, so callers must check. The pointer leads
// into waypointList and is no longer valid after ReleaseWaypoint.
AIWaypointAreaRunTime* FPSLevelControl::GetWaypointArea(int32_t way) {
    const AIWayPoint id = LevelWaypointData::GetWaypoint(way);
    if (id == AIWayPoint::None) {
        return nullptr;
    }
    for (AIWaypointAreaRunTime& area : waypointList) {
        if (area.waypoint == id) {
            return &area;
        }
    }
    return nullptr;
}

// The choice is made by combatPointClaims, which must be set before the first call.
LevelCombatPointData* FPSLevelControl::VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                                         const engine::Vector3& visitorPos, bool randomFind,
                                                         float maxFindDis, int32_t excludePointID) {
    return combatPointClaims->VisitCombatPoints(type, visitorID, visitorPos, randomFind, maxFindDis,
                                                excludePointID);
}

LevelCombatPointData* FPSLevelControl::VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                                         const engine::Vector3& visitorPos,
                                                         const engine::Vector3& targetPos, bool checkInRange,
                                                         bool randomFind, float maxFindDis,
                                                         int32_t excludePointID) {
    return combatPointClaims->VisitCombatPoints(type, visitorID, visitorPos, targetPos, checkInRange,
                                                randomFind, maxFindDis, excludePointID);
}

} // namespace game
