/*
 * Measures a star total against a list of slot costs and keeps three parallel lists: free claims,
 * advertisement claims and opened slots. AppendSlots builds the lists for both a new and a loaded
 * record, IsUnlockNewReward opens further slots as the total grows, and the claim setters finish
 * by refreshing the opened flags. The total has to be set before any of the measuring calls.
 */
#include "data/records/NewStarRewardState.h"

#include <algorithm>

namespace game {

// Costs are spent in order. With 10 stars and costs 3, 4, 5 the remainder runs 10, 7, 3, so the
// first two slots open and the third does not.
void NewStarRewardState::AppendSlots(std::span<const int32_t> itemStars, std::size_t from) {
    int64_t remaining = CurrentStarCount;
    for (std::size_t slot = 0; slot < itemStars.size(); ++slot) {
        const bool opened = remaining >= itemStars[slot];
        remaining -= itemStars[slot];
        // Slots before `from` are already stored, yet the loop still walks them so that their cost
        // is taken off before the new ones are measured.
        if (slot >= from) {
            freeAwardState.push_back(false);
            adAwardState.push_back(false);
            currentUnLock.push_back(opened);
        }
    }
}

void NewStarRewardState::InitStarState(std::span<const int32_t> itemStars) {
    freeAwardState.clear();
    adAwardState.clear();
    currentUnLock.clear();
    AppendSlots(itemStars, 0);
}

void NewStarRewardState::UpdateStarRewardState(std::span<const int32_t> itemStars) {
    // The three lists are one per slot; a damaged save with unequal lists is cut to the shortest.
    const std::size_t saved = std::min({freeAwardState.size(), adAwardState.size(), currentUnLock.size()});
    freeAwardState.resize(saved);
    adAwardState.resize(saved);
    currentUnLock.resize(saved);
    // Appends nothing when the record already has as many slots as the list; surplus saved slots
    // are kept.
    AppendSlots(itemStars, saved);
}

// To open all slots reached by a large gain, call this until it returns false.
bool NewStarRewardState::IsUnlockNewReward(std::span<const int32_t> itemStars) {
    int64_t remaining = CurrentStarCount;
    const std::size_t slots = std::min(itemStars.size(), currentUnLock.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (!currentUnLock[slot] && remaining >= itemStars[slot]) {
            currentUnLock[slot] = true;
            return true;
        }
        // Slots already open use up their cost too, which keeps the thresholds cumulative.
        remaining -= itemStars[slot];
    }
    return false;
}

void NewStarRewardState::SetFreeAwardState(int32_t index, bool value) {
    if (index >= 0 && static_cast<std::size_t>(index) < freeAwardState.size()) {
        freeAwardState[static_cast<std::size_t>(index)] = value;
    }
    UpDateUnlockState();
}

void NewStarRewardState::SetADAwardState(int32_t index, bool value) {
    if (index >= 0 && static_cast<std::size_t>(index) < adAwardState.size()) {
        adAwardState[static_cast<std::size_t>(index)] = value;
    }
    UpDateUnlockState();
}

void NewStarRewardState::UpDateUnlockState() {
    const std::size_t slots = std::min({freeAwardState.size(), adAwardState.size(), currentUnLock.size()});
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (freeAwardState[slot] && adAwardState[slot]) {
            currentUnLock[slot] = true;
        }
    }
}

bool NewStarRewardState::HasReward() const {
    const std::size_t slots = std::min({freeAwardState.size(), adAwardState.size(), currentUnLock.size()});
    // Stops at the first closed slot, so an unclaimed reward in an opened slot behind it is not
    // reported.
    for (std::size_t slot = 0; slot < slots && currentUnLock[slot]; ++slot) {
        if (!freeAwardState[slot] || !adAwardState[slot]) {
            return true;
        }
    }
    return false;
}

bool NewStarRewardState::HasGotAllReward() const {
    const std::size_t slots = currentUnLock.size();
    // A claim list shorter than the opened list means some slot has no recorded claim, and this
    // check also keeps the loop below within bounds.
    if (freeAwardState.size() < slots || adAwardState.size() < slots) {
        return false;
    }
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (!currentUnLock[slot] || !freeAwardState[slot] || !adAwardState[slot]) {
            return false;
        }
    }
    return true;
}

} // namespace game
