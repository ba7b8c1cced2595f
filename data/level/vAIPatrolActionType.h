#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Patrol behaviour kinds of a body; `None` lets the behaviour graph pick one.
// Values are stored in level content: never renumber.
enum class vAIPatrolActionType : int32_t {
    None = 0,
    Idle = 1,
    PatrolWaypoint = 2,
    PatrolAmbush = 3,
    MoveToAmbush = 4,
    FollowTeamer = 5,
    GoToSpecalPoint = 6,
    FindRandomAmbush = 7,
};

template <> struct EnumTraits<vAIPatrolActionType> {
    static constexpr std::array<EnumEntry<vAIPatrolActionType>, 8> entries{{
        {vAIPatrolActionType::None, "None"},
        {vAIPatrolActionType::Idle, "Idle"},
        {vAIPatrolActionType::PatrolWaypoint, "PatrolWaypoint"},
        {vAIPatrolActionType::PatrolAmbush, "PatrolAmbush"},
        {vAIPatrolActionType::MoveToAmbush, "MoveToAmbush"},
        {vAIPatrolActionType::FollowTeamer, "FollowTeamer"},
        {vAIPatrolActionType::GoToSpecalPoint, "GoToSpecalPoint"},
        {vAIPatrolActionType::FindRandomAmbush, "FindRandomAmbush"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<vAIPatrolActionType>::entries),
              "vAIPatrolActionType: values must ascend, names be unique");

} // namespace game
