/*
 * Moves the helicopter by blending from a stored start pose to a target pose, with separate
 * progress counters for position and rotation. Init jumps straight to its waypoint, MoveTo stores
 * both poses and restarts the counters, and Update advances them and reports arrival.
 */
#include "actors/helicopter/ApacheBattleCtrl.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace game {

void ApacheBattleCtrl::Init(const CustomWaypointData& data, const engine::Ref<engine::Transform>& player) {
    current = data;
    if (player && playerContainer) {
        player->SetParent(playerContainer, true);
        if (playerPoint) {
            player->SetPositionAndRotation(playerPoint->position(), playerPoint->rotation());
        }
    }
    transform()->SetPosition(data.position);
    transform()->SetRotation(engine::Quaternion::Euler(data.eulerAngle));
    // The first waypoint is reported too, so a listener has to be set before Init to hear it.
    if (onMoveEnd) {
        onMoveEnd(data);
    }
}

void ApacheBattleCtrl::MoveTo(const CustomWaypointData& data) {
    current = data;
    // The start is the present pose, so a call in mid-flight bends the route from there without a
    // jump.
    originPos = transform()->position();
    originQuaternion = transform()->localRotation();
    targetPos = data.position;
    targetQuaternion = engine::Quaternion::Euler(data.eulerAngle);
    movementDt = 0.0f;
    quaternionDt = 0.0f;
    moveAble = true;
    rotateAble = true;
}

void ApacheBattleCtrl::Update() {
    const float dt = engine::Time::deltaTime();
    if (moveAble) {
        // Progress runs from 0 to 1: at 0.2 per second, half a second adds 0.1. The clamp below
        // keeps a long last frame from overshooting.
        movementDt += dt * moveSpeed;
        transform()->SetPosition(originPos + (targetPos - originPos) * engine::Mathf::Clamp01(movementDt));
        if (movementDt >= 1.0f) {
            // Cleared before the listener runs, so a MoveTo made inside it can set the flag again
            // and keep it.
            moveAble = false;
            if (onMoveEnd) {
                const CustomWaypointData reached = current; // the listener may move on at once
                onMoveEnd(reached);
            }
        }
    }
    // Turning has its own end, so arrival may be reported before or after it finishes; the
    // defaults need 2 seconds to turn and 5 to move.
    if (rotateAble) {
        quaternionDt += dt * rotateSpeed;
        transform()->SetLocalRotation(engine::Quaternion::Slerp(originQuaternion, targetQuaternion,
                                                                engine::Mathf::Clamp01(quaternionDt)));
        rotateAble = quaternionDt < 1.0f;
    }
}

void ApacheBattleCtrl::Unload() {
    onMoveEnd = nullptr;
    moveAble = false;
    rotateAble = false;
    PoolManager::ReleaseObject(gameObject());
}

void ApacheBattleCtrl::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
