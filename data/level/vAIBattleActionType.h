#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Combat behaviour kinds of a body; `None` lets the behaviour graph pick one.
// Values are stored in level content: never renumber.
enum class vAIBattleActionType : int32_t {
    None = 0,
    Idle = 1,
    RandomMovement = 2,
    MoveToBunker = 3,
    MoveToAmbush = 4,
    SwitchOriginAndBunker = 5,
    AlwaysMoveToBunker = 6,
    KeepWaypointPath = 7,
};

template <> struct EnumTraits<vAIBattleActionType> {
    static constexpr std::array<EnumEntry<vAIBattleActionType>, 8> entries{{
        {vAIBattleActionType::None, "None"},
        {vAIBattleActionType::Idle, "Idle"},
        {vAIBattleActionType::RandomMovement, "RandomMovement"},
        {vAIBattleActionType::MoveToBunker, "MoveToBunker"},
        {vAIBattleActionType::MoveToAmbush, "MoveToAmbush"},
        {vAIBattleActionType::SwitchOriginAndBunker, "SwitchOriginAndBunker"},
        {vAIBattleActionType::AlwaysMoveToBunker, "AlwaysMoveToBunker"},
        {vAIBattleActionType::KeepWaypointPath, "KeepWaypointPath"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<vAIBattleActionType>::entries),
              "vAIBattleActionType: values must ascend, names be unique");

} // namespace game
