#pragma once

#include "data/enums/FPSThrowWeaponType.h"
#include "data/weapons/WeaponBaseItem.h"

namespace game {

// A throwing weapon definition.
struct ThrowWeaponItem : WeaponBaseItem {
    float throwTime = 0.0f; // seconds from one throw to the next
    float readyTime = 0.0f; // seconds of the draw
    FPSThrowWeaponType type = FPSThrowWeaponType::None;
    float throwForce = 0.0f;  // launch speed, metres per second
    float triggerTime = 0.0f; // fuse, seconds
    float attackDistance = 0.0f;
};

void ReadJson(ObjectReader& in, ThrowWeaponItem& item);

} // namespace game
