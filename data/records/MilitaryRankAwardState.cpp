/*
 * Tracks one reward value per rank row: rows are added locked, opened as the rank rises, and
 * closed for good by a claim. CheckDataUpdate should run before OnKillCountAdd, because rows
 * passed while absent are not revisited.
 */
#include "data/records/MilitaryRankAwardState.h"

#include <algorithm>

namespace game {

void MilitaryRankAwardState::InitState(int32_t rowCount) {
    awardState.clear();
    CheckDataUpdate(rowCount);
}

void MilitaryRankAwardState::CheckDataUpdate(int32_t rowCount) {
    for (int32_t index = 0; index < rowCount; ++index) {
        // Existing entries keep their value, so claims survive a table that has grown.
        awardState.try_emplace(index, Locked);
    }
}

// Going from previousLevel 1 to rank 3 opens indices 1 and 2. The lower bound of 1 keeps index 0
// locked even if previousLevel is 0.
void MilitaryRankAwardState::OnKillCountAdd(int32_t rank) {
    if (rank <= previousLevel) {
        return;
    }
    // Rank r is row index r - 1: the rows of the ranks reached since the last update open.
    for (int32_t index = std::max(previousLevel, 1); index < rank; ++index) {
        auto found = awardState.find(index);
        if (found != awardState.end() && found->second == Locked) {
            found->second = Claimable;
        }
    }
    previousLevel = rank;
}

bool MilitaryRankAwardState::ReveiveAward(int32_t level) {
    auto found = awardState.find(level);
    if (found == awardState.end() || found->second != Claimable) {
        return false;
    }
    found->second = Claimed;
    return true;
}

bool MilitaryRankAwardState::CanReceiveAward() const {
    return std::ranges::any_of(awardState, [](const auto& entry) { return entry.second == Claimable; });
}

int32_t MilitaryRankAwardState::GetState(int32_t level) const {
    auto found = awardState.find(level);
    return found != awardState.end() ? found->second : Locked;
}

} // namespace game
