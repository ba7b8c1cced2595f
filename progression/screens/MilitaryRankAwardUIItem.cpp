/*
 * Fills one reward row from its data and passes a tap on the claim button to the owner.
 * UpdateContent keeps a copy of the data in currData, and the click handler reads state and level
 * back from there, so a tap acts on the reward last shown. The label texts are set in Awake; a
 * change of claim state only switches which of the marked objects is active.
 */
#include "progression/screens/MilitaryRankAwardUIItem.h"

#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/records/MilitaryRankAwardState.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Sprite.h"

#include <string>

namespace game {

namespace {

constexpr int32_t ClaimWord = 1161;   // "Claim {0}{1}{2}", shown with nothing in its places
constexpr int32_t LockedWord = 1734;  // "Locked"
constexpr int32_t ClaimedWord = 1701; // "Claimed"

// The label under a part of the row, when it has one.
void Label(const engine::Ref<engine::GameObject>& part, int32_t word) {
    if (engine::Ref<engine::Text> label = part ? part->GetComponentInChildren<engine::Text>(true) : nullptr) {
        label->SetText(MultiLanguage::Instance().GetWord(word, "", "", ""));
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void MilitaryRankAwardUIItem::Awake() {
    if (icons.empty()) {
        icons = GetComponentsInChildren<GoodsIconItem>(true);
    }
    Label(receiveButton ? receiveButton->gameObject() : nullptr, ClaimWord);
    Label(receive, LockedWord);
    Label(mask, ClaimedWord);
}

void MilitaryRankAwardUIItem::OnEnable() {
    // A non-zero claimListener means the handler is attached, so a repeated enable adds no second
    // one and a tap claims once.
    if (receiveButton && claimListener == 0) {
        claimListener = receiveButton->onClick.AddListener([this] { OnClickReceiveAwardButton(); });
    }
}

void MilitaryRankAwardUIItem::OnDisable() {
    if (receiveButton && claimListener != 0) {
        receiveButton->onClick.RemoveListener(claimListener);
    }
    claimListener = 0;
}

void MilitaryRankAwardUIItem::UpdateContent(const MilitaryRankAwardUIItemData& data) {
    currData = data;
    // Undoes an earlier Hide, as the same row widget is reused from page to page.
    gameObject()->SetActive(true);
    if (level) {
        // Levels count from 0 in the data but from 1 on screen and in the badge lookup: level 0
        // reads "Lv.1".
        level->SetText("Lv." + std::to_string(data.level + 1));
    }
    if (icon && GlobalData::assets && GlobalData::assets->playerData) {
        const SpriteRef& badge = GlobalData::assets->playerData->GetMilitiaryLevelIcon(data.level + 1);
        if (!badge.empty()) {
            icon->sprite = engine::Resources::Load<engine::Sprite>(badge.path);
        }
    }
    Show(receive, data.state == MilitaryRankAwardState::Locked);
    Show(mask, data.state == MilitaryRankAwardState::Claimed);
    Show(received, false);
    if (receiveButton) {
        receiveButton->gameObject()->SetActive(data.state == MilitaryRankAwardState::Claimable);
    }
    // Icons without a reward are switched off, since the row may have shown more before. With 3
    // goods and 5 icons, 0 to 2 are filled and 3 and 4 hidden. goodsCount is read at the same
    // index as goodsType, so the two must run in parallel.
    for (std::size_t k = 0; k < icons.size(); ++k) {
        const bool shown = k < MaxIcons && k < data.goodsType.size();
        icons[k]->gameObject()->SetActive(shown);
        if (shown) {
            icons[k]->SetIcon(data.goodsType[k], data.goodsCount[k]);
        }
    }
}

void MilitaryRankAwardUIItem::Hide() {
    gameObject()->SetActive(false);
}

void MilitaryRankAwardUIItem::OnClickReceiveAwardButton() {
    if (currData.state == MilitaryRankAwardState::Claimable && onClaim) {
        onClaim(currData.level);
    }
}

} // namespace game
