/*
 * Draws one slot of the star track and reports taps on its two claim buttons. UpdateContent stores
 * the slot in currData and sends both rewards through ShowReward, once with the advertisement
 * widgets and once with the free ones. The click handlers test currData again before they call
 * onAd or onFree, so the slot last shown decides what a tap does.
 */
#include "progression/screens/StarRewardItem.h"

#include "core/language/MultiLanguage.h"
#include "platform/engine/core/GameObject.h"
#include "progression/TaskTexts.h"

#include <string>

namespace game {

namespace {

constexpr int32_t ClaimedWord = 1701;                     // "Claimed"
const engine::Color FreeColor{0.95f, 0.72f, 0.18f, 1.0f}; // gold
const engine::Color AdColor{0.2f, 0.45f, 0.85f, 1.0f};    // VB blue
// Covers both a locked slot and a reward already claimed.
const engine::Color ShutColor{0.3f, 0.32f, 0.36f, 1.0f};

// What a reward row grants at the slot's multiplier: the first goods' name ("+" when there are
// more) and its count.
std::pair<std::string, std::string> Describe(int32_t itemID, int32_t multiplier) {
    const std::vector<GrantedGoods> offer = StarRewardTrack::Offer(itemID, multiplier);
    if (offer.empty()) {
        return {"", ""};
    }
    std::string name = TaskTexts::GetGoodsTypeString(static_cast<GoodsType>(offer.front().type));
    if (offer.size() > 1) {
        name += " +";
    }
    // The count belongs to the first goods alone: two goods, the first with count 3, give a name
    // ending in " +" and "x3".
    return {name, "x" + std::to_string(offer.front().count)};
}

// A claimed reward keeps its name but shows the claimed word in place of the count. The button and
// the colour follow the same condition, so a reward in its live colour is one that can be tapped.
void ShowReward(const engine::Ref<engine::Text>& nameText, const engine::Ref<engine::Text>& countText,
                const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& look,
                int32_t itemID, int32_t multiplier, bool open, bool claimed, const engine::Color& liveColor) {
    const auto [name, count] = Describe(itemID, multiplier);
    if (nameText) {
        nameText->SetText(name);
    }
    if (countText) {
        countText->SetText(claimed ? MultiLanguage::Instance().GetWord(ClaimedWord) : count);
    }
    if (button) {
        button->interactable = open && !claimed;
    }
    if (look) {
        look->color = open && !claimed ? liveColor : ShutColor;
    }
}

} // namespace

void StarRewardItem::OnEnable() {
    if (adButton && adListener == 0) {
        adListener = adButton->onClick.AddListener([this] {
            // Read at the tap, not when the listener is added, so the listener stays right after
            // UpdateContent gives the cell another slot.
            if (onAd && currData.unlocked && !currData.ADItemReceived) {
                onAd(currData.index);
            }
        });
    }
    if (receiveButton && freeListener == 0) {
        freeListener = receiveButton->onClick.AddListener([this] {
            if (onFree && currData.unlocked && !currData.freeItemReceived) {
                onFree(currData.index);
            }
        });
    }
}

void StarRewardItem::OnDisable() {
    if (adButton && adListener != 0) {
        adButton->onClick.RemoveListener(adListener);
    }
    if (receiveButton && freeListener != 0) {
        receiveButton->onClick.RemoveListener(freeListener);
    }
    // Zero marks a listener as not attached; without the reset the next OnEnable would skip adding
    // it.
    adListener = 0;
    freeListener = 0;
}

void StarRewardItem::UpdateContent(const StarRewardItemData& slot) {
    currData = slot;
    if (currentLevel) {
        // The index counts from 0 and the label from 1: slot 0 reads "Lv.1", while the callbacks
        // pass the plain 0.
        currentLevel->SetText("Lv." + std::to_string(slot.index + 1));
    }
    if (starCount) {
        starCount->SetText(slot.isShowStar ? std::to_string(slot.currentStarCount) + "/" +
                                                 std::to_string(slot.unlockStarCount)
                                           : "");
    }
    // ADItemCount goes in as the multiplier of the offer; the count on screen is the one the offer
    // returns.
    ShowReward(adName, adRewardCount, adButton, adImage, slot.ADItemID, slot.ADItemCount, slot.unlocked,
               slot.ADItemReceived, AdColor);
    ShowReward(freeName, freeRewradCount, receiveButton, freeImage, slot.freeItemID, slot.freeItemCount,
               slot.unlocked, slot.freeItemReceived, FreeColor);
}

} // namespace game
