#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The counted achievements; the keys of the saved achievement record.
enum class AchievementEnum : int32_t {
    None = 0,
    TotalKill = 1,
    HeadshotKill = 2,
    LevelModeCount = 3,
    SniperModeCount = 4,
    TeamModeCount = 5,
    ZombieModeCount = 6,
    MeleeModeCount = 7,
    SkyscraperModeCount = 8,
    EliminationModeCount = 9,
    PersonalModeCount = 10,
    BlastingModeCount = 11,
};

// The achievement counters, saved whole under "ZQ_AchievementData" by its own writer only.
// The counting rules come with the achievement subsystem.
struct AchievementData {
    std::map<AchievementEnum, int32_t> achievementDatasDic;

    // Adds to a counter the record holds; an absent counter stays absent.
    void AddAchievementData(AchievementEnum type, int32_t count) {
        auto found = achievementDatasDic.find(type);
        if (found != achievementDatasDic.end()) {
            found->second += count;
        }
    }
    bool operator==(const AchievementData&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AchievementData::achievementDatasDic>("achievementDatasDic")};
    }
};

} // namespace game
