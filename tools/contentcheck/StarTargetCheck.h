#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {
struct LevelSingleData;
}

namespace game::tools {

// The star and crown targets of a campaign level are its enemy total's score (10 a kill) plus
// 10 a head shot (`headshots`: its Levels row's first, second and third star and crown); the
// battle ends at its kill target, whose best score is all head shots (20 a kill). Answers one
// message for each target above that best, which no battle can reach.
std::vector<std::string> UnreachableStarTargets(const LevelSingleData& level,
                                                const std::array<int, 4>& headshots);

} // namespace game::tools
