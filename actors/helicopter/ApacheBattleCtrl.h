#pragma once

#include <functional>
#include <tuple>

#include "data/level/CustomWaypointData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A pooled helicopter that carries the player along scripted waypoints: Init seats the player
// and places the helicopter at the first waypoint, each MoveTo flies to the next one. A move
// takes 1 / `moveSpeed` seconds and a turn 1 / `rotateSpeed` seconds, whatever the distance.
// `onMoveEnd` hears each waypoint reached; the level's wiring decides what comes next.
class ApacheBattleCtrl : public engine::Behaviour {
public:
    float moveSpeed = 0.2f;   // share of a move per second
    float rotateSpeed = 0.5f; // share of a turn per second
    engine::Ref<engine::Transform> playerContainer;
    engine::Ref<engine::Transform> playerPoint; // the seat
    std::function<void(const CustomWaypointData&)> onMoveEnd;

    const CustomWaypointData& currentData() const { return current; }
    bool isMoving() const { return moveAble; }
    bool isTurning() const { return rotateAble; }

    void Init(const CustomWaypointData& data, const engine::Ref<engine::Transform>& player);
    void MoveTo(const CustomWaypointData& data);
    // Stops, forgets the listener and goes back to its pool.
    void Unload();
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ApacheBattleCtrl::moveSpeed>("moveSpeed"),
                          engine::Field<&ApacheBattleCtrl::rotateSpeed>("rotateSpeed"),
                          engine::Field<&ApacheBattleCtrl::playerContainer>("playerContainer"),
                          engine::Field<&ApacheBattleCtrl::playerPoint>("playerPoint")};
    }

private:
    CustomWaypointData current;
    engine::Vector3 originPos;
    engine::Vector3 targetPos;
    engine::Quaternion originQuaternion;
    engine::Quaternion targetQuaternion;
    bool moveAble = false;
    bool rotateAble = false;
    float movementDt = 0.0f;
    float quaternionDt = 0.0f;
};

} // namespace game
