#pragma once

#include <cstdint>
#include <string>

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/weapons/WeaponBaseItem.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A melee weapon or zombie arm definition. Times in seconds, distances in metres.
struct MeleeWeaponItem : WeaponBaseItem {
    float attackTime = 0.0f;      // between two attacks
    float thumpAttackTime = 0.0f; // the heavy attack
    float idleTime = 0.0f;        // the idle animation
    float readyTime = 0.0f;       // the draw
    FPSMeleeWeaponType type = FPSMeleeWeaponType::None;
    int32_t thumpAttackMut = 0; // damage multiplier of the heavy attack
    float idleDuration = 0.0f;  // between idle animations
    float idleDurationFirst = 1.0f;
    int32_t health = 0;          // base health of a player turned zombie with this arm
    float attackDistance = 0.0f; // reach, also the decal ray's length
    // decals of the normal (1) and heavy (2) attack: surface tag, added roll, scale
    std::string decalTag1;
    float decalEAngle1 = 0.0f;
    engine::Vector3 decalScale1;
    std::string decalTag2;
    float decalEAngle2 = 0.0f;
    engine::Vector3 decalScale2;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple_cat(
            WeaponBaseItem::Fields(),
            std::tuple{engine::Field<&MeleeWeaponItem::attackTime>("attackTime"),
                       engine::Field<&MeleeWeaponItem::thumpAttackTime>("thumpAttackTime"),
                       engine::Field<&MeleeWeaponItem::idleTime>("idleTime"),
                       engine::Field<&MeleeWeaponItem::readyTime>("readyTime"),
                       engine::Field<&MeleeWeaponItem::type>("type"),
                       engine::Field<&MeleeWeaponItem::thumpAttackMut>("thumpAttackMut"),
                       engine::Field<&MeleeWeaponItem::idleDuration>("idleDuration"),
                       engine::Field<&MeleeWeaponItem::idleDurationFirst>("idleDurationFirst"),
                       engine::Field<&MeleeWeaponItem::health>("health"),
                       engine::Field<&MeleeWeaponItem::attackDistance>("attackDistance"),
                       engine::Field<&MeleeWeaponItem::decalTag1>("decalTag1"),
                       engine::Field<&MeleeWeaponItem::decalEAngle1>("decalEAngle1"),
                       engine::Field<&MeleeWeaponItem::decalScale1>("decalScale1"),
                       engine::Field<&MeleeWeaponItem::decalTag2>("decalTag2"),
                       engine::Field<&MeleeWeaponItem::decalEAngle2>("decalEAngle2"),
                       engine::Field<&MeleeWeaponItem::decalScale2>("decalScale2")});
    }
};

} // namespace game
