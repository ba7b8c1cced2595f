/*
 * Numbers the kinds of task and pairs each number with its name in a table checked at compile
 * time.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// Task kinds.
// Values are stored in tables, saved games and content: never renumber.
enum class TaskType : int32_t {
    None = 0,
    PlayMode = 1,
    WinMode = 2,
    KillEnemy = 3,
    UseProp = 4,
    UseGold = 5,
    GetStar = 6,
    GetCrown = 7,
    // The RechLevel spelling of this and the next two members recurs in the name table, so both
    // places must change together.
    MainTaskRechLevel = 8,
    TalentRechLevel = 9,
    TowerModeRechLevel = 10,
    MilitaryRank = 11,
};

template <> struct EnumTraits<TaskType> {
    // A new kind goes at the end with value 12, gets a row here and raises the size to 13.
    static constexpr std::array<EnumEntry<TaskType>, 12> entries{{
        {TaskType::None, "None"},
        {TaskType::PlayMode, "PlayMode"},
        {TaskType::WinMode, "WinMode"},
        {TaskType::KillEnemy, "KillEnemy"},
        {TaskType::UseProp, "UseProp"},
        {TaskType::UseGold, "UseGold"},
        {TaskType::GetStar, "GetStar"},
        {TaskType::GetCrown, "GetCrown"},
        {TaskType::MainTaskRechLevel, "MainTaskRechLevel"},
        {TaskType::TalentRechLevel, "TalentRechLevel"},
        {TaskType::TowerModeRechLevel, "TowerModeRechLevel"},
        {TaskType::MilitaryRank, "MilitaryRank"},
    }};
};
static_assert(IsValidEnumTable(EnumTraits<TaskType>::entries),
              "TaskType: values must ascend, names be unique");

} // namespace game
