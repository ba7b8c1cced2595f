#pragma once

#include "data/enums/FPSThrowWeaponType.h"
#include "data/weapons/WeaponBaseItem.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A throwing weapon definition.
struct ThrowWeaponItem : WeaponBaseItem {
    float throwTime = 0.0f; // seconds from one throw to the next
    float readyTime = 0.0f; // seconds of the draw
    FPSThrowWeaponType type = FPSThrowWeaponType::None;
    float throwForce = 0.0f;  // launch speed, metres per second
    float triggerTime = 0.0f; // fuse, seconds
    float attackDistance = 0.0f;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple_cat(WeaponBaseItem::Fields(),
                              std::tuple{engine::Field<&ThrowWeaponItem::throwTime>("throwTime"),
                                         engine::Field<&ThrowWeaponItem::readyTime>("readyTime"),
                                         engine::Field<&ThrowWeaponItem::type>("type"),
                                         engine::Field<&ThrowWeaponItem::throwForce>("throwForce"),
                                         engine::Field<&ThrowWeaponItem::triggerTime>("triggerTime"),
                                         engine::Field<&ThrowWeaponItem::attackDistance>("attackDistance")});
    }
};

} // namespace game
