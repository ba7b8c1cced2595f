#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The star-reward track: per slot, free and advertisement rewards claimed and the slot opened;
// saved whole under "ZQ_NewStarRewardState". Slot i opens when the star total reaches
// itemStars[0] + ... + itemStars[i] (`itemStars` is the `ItemStars` list of the track's
// StarReward row, one entry per slot). Flags only go from false to true. Nothing here saves.
struct NewStarRewardState {
    int32_t CurrentStarCount = 0; // the star total the track was last measured with
    std::vector<bool> freeAwardState;
    std::vector<bool> adAwardState;
    std::vector<bool> currentUnLock;

    NewStarRewardState() = default;
    explicit NewStarRewardState(int32_t starCount) : CurrentStarCount(starCount) {}

    // fresh lists, each slot opened by the running rule from `CurrentStarCount`
    void InitStarState(std::span<const int32_t> itemStars);
    // slots beyond the saved lists appended by the same rule
    void UpdateStarRewardState(std::span<const int32_t> itemStars);
    void SetCurentStar(int32_t count) { CurrentStarCount = count; }
    // Opens the first unopened slot the stars reach (one per call); answers whether it did.
    bool IsUnlockNewReward(std::span<const int32_t> itemStars);

    // claims (a slot beyond the lists is ignored)
    void SetFreeAwardState(int32_t index, bool value);
    void SetADAwardState(int32_t index, bool value);
    // a slot with both rewards claimed counts as opened
    void UpDateUnlockState();

    // Some opened slot before the first unopened one lacks a claim.
    bool HasReward() const;
    // Every slot opened with both rewards claimed (true for an empty track).
    bool HasGotAllReward() const;

    bool operator==(const NewStarRewardState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&NewStarRewardState::CurrentStarCount>("CurrentStarCount"),
                          engine::Field<&NewStarRewardState::freeAwardState>("freeAwardState"),
                          engine::Field<&NewStarRewardState::adAwardState>("adAwardState"),
                          engine::Field<&NewStarRewardState::currentUnLock>("currentUnLock")};
    }

private:
    void AppendSlots(std::span<const int32_t> itemStars, std::size_t from);
};

} // namespace game
