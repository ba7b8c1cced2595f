#pragma once

#include "data/level/TriggerActionType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// One AI action trigger volume: bodies passing through it jump or roll.
struct LevelTriggerData {
    engine::Vector3 position;
    engine::Vector3 rotate; // Euler degrees
    engine::Vector3 scale;
    TriggerActionType type = TriggerActionType::Jump;
    float jumpSpeed = 0.5f; // seconds a jump through it lasts
    float jumpHeight = 0.5f;
    engine::Vector3 targetPosition; // landing point of a jump or aim point of a roll

    bool operator==(const LevelTriggerData&) const = default;

    // The record's fields in document order.
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&LevelTriggerData::position>("position"),
                          engine::Field<&LevelTriggerData::rotate>("rotate"),
                          engine::Field<&LevelTriggerData::scale>("scale"),
                          engine::Field<&LevelTriggerData::type>("type"),
                          engine::Field<&LevelTriggerData::jumpSpeed>("jumpSpeed"),
                          engine::Field<&LevelTriggerData::jumpHeight>("jumpHeight"),
                          engine::Field<&LevelTriggerData::targetPosition>("targetPosition")};
    }
};

} // namespace game
