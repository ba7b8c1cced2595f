/*
 * Turns the saved star count and claim flags into the list of reward slots, and pays a slot's free
 * or advertisement reward. Stars are spent along the track: the slots are walked in order and each
 * opened one takes its threshold from what is left. Both claims look up their own flag, reward row
 * and multiplier, then share one routine that rebuilds the slots to check the unlock before it
 * grants and marks. Tables and save both come from GlobalData, and slots and claims are empty when
 * either is absent.
 */
#include "progression/StarRewardTrack.h"

#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/save/SaveStore.h"

#include <algorithm>
#include <span>

namespace game {

namespace {

constexpr int32_t TrackRow = 1;

// Null when the tables are not loaded, so a non-null result also proves that GlobalData::tableData
// can be used.
const StarRewardDefine* Track() {
    return GlobalData::tableData ? GlobalData::tableData->GetStarRewardByID(TrackRow) : nullptr;
}

// The lists of a table row may differ in length. An index past the end reads as 0, so a missing
// count means no goods and a missing threshold means no stars.
int32_t At(std::span<const int32_t> list, std::size_t index) {
    return index < list.size() ? list[index] : 0;
}

// A negative slot, or one the saved flags do not reach, reads as not claimed.
bool Flag(const std::vector<bool>& flags, int32_t slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < flags.size() &&
           flags[static_cast<std::size_t>(slot)];
}

// A row's rewards, each count times the multiplier, granted in order.
std::vector<GrantedGoods> GrantRow(int32_t itemID, int32_t multiplier) {
    // The tables are used unchecked here: Claim calls this only after Track() returned a row.
    const StarRewardItemDefine* row = GlobalData::tableData->GetStarRewardItemByID(itemID);
    std::vector<GrantedGoods> granted;
    if (row == nullptr) {
        return granted;
    }
    for (std::size_t k = 0; k < row->Rewards.size(); ++k) {
        // Counts {100, 2} at multiplier 3 grant 300 of the first reward and 6 of the second.
        const int32_t count = At(row->ItemCount, k) * multiplier;
        for (const GrantedGoods& goods :
             ProgressionRewards::Grant(row->Rewards[k], count, OwnedGunPayout::UnlockGoldCost)) {
            granted.push_back(goods);
        }
    }
    return granted;
}

// The part both claims share. The caller passes what belongs to its own reward, and `mark` sets
// the matching flag. A refused claim returns before the batch, so it leaves the save untouched.
template <typename Mark>
std::vector<GrantedGoods> Claim(int32_t slot, bool claimed, int32_t itemID, int32_t multiplier,
                                const Mark& mark) {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr || Track() == nullptr || claimed) {
        return {};
    }
    // Rebuilt from the saved star count at the moment of the claim, so the unlock check does not
    // depend on what a screen showed earlier.
    const std::vector<StarRewardItemData> slots = StarRewardTrack::BuildSlots();
    // The shorter flag list bounds both claims: with 5 free flags and 4 ad flags, slot 4 is
    // refused for either reward.
    const NewStarRewardState& state = saved->newStarRewardState;
    // A slot the saved lists cannot record is not paid: its claim could never be kept.
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size() ||
        !slots[static_cast<std::size_t>(slot)].unlocked ||
        static_cast<std::size_t>(slot) >= std::min(state.freeAwardState.size(), state.adAwardState.size())) {
        return {};
    }
    std::vector<GrantedGoods> granted;
    // The lambda fills `granted` by reference, so it has to run before SaveInOneBatch returns.
    saved->SaveInOneBatch([&] {
        granted = GrantRow(itemID, multiplier);
        mark(saved->newStarRewardState);
        saved->SaveNewStarAwardState();
    });
    return granted;
}

} // namespace

// `FreeItemID` decides how many slots there are. Thresholds are costs of single slots, not running
// totals: with ItemStars {0, 10, 20} and 15 stars, slot 0 opens with 15 left, slot 1 opens with 5
// left, and slot 2 stays closed because 5 is below 20. Slot 1 then shows 5 of 20.
std::vector<StarRewardItemData> StarRewardTrack::BuildSlots() {
    const StarRewardDefine* track = Track();
    const LocalData* saved = GlobalData::localData;
    std::vector<StarRewardItemData> slots;
    if (track == nullptr || saved == nullptr) {
        return slots;
    }
    const NewStarRewardState& state = saved->newStarRewardState;
    int64_t remaining = state.CurrentStarCount;
    for (std::size_t i = 0; i < track->FreeItemID.size(); ++i) {
        StarRewardItemData& slot = slots.emplace_back();
        slot.index = static_cast<int32_t>(i);
        slot.freeItemID = track->FreeItemID[i];
        slot.freeItemCount = At(track->FreeItemCount, i);
        slot.ADItemID = At(track->ADItemID, i);
        slot.ADItemCount = At(track->ADItemCount, i);
        const int32_t threshold = At(track->ItemStars, i);
        // The stars toward the next slot (the last slot measures against its own).
        slot.unlockStarCount = At(track->ItemStars, i + 1 < track->ItemStars.size() ? i + 1 : i);
        slot.unlocked = remaining >= threshold;
        slot.freeItemReceived = Flag(state.freeAwardState, slot.index);
        slot.ADItemReceived = Flag(state.adAwardState, slot.index);
        if (slot.unlocked) {
            remaining -= threshold;
            slot.currentStarCount = static_cast<int32_t>(remaining);
            // Only the last opened slot shows its star progress.
            if (i > 0) {
                slots[i - 1].isShowStar = false;
            }
            slot.isShowStar = true;
        }
    }
    return slots;
}

// Uses the same count arithmetic as GrantRow but grants nothing and needs no saved game.
std::vector<GrantedGoods> StarRewardTrack::Offer(int32_t itemID, int32_t multiplier) {
    std::vector<GrantedGoods> offer;
    const StarRewardItemDefine* row =
        GlobalData::tableData ? GlobalData::tableData->GetStarRewardItemByID(itemID) : nullptr;
    if (row == nullptr) {
        return offer;
    }
    for (std::size_t k = 0; k < row->Rewards.size(); ++k) {
        const GoodsConfigDefine* goods =
            GlobalData::tableData->GetGoodsConfigByID(static_cast<int32_t>(row->Rewards[k]));
        // A reward without a goods row is still listed, with class None, so the entries stay in
        // step with `Rewards`.
        offer.push_back({goods != nullptr ? goods->Type : GoodsClassType::None,
                         static_cast<int32_t>(row->Rewards[k]), At(row->ItemCount, k) * multiplier});
    }
    return offer;
}

std::vector<GrantedGoods> StarRewardTrack::ClaimFree(int32_t slot) {
    const LocalData* saved = GlobalData::localData;
    const StarRewardDefine* track = Track();
    if (saved == nullptr || track == nullptr) {
        return {};
    }
    // The clamp only makes a usable index out of a negative slot. Claim still gets the original
    // value and refuses it.
    const auto index = static_cast<std::size_t>(std::max(slot, 0));
    return Claim(slot, Flag(saved->newStarRewardState.freeAwardState, slot), At(track->FreeItemID, index),
                 At(track->FreeItemCount, index),
                 [slot](NewStarRewardState& state) { state.SetFreeAwardState(slot, true); });
}

// Takes the same path as ClaimFree over the AD lists and the ad flag, so a slot's two rewards are
// claimed independently and in either order.
std::vector<GrantedGoods> StarRewardTrack::ClaimAd(int32_t slot) {
    const LocalData* saved = GlobalData::localData;
    const StarRewardDefine* track = Track();
    if (saved == nullptr || track == nullptr) {
        return {};
    }
    const auto index = static_cast<std::size_t>(std::max(slot, 0));
    return Claim(slot, Flag(saved->newStarRewardState.adAwardState, slot), At(track->ADItemID, index),
                 At(track->ADItemCount, index),
                 [slot](NewStarRewardState& state) { state.SetADAwardState(slot, true); });
}

} // namespace game
