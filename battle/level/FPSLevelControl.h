#pragma once

#include "actors/AIWaypointAreaRunTime.h"
#include "actors/CombatPointClaims.h"
#include "battle/BattleData.h"
#include "core/framework/singletons/PersistentSingleton.h"
#include "data/level/AICombatPointType.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class LevelModeBase;
class ObstacleHandle;
struct LevelAreaData;
struct LevelCombatPointData;

// Turns the battle's level record into live objects: the patrol areas, the obstacles and the
// trigger volumes, built side by side one object of each kind per frame behind the loading
// screen, then the mode object of the level type. During the battle it answers the spatial
// questions of the characters (spawn areas, patrol areas, combat point claims), forwards the
// battle's active switch to the population and the mode, and the round trigger to obstacles.
// A persistent singleton; the mode object stays until the next build replaces it.
class FPSLevelControl : public PersistentSingleton<FPSLevelControl> {
public:
    static constexpr std::string_view typeName = "FPSLevelControl";
    static constexpr const char* ObstacleRootName = "LevelObstacleRoot";
    static constexpr const char* TriggerRootName = "AIActionConfig";
    static constexpr const char* ObstaclePath = "DynamicObstacle/";
    static constexpr const char* TriggerPath = "DynamicTrigger/TriggerAction";

    std::vector<AIWaypointAreaRunTime> waypointList;
    std::vector<engine::Ref<engine::GameObject>> activeObstacles;
    // Their root handles, in creation order (the round doors open through them).
    std::vector<engine::Ref<ObstacleHandle>> activeTriggerObstacles;
    std::vector<engine::Ref<engine::GameObject>> activeTriggers;
    // Plain obstacles whose meshes merge, by merge group (not in the tower).
    std::map<int32_t, std::vector<engine::Ref<engine::GameObject>>> tryMergeMap;
    std::vector<engine::Ref<engine::GameObject>> areaList; // markers handed out by GetAreaTrans
    std::shared_ptr<LevelModeBase> levelMode;
    // The claim table over the battle's level copy; bodies keep a weak link to it.
    std::shared_ptr<CombatPointClaims> combatPointClaims =
        std::make_shared<CombatPointClaims>(BattleData::Mode.LevelData.combatPoint);

    // Keeps `callback` for the end of the build. false: the level stays and is ready at once;
    // true: the population is released and the level rebuilt.
    void SpawnLevel(bool resetData, std::function<void()> callback);
    void CreateAllSceneObj();
    void CheckCreateOver();
    // Loading screen off, battle display on; a new mode object after a build; the callback once.
    void CreateSucc(bool resetData);
    void SetActive(bool able);
    void Dispose();
    // The obstacles of a campaign round open.
    void TriggerObstacle(int32_t round);

    // space
    // With `mask`, `area` is a bit mask drawn to one id first; the first area with the id, else
    // the level's last area.
    LevelAreaData& GetArea(int32_t area, bool mask);
    // A pooled area marker at GetArea(area, mask), kept in `areaList` until Dispose (a body's
    // target point); none when the marker template is missing.
    engine::Ref<engine::Transform> GetAreaTrans(int32_t area, bool mask);
    void RemoveAllAreaTrans();
    // The patrol area of a waypoint mask (0: none), or none when none was built with it.
    AIWaypointAreaRunTime* GetWaypointArea(int32_t way);
    // Claims a free combat point of `type` for the visitor (its old claim released first); none
    // when no free point qualifies. `maxFindDis` <= 0 accepts any distance.
    LevelCombatPointData* VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                            const engine::Vector3& visitorPos, bool randomFind,
                                            float maxFindDis, int32_t excludePointID);
    // The same, with `checkInRange` also requiring the point's view test of `targetPos`.
    LevelCombatPointData* VisitCombatPoints(AICombatPointType type, int32_t visitorID,
                                            const engine::Vector3& visitorPos,
                                            const engine::Vector3& targetPos, bool checkInRange,
                                            bool randomFind, float maxFindDis, int32_t excludePointID);
    void ReleaseCombatPoint(int32_t visitorID) { combatPointClaims->ReleaseCombatPoint(visitorID); }
    void ReleaseAllCombatPoint() { combatPointClaims->ReleaseAllCombatPoint(); }
    // The object of that name, or a new empty one at the origin.
    static engine::Ref<engine::Transform> GetConfigRoot(std::string_view rootName);

private:
    engine::Routine DelayCreateWaypoint();
    engine::Routine DelayCreateObstacle();
    engine::Routine DelayCreateTriggers();
    engine::Routine TryMergeMeshAsync();
    void AddObstacle(const LevelObstacleData& record, const engine::Ref<engine::Transform>& root);
    void ReleaseWaypoint();
    void ReleaseObstacle();
    void ReleaseTriggers();

    std::function<void()> createSuccCallback;
    bool createWaypointSucc = false;
    bool createObstacleSucc = false;
    bool createTriggerSucc = false;
    engine::Coroutine waypointCor;
    engine::Coroutine obstacleCor;
    engine::Coroutine tryMergeMeshCor;
    engine::Coroutine triggerCor;
};

} // namespace game
