/*
 * Compares the score each star and the crown of a level asks for with the best score its kill
 * target allows, and returns a message for each one out of reach.
 */
#include "tools/contentcheck/StarTargetCheck.h"

#include "data/assets/LevelSingleData.h"

#include <algorithm>

namespace game::tools {

std::vector<std::string> UnreachableStarTargets(const LevelSingleData& level,
                                                const std::array<int, 4>& headshots) {
    constexpr int KillScore = 10;     // a body shot kill; a head shot adds as much again
    constexpr int HeadshotScore = 10; // what a target's head shot adds
    const int best = level.killCount * (KillScore + HeadshotScore);
    const char* const names[] = {"first star", "second star", "third star", "crown"};
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < headshots.size(); ++i) {
        // A negative enemy total counts as zero. With tCount 30 and 11 head shots the target is
        // 300 + 110 = 410.
        const int target = std::max(level.tCount, 0) * KillScore + headshots[i] * HeadshotScore;
        // A target equal to the best can still be reached and passes: 20 kills give at best 400,
        // so 400 is accepted and 410 is reported.
        if (target > best) {
            messages.push_back(std::string("the ") + names[i] + " needs a score of " +
                               std::to_string(target) + " but the battle ends at " +
                               std::to_string(level.killCount) + " kills (at best " + std::to_string(best) +
                               ")");
        }
    }
    return messages;
}

} // namespace game::tools
