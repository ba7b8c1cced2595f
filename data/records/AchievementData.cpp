/*
 * Keeps a map of counters keyed by achievement and fills it from three sources: permanent task
 * progress, the saved level or floor, and finished arena battles. InitData and UpdateDate create
 * the keys, while the setters write only to keys that exist, so one of those two has to run before
 * battle results are recorded. ReadData and SetSuccessMode both write through these setters, after
 * a small table or switch has turned a task id or mode into a counter.
 */
#include "data/records/AchievementData.h"

#include "data/save/SavedValueRanges.h"

#include <array>
#include <utility>

namespace game {

namespace {

// Both key loops run from 0 up to this value, so the enumerators must stay contiguous. A counter
// added past it would get no key, and writes to it would be dropped.
constexpr AchievementEnum LastAchievement = AchievementEnum::BlastingModeCount;

// The permanent tasks whose progress is an achievement's count.
constexpr std::array<std::pair<int32_t, AchievementEnum>, 8> TaskCounters{{
    {30018, AchievementEnum::TotalKill},
    {30055, AchievementEnum::HeadshotKill},
    {20084, AchievementEnum::TeamModeCount},
    {20081, AchievementEnum::SniperModeCount},
    {20078, AchievementEnum::MeleeModeCount},
    {20090, AchievementEnum::ZombieModeCount},
    {20087, AchievementEnum::EliminationModeCount},
    {100005, AchievementEnum::SkyscraperModeCount},
}};

AchievementEnum ArenaCounter(LevelType mode) {
    switch (mode) {
    case LevelType::PVPMelee:
        return AchievementEnum::MeleeModeCount;
    case LevelType::PVPSniper:
        return AchievementEnum::SniperModeCount;
    case LevelType::PVPTeam:
        return AchievementEnum::TeamModeCount;
    case LevelType::PVPElimination:
        return AchievementEnum::EliminationModeCount;
    case LevelType::PVPZombie:
        return AchievementEnum::ZombieModeCount;
    case LevelType::PVPPersonal:
        return AchievementEnum::PersonalModeCount;
    case LevelType::PVPBlasting:
        return AchievementEnum::BlastingModeCount;
    default:
        return AchievementEnum::None;
    }
}

} // namespace

void AchievementData::InitData(int32_t level, const TaskState& tasks) {
    achievementDatasDic.clear();
    for (int32_t value = 0; value <= static_cast<int32_t>(LastAchievement); ++value) {
        achievementDatasDic[static_cast<AchievementEnum>(value)] = 0;
    }
    // ReadData cannot overwrite this value, because the task table has no entry for the level
    // counter.
    achievementDatasDic[AchievementEnum::LevelModeCount] = level;
    ReadData(tasks);
}

void AchievementData::UpdateDate(const TaskState& tasks) {
    bool added = false;
    for (int32_t value = 0; value <= static_cast<int32_t>(LastAchievement); ++value) {
        // try_emplace leaves a stored count alone, and the non-short-circuit |= makes the loop try
        // the remaining keys after the first insertion.
        added |= achievementDatasDic.try_emplace(static_cast<AchievementEnum>(value), 0).second;
    }
    // The copy replaces all counters that have a matching task, not just the new ones. A record
    // that was already complete skips it and keeps its own counts.
    if (added) {
        ReadData(tasks);
    }
}

void AchievementData::ReadData(const TaskState& tasks) {
    for (const TaskStateData& record : tasks.permanentTaskState) {
        for (const auto& [taskId, counter] : TaskCounters) {
            if (record.id == taskId) {
                // If two records share an id, the later one wins.
                SetAchievementData(counter, record.currentProgress);
            }
        }
    }
}

void AchievementData::SetSuccessMode(LevelType mode, int32_t level, int32_t floor) {
    if (mode == LevelType::Mission) {
        SetAchievementData(AchievementEnum::LevelModeCount, level);
    } else if (mode == LevelType::Skyscraper) {
        SetAchievementData(AchievementEnum::SkyscraperModeCount, floor);
    } else if (AchievementEnum counter = ArenaCounter(mode); counter != AchievementEnum::None) {
        AddAchievementData(counter, 1);
    }
}

void AchievementData::SetAchievementData(AchievementEnum type, int32_t count) {
    if (auto found = achievementDatasDic.find(type); found != achievementDatasDic.end()) {
        found->second = count;
    }
}

void AchievementData::AddAchievementData(AchievementEnum type, int32_t count) {
    if (auto found = achievementDatasDic.find(type); found != achievementDatasDic.end()) {
        found->second = SaturatingAdd(found->second, count);
    }
}

int32_t AchievementData::GetAchievementData(AchievementEnum type) const {
    auto found = achievementDatasDic.find(type);
    return found != achievementDatasDic.end() ? found->second : 0;
}

} // namespace game
