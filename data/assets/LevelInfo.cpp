#include "data/assets/LevelInfo.h"

#include <string>

#include "data/assets/AssetJson.h"
#include "data/assets/DataAssetError.h"

namespace game {

namespace {

LevelSingleData ClampedCopy(const std::vector<LevelItem>& list, int32_t number, const char* listName) {
    if (list.empty()) {
        throw DataAssetError(std::string("LevelInfo.") + listName + " is empty: no level " +
                             std::to_string(number) + " and no first level to fall back to");
    }
    const int32_t index = number - 1;
    const bool inRange = index >= 0 && index < static_cast<int32_t>(list.size());
    LevelSingleData copy = LevelInfo::CopyData(list[inRange ? static_cast<std::size_t>(index) : 0].data);
    copy.ClampData();
    return copy;
}

AISingleTData CopySpawnEntry(const AISingleTData& source) {
    AISingleTData copy;
    copy.weight = source.weight;
    copy.sortIndex = source.sortIndex;
    copy.triggerRound = source.triggerRound;
    copy.area = source.area;
    copy.waypoint = source.waypoint;
    copy.specialArea = source.specialArea;
    copy.mouldData = LevelInfo::CopyAIData(source.mouldData);
    return copy;
}

LevelObstacleData CopyObstacle(const LevelObstacleData& source) {
    LevelObstacleData copy;
    copy.objType = source.objType;
    copy.position = source.position;
    copy.rotate = source.rotate;
    copy.scale = source.scale;
    copy.type = source.type;
    copy.mergeGroup = source.mergeGroup;
    copy.health = source.health;
    copy.explodDamage = source.explodDamage;
    copy.progress = source.progress;
    copy.round = source.round;
    copy.maxDistance = source.maxDistance;
    copy.cooldownDamage = source.cooldownDamage;
    copy.sync = source.sync;
    copy.delay = source.delay;
    copy.animators = LevelInfo::CopyTrapAnimatorData(source.animators);
    copy.transforms = LevelInfo::CopyTrapTransformData(source.transforms);
    return copy;
}

// The working fields (the point grid, the last point) start afresh.
LevelAreaData CopyArea(const LevelAreaData& source) {
    LevelAreaData copy;
    copy.area = source.area;
    copy.areaLength = source.areaLength;
    copy.areaHeight = source.areaHeight;
    copy.areaWidth = source.areaWidth;
    copy.position = source.position;
    copy.eAngle = source.eAngle;
    return copy;
}

// Every authored field, the facing included: a copy without it would turn staying bodies
// to a zero direction.
WaypointItemData CopyWaypointItem(const WaypointItemData& source) {
    WaypointItemData copy;
    copy.timeToStay = source.timeToStay;
    copy.maxVisitors = source.maxVisitors;
    copy.isValid = source.isValid;
    copy.areaRadius = source.areaRadius;
    copy.rotateTo = source.rotateTo;
    copy.triggerCrouch = source.triggerCrouch;
    copy.triggerJump = source.triggerJump;
    copy.triggerRoll = source.triggerRoll;
    copy.position = source.position;
    copy.rotate = source.rotate;
    copy.forwardDirection = source.forwardDirection;
    return copy;
}

LevelWaypointData CopyWaypointArea(const LevelWaypointData& source) {
    LevelWaypointData copy;
    copy.waypoint = source.waypoint;
    copy.waypoints.reserve(source.waypoints.size());
    for (const WaypointItemData& item : source.waypoints) {
        copy.waypoints.push_back(CopyWaypointItem(item));
    }
    return copy;
}

// Every authored field (view distance and check rate included), then the battle reset.
LevelCombatPointData CopyCombatPoint(const LevelCombatPointData& source) {
    LevelCombatPointData copy;
    copy.pointID = source.pointID;
    copy.position = source.position;
    copy.eulerAngles = source.eulerAngles;
    copy.checkFOV = source.checkFOV;
    copy.checkDistance = source.checkDistance;
    copy.triggerCheckRate = source.triggerCheckRate;
    copy.postureType = source.postureType;
    copy.speed = source.speed;
    copy.pointType = source.pointType;
    copy.ClampData();
    return copy;
}

LevelCameraData CopyCamera(const LevelCameraData& source) {
    LevelCameraData copy;
    copy.animType = source.animType;
    copy.priority = source.priority;
    copy.forward = source.forward;
    copy.switchNextDelay = source.switchNextDelay;
    copy.animSpeed = source.animSpeed;
    copy.animStart = source.animStart;
    copy.animEnd = source.animEnd;
    copy.animDelay = source.animDelay;
    return copy;
}

LevelTriggerData CopyTrigger(const LevelTriggerData& source) {
    LevelTriggerData copy;
    copy.position = source.position;
    copy.rotate = source.rotate;
    copy.scale = source.scale;
    copy.type = source.type;
    copy.jumpSpeed = source.jumpSpeed;
    copy.jumpHeight = source.jumpHeight;
    copy.targetPosition = source.targetPosition;
    return copy;
}

template <class T, class Copy> std::vector<T> CopyList(const std::vector<T>& source, Copy copy) {
    std::vector<T> out;
    out.reserve(source.size());
    for (const T& item : source) {
        out.push_back(copy(item));
    }
    return out;
}

} // namespace

LevelSingleData LevelInfo::GetLevelData(int32_t level) const {
    return ClampedCopy(items, level, "items");
}

LevelSingleData LevelInfo::GetFloorData(int32_t floor) const {
    return ClampedCopy(floorItems, floor, "floorItems");
}

LevelSingleData LevelInfo::CopyData(const LevelSingleData& source) {
    LevelSingleData copy;
    copy.scene = source.scene;
    copy.mode = source.mode;
    copy.playerArea = source.playerArea;
    copy.killCount = source.killCount;
    copy.pvpGameTime = source.pvpGameTime;
    copy.tCount = source.tCount;
    copy.vbCount = source.vbCount;
    copy.tCountMax = source.tCountMax;
    copy.vbCountMax = source.vbCountMax;
    copy.tSpawnDuration = source.tSpawnDuration;
    copy.vbSpawnDuration = source.vbSpawnDuration;
    copy.isApplyWeightRandom = source.isApplyWeightRandom;
    copy.isApplySortList = source.isApplySortList;
    copy.t = CopyList(source.t, CopySpawnEntry);
    copy.vb = CopyList(source.vb, CopySpawnEntry);
    copy.obstacles = CopyList(source.obstacles, CopyObstacle);
    copy.areas = CopyList(source.areas, CopyArea);
    copy.waypoints = CopyList(source.waypoints, CopyWaypointArea);
    copy.combatPoint = CopyList(source.combatPoint, CopyCombatPoint);
    copy.cameras = CopyList(source.cameras, CopyCamera);
    copy.triggers = CopyList(source.triggers, CopyTrigger);
    return copy;
}

AISingleBaseData LevelInfo::CopyAIData(const AISingleBaseData& source) {
    AISingleBaseData copy;
    copy.modelType = source.modelType;
    copy.weapon = source.weapon;
    copy.patrolAction = source.patrolAction;
    copy.battleAction = source.battleAction;
    copy.proficiencyScale = source.proficiencyScale;
    copy.headshotRateScale = source.headshotRateScale;
    copy.detectDistance = source.detectDistance;
    copy.attackDistance = source.attackDistance;
    copy.combatDistance = source.combatDistance;
    copy.loseTargetDistance = source.loseTargetDistance;
    copy.loseTargetTime = source.loseTargetTime;
    copy.fieldOfView = source.fieldOfView;
    copy.getDamgeAndSetTarget = source.getDamgeAndSetTarget;
    return copy;
}

std::vector<TrapAnimatorData> LevelInfo::CopyTrapAnimatorData(const std::vector<TrapAnimatorData>& source) {
    return CopyList(source, [](const TrapAnimatorData& item) {
        TrapAnimatorData copy;
        copy.mode = item.mode;
        copy.loopMode = item.loopMode;
        copy.cooldown = item.cooldown;
        copy.duration = item.duration;
        copy.start = item.start;
        copy.end = item.end;
        copy.targetAngle = item.targetAngle;
        copy.targetScale = item.targetScale;
        return copy;
    });
}

std::vector<TrapTransformData>
LevelInfo::CopyTrapTransformData(const std::vector<TrapTransformData>& source) {
    return CopyList(source, [](const TrapTransformData& item) {
        TrapTransformData copy;
        copy.localPos = item.localPos;
        copy.localAngle = item.localAngle;
        copy.localScale = item.localScale;
        return copy;
    });
}

void ReadJson(ObjectReader& in, LevelInfo& asset) {
    in.Field("levelMax", asset.levelMax);
    in.Field("items", asset.items);
    in.Field("SkyscraperLevelMax", asset.SkyscraperLevelMax);
    in.Field("floorItems", asset.floorItems);
}

} // namespace game
