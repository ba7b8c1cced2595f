/*
 * Maps each layout record to its document object through one ReadJson overload per type, which
 * hands the reader a key and the member to fill. The overloads keep no state of their own and
 * neither check nor correct values, so special values such as 0 or -1 reach the records for later
 * code to interpret. Records nest: an obstacle holds animators and transforms, a damage table
 * holds faction rows, and a spawn entry holds an AI template. The keys repeat those in the
 * records' Fields() lists, so a renamed or added authored field has to change in both places.
 */
#include "data/assets/AssetJson.h"
#include "data/assets/LevelItem.h"
#include "data/level/AISingleTData.h"
#include "data/level/CustomWaypointData.h"
#include "data/level/LevelAIMoudleItem.h"
#include "data/level/LevelAreaData.h"
#include "data/level/LevelCameraData.h"
#include "data/level/LevelCombatPointData.h"
#include "data/level/LevelDamageData.h"
#include "data/level/LevelObstacleData.h"
#include "data/level/LevelPVPData.h"
#include "data/level/LevelTriggerData.h"
#include "data/level/LevelWaypointData.h"

// The document form of the level layout records: their authored fields under their code
// names. Run-time fields are not part of the document.

namespace game {

// Reads one element of an obstacle's animators list.
void ReadJson(ObjectReader& in, TrapAnimatorData& r) {
    in.Field("mode", r.mode);
    in.Field("loopMode", r.loopMode);
    in.Field("cooldown", r.cooldown);
    in.Field("duration", r.duration);
    in.Field("start", r.start);
    in.Field("end", r.end);
    in.Field("targetAngle", r.targetAngle);
    in.Field("targetScale", r.targetScale);
}

// Reads one element of an obstacle's transforms list; its values carry the local prefix, whereas
// the obstacle's own position and angles are in world space.
void ReadJson(ObjectReader& in, TrapTransformData& r) {
    in.Field("localPos", r.localPos);
    in.Field("localAngle", r.localAngle);
    in.Field("localScale", r.localScale);
}

void ReadJson(ObjectReader& in, LevelObstacleData& r) {
    in.Field("objType", r.objType);
    in.Field("position", r.position);
    in.Field("rotate", r.rotate);
    in.Field("scale", r.scale);
    in.Field("type", r.type);
    in.Field("mergeGroup", r.mergeGroup);
    // From here the order follows LevelObstacleData::Fields() and not the member declarations,
    // where health comes before round.
    in.Field("round", r.round);
    in.Field("explodDamage", r.explodDamage);
    in.Field("cooldownDamage", r.cooldownDamage);
    in.Field("health", r.health);
    in.Field("progress", r.progress);
    in.Field("maxDistance", r.maxDistance);
    in.Field("sync", r.sync);
    in.Field("delay", r.delay);
    in.Field("animators", r.animators);
    in.Field("transforms", r.transforms);
}

// The grid random2d is not reset here. GetRandomPos builds it from the position and sizes read
// below, so an object that has already dealt a point would keep its old grid if read again.
void ReadJson(ObjectReader& in, LevelAreaData& r) {
    in.Field("area", r.area);
    // Both sizes count cells, not units: with CellSize 0.5 a length of 20 spans 10 units.
    in.Field("areaLength", r.areaLength);
    in.Field("areaWidth", r.areaWidth);
    in.Field("areaHeight", r.areaHeight);
    in.Field("position", r.position);
    in.Field("eAngle", r.eAngle);
}

void ReadJson(ObjectReader& in, WaypointItemData& r) {
    in.Field("position", r.position);
    in.Field("rotate", r.rotate);
    in.Field("forwardDirection", r.forwardDirection);
    in.Field("timeToStay", r.timeToStay);
    in.Field("maxVisitors", r.maxVisitors);
    in.Field("isValid", r.isValid);
    in.Field("areaRadius", r.areaRadius);
    in.Field("rotateTo", r.rotateTo);
    in.Field("triggerCrouch", r.triggerCrouch);
    in.Field("triggerJump", r.triggerJump);
    in.Field("triggerRoll", r.triggerRoll);
}

void ReadJson(ObjectReader& in, LevelWaypointData& r) {
    // The keys waypoint and waypoints are separate fields that differ only in the last letter.
    in.Field("waypoint", r.waypoint);
    in.Field("waypoints", r.waypoints);
}

// A freshly read point is not ready for use: isAble keeps its default false until ClampData sets
// it.
void ReadJson(ObjectReader& in, LevelCombatPointData& r) {
    in.Field("pointID", r.pointID);
    in.Field("position", r.position);
    in.Field("eulerAngles", r.eulerAngles);
    in.Field("pointType", r.pointType);
    // A speed of 0 is kept as read and stands for a choice still open; ClampData turns it into 1
    // or 2, and likewise settles a posture of None or Random.
    in.Field("speed", r.speed);
    in.Field("postureType", r.postureType);
    in.Field("checkFOV", r.checkFOV);
    in.Field("checkDistance", r.checkDistance);
    in.Field("triggerCheckRate", r.triggerCheckRate);
}

void ReadJson(ObjectReader& in, LevelCameraData& r) {
    in.Field("animType", r.animType);
    // A zero vector is meaningful here, as it keeps the camera's current facing.
    in.Field("forward", r.forward);
    in.Field("priority", r.priority);
    in.Field("switchNextDelay", r.switchNextDelay);
    in.Field("animSpeed", r.animSpeed);
    in.Field("animStart", r.animStart);
    in.Field("animEnd", r.animEnd);
    in.Field("animDelay", r.animDelay);
}

void ReadJson(ObjectReader& in, LevelTriggerData& r) {
    in.Field("position", r.position);
    in.Field("rotate", r.rotate);
    in.Field("scale", r.scale);
    in.Field("type", r.type);
    in.Field("jumpSpeed", r.jumpSpeed);
    in.Field("jumpHeight", r.jumpHeight);
    in.Field("targetPosition", r.targetPosition);
}

void ReadJson(ObjectReader& in, LevelFactionData& r) {
    in.Field("faction", r.faction);
    // The mask may already hold the player bit 4; then neither flag below changes the result of
    // GetDamageTarget.
    in.Field("damageTargets", r.damageTargets);
    in.Field("allowAddPlayer", r.allowAddPlayer);
    // The key has the same spelling as the member and its Fields() entry; changing only one of
    // them would break the match between them.
    in.Field("fouceAddPlayer", r.fouceAddPlayer);
}

void ReadJson(ObjectReader& in, LevelDamageData& r) {
    in.Field("mode", r.mode);
    // The order of the rows matters when a faction appears twice, since GetDamageTarget stops at
    // the first match and later rows have no effect.
    in.Field("factions", r.factions);
}

// Serves two holders: the mouldData of a spawn entry and the data of a LevelAIMoudleItem.
void ReadJson(ObjectReader& in, AISingleBaseData& r) {
    in.Field("modelType", r.modelType);
    in.Field("patrolAction", r.patrolAction);
    in.Field("battleAction", r.battleAction);
    in.Field("weapon", r.weapon);
    in.Field("proficiencyScale", r.proficiencyScale);
    in.Field("headshotRateScale", r.headshotRateScale);
    in.Field("detectDistance", r.detectDistance);
    in.Field("attackDistance", r.attackDistance);
    in.Field("combatDistance", r.combatDistance);
    in.Field("loseTargetDistance", r.loseTargetDistance);
    in.Field("loseTargetTime", r.loseTargetTime);
    in.Field("fieldOfView", r.fieldOfView);
    in.Field("getDamgeAndSetTarget", r.getDamgeAndSetTarget);
}

void ReadJson(ObjectReader& in, AISingleTData& r) {
    in.Field("mouldData", r.mouldData);
    in.Field("weight", r.weight);
    in.Field("sortIndex", r.sortIndex);
    in.Field("triggerRound", r.triggerRound);
    // A mask, not an area id: 1 means Area01 and 4 means Area03. Passed to LevelAreaData::GetArea,
    // 0 draws from all the areas.
    in.Field("area", r.area);
    // Waypoint bits sit one place higher than area bits for the same number, because value 0 is
    // None: WayPoint01 is mask 2, while Area01 is mask 1.
    in.Field("waypoint", r.waypoint);
    in.Field("specialArea", r.specialArea);
}

// The template sits one object down, under the single key data.
void ReadJson(ObjectReader& in, LevelAIMoudleItem& r) {
    in.Field("data", r.data);
}

void ReadJson(ObjectReader& in, CustomWaypointData& r) {
    in.Field("position", r.position);
    in.Field("eulerAngle", r.eulerAngle);
    in.Field("isBattlePoint", r.isBattlePoint);
    in.Field("battleRoundID", r.battleRoundID);
    in.Field("isRotateTo", r.isRotateTo);
}

void ReadJson(ObjectReader& in, LevelPVPData& r) {
    in.Field("sceneType", r.sceneType);
    // LevelPVPData.h only forward-declares LevelItem; the include of LevelItem.h above is there
    // for the full type. The member is a shared pointer, so the record shares ownership of the
    // level.
    in.Field("levelData", r.levelData);
    in.Field("UnlcokGoldCount", r.UnlcokGoldCount);
    in.Field("UnlcokMainTaskLevel", r.UnlcokMainTaskLevel);
    // Three masks follow for each of the three sides. Area and special area masks count bits from
    // Area01 at bit 0, waypoint masks from None at bit 0, so equal numbers in the two kinds name
    // different places.
    in.Field("vbArea", r.vbArea);
    in.Field("vbWaypoint", r.vbWaypoint);
    in.Field("vbSpecialArea", r.vbSpecialArea);
    in.Field("tArea", r.tArea);
    in.Field("tWaypoint", r.tWaypoint);
    in.Field("tSpecialArea", r.tSpecialArea);
    in.Field("zombieArea", r.zombieArea);
    in.Field("zombieWaypoint", r.zombieWaypoint);
    in.Field("zombieSpecialArea", r.zombieSpecialArea);
}

// Reads the body of a level: first its scene, mode, counts and timings, then the spawn entries of
// both sides, then the layout lists.
void ReadJson(ObjectReader& in, LevelSingleData& r) {
    in.Field("scene", r.scene);
    in.Field("mode", r.mode);
    in.Field("playerArea", r.playerArea);
    in.Field("killCount", r.killCount);
    in.Field("pvpGameTime", r.pvpGameTime);
    in.Field("tCount", r.tCount);
    in.Field("vbCount", r.vbCount);
    in.Field("tCountMax", r.tCountMax);
    in.Field("vbCountMax", r.vbCountMax);
    in.Field("tSpawnDuration", r.tSpawnDuration);
    in.Field("vbSpawnDuration", r.vbSpawnDuration);
    in.Field("isApplyWeightRandom", r.isApplyWeightRandom);
    in.Field("isApplySortList", r.isApplySortList);
    in.Field("t", r.t);
    in.Field("vb", r.vb);
    in.Field("obstacles", r.obstacles);
    in.Field("areas", r.areas);
    in.Field("waypoints", r.waypoints);
    in.Field("combatPoint", r.combatPoint);
    in.Field("cameras", r.cameras);
    in.Field("triggers", r.triggers);
}

// Wraps the level body in an object with the single key data, the same shape as LevelAIMoudleItem.
void ReadJson(ObjectReader& in, LevelItem& r) {
    in.Field("data", r.data);
}

} // namespace game
