/*
 * Turns a level record into a placed obstacle and back again. Init applies the transform, keeps
 * the record's identifying values and lets the obstacle type choose the one kind of part that
 * receives the rest. Trigger later compares the reached round with the stored one and starts the
 * doors, and GetData walks the same type switch to fill a new record. A new obstacle type with its
 * own part therefore needs a case in both switches.
 */
#include "actors/obstacles/ObstacleHandle.h"

#include <string>

#include "actors/obstacles/ObstacleBomb.h"
#include "actors/obstacles/ObstacleDoor.h"
#include "actors/obstacles/ObstacleTraps.h"
#include "data/level/LevelObstacleData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace game {

namespace {
std::string WithoutCloneMarks(std::string name) {
    static constexpr std::string_view mark = "(Clone)";
    // Searches again after each removal, so "Door(Clone)(Clone)" becomes "Door".
    for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark)) {
        name.erase(at, mark.size());
    }
    return name;
}

template <class T> void InitPart(engine::GameObject& object, const LevelObstacleData& record) {
    // An object without the part is left as it is, with no error, so a template that lacks it is
    // placed but keeps its default settings.
    if (engine::Ref<T> part = object.GetComponent<T>()) {
        part->Init(record);
    }
}

template <class T> void ExportPart(const engine::GameObject& object, LevelObstacleData& record) {
    if (engine::Ref<T> part = object.GetComponent<T>()) {
        part->GetData(record);
    }
}
} // namespace

void ObstacleHandle::Init(const LevelObstacleData& record) {
    engine::GameObject& object = owner();
    object.SetName(WithoutCloneMarks(object.name()));
    // Position and angles are set in world space but scale is local, so a scaled parent would
    // change the final size. GetData reads the same three spaces.
    transform()->SetPosition(record.position);
    transform()->SetEulerAngles(record.rotate);
    transform()->SetLocalScale(record.scale);
    type = record.type;
    objType = record.objType;
    mergeGroup = record.mergeGroup;
    round = record.round;
    switch (type) {
    case ObstacleType::Animator:
        // Every door below this object gets the same share; nothing moves until Trigger.
        for (const engine::Ref<ObstacleDoor>& door : GetComponentsInChildren<ObstacleDoor>()) {
            door->targetData = record.progress;
        }
        break;
    case ObstacleType::Bomb:
        InitPart<ObstacleBomb>(object, record);
        break;
    case ObstacleType::TrapSawtooth:
        InitPart<ObstacleTrapSawblade>(object, record);
        break;
    case ObstacleType::TrapFire:
        InitPart<ObstacleFlametwr>(object, record);
        break;
    case ObstacleType::TrapLaser:
        InitPart<ObstacleLaser>(object, record);
        break;
    case ObstacleType::TrapSpikes:
        InitPart<ObstacleSplike>(object, record);
        break;
    case ObstacleType::Normal:
    case ObstacleType::Physics:
        break;
    }
}

void ObstacleHandle::Trigger(int32_t reachedRound) {
    // Negative rounds are refused on both sides, so an obstacle with round -1 does not open even
    // when -1 is passed in.
    if (reachedRound < 0 || round < 0 || reachedRound != round || type != ObstacleType::Animator) {
        return;
    }
    for (const engine::Ref<ObstacleDoor>& door : GetComponentsInChildren<ObstacleDoor>()) {
        door->PlayAnimation();
    }
}

LevelObstacleData ObstacleHandle::GetData() const {
    LevelObstacleData record;
    record.objType = objType;
    record.position = transform()->position();
    record.rotate = transform()->eulerAngles();
    record.scale = transform()->localScale();
    record.type = type;
    record.round = round;
    record.mergeGroup = mergeGroup;
    const engine::GameObject& object = owner();
    switch (type) {
    case ObstacleType::Animator:
        // The first door is enough, because Init gave them all the same share.
        if (auto door = GetComponentInChildren<ObstacleDoor>()) {
            record.progress = door->targetData;
        }
        break;
    case ObstacleType::Bomb:
        if (auto bomb = object.GetComponent<ObstacleBomb>()) {
            record.explodDamage = bomb->bombDamage;
            // The health the barrel was set up with, not what is left after damage.
            record.health = bomb->health;
        }
        break;
    case ObstacleType::TrapSawtooth:
        ExportPart<ObstacleTrapSawblade>(object, record);
        break;
    case ObstacleType::TrapFire:
        ExportPart<ObstacleFlametwr>(object, record);
        break;
    case ObstacleType::TrapLaser:
        ExportPart<ObstacleLaser>(object, record);
        break;
    case ObstacleType::TrapSpikes:
        ExportPart<ObstacleSplike>(object, record);
        break;
    case ObstacleType::Normal:
    case ObstacleType::Physics:
        break;
    }
    return record;
}

} // namespace game
