#pragma once

#include "platform/engine/math/Vector3.h"
#include "weapons/AutoLockData.h"

#include <cstdint>

namespace game {

// Stand-in for the player's side of the battle state until the battle lands: the per-frame
// flags that movement, look, aim assist and weapons share, the base numbers the movement reads,
// the aim assist's shared lock, and the few mode facts the movement asks about (zombie, bomb
// mode, side, bomb holder, the two sites). One instance for the run (`Player`).
class PlayerDataStandIn {
public:
    static PlayerDataStandIn& Player() {
        static PlayerDataStandIn instance;
        return instance;
    }

    // per-frame state
    bool CameraFireOffsetAble = false;
    float CameraFireOffsetHor = 0.0f;
    float CameraFireOffsetVer = 0.0f;
    float CameraFireRecoverSpeed = 0.0f;
    float GlobalRotate = 0.0f;
    float GlobalCameraRotate = 0.0f;
    bool IsAimTarget = false;
    bool IsRightFireDown = false;
    bool IsLeftFireDown = false;
    bool IsOpenScope = false;
    bool IsMoveing = false;
    bool IsRotateing = false;
    bool IsOnGround = true;

    // base numbers
    int32_t PlayerHealth = 100;
    float PlayerMoveSpeed = 5.0f;
    float PlayerMoveSpeedScale = 0.0f; // upgrades and buffs, added to 1
    float DefaultJumpSpeed = 6.0f;
    float PlayerIdleAddHealthRate = 0.2f;

    AutoLockData AutoLockData_;

    // mode facts
    bool PlayerIsZombie = false;
    bool IsPVPBlastingMode = false;
    bool PlayerIsVB = false;
    bool PlayerHoldsBomb = false;
    engine::Vector3 BombSiteA;
    engine::Vector3 BombSiteB;

    // The player's move speed for a weapon kind: the base speed raised by the scales.
    float GetMoveSpeed(int32_t weaponKind) const {
        (void)weaponKind;
        return PlayerMoveSpeed * (1.0f + PlayerMoveSpeedScale);
    }
    // A bomb site within `radius` on the ground plane and lower than the player's head (+1.7 m).
    static bool IsInCirclePosition(const engine::Vector3& site, const engine::Vector3& position,
                                   float radius);

    void Reset() { *this = PlayerDataStandIn(); }
};

} // namespace game
