/*
 * Draws one floor of the reward list into its row. UpdateContent compares the entry's floor with
 * the current one, and that result picks the text, colour, background and cleared marks. It sets
 * each of these both ways, since a row is reused for other floors when the page changes.
 */
#include "progression/screens/TowerAwardUIItem.h"

#include "battle/BattleBuffState.h"
#include "core/framework/utils/StrExt.h"
#include "core/language/MultiLanguage.h"

namespace game {

namespace {

constexpr int32_t FloorWord = 1222; // "Floor {0}"

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void TowerAwardUIItem::Awake() {
    if (icons.empty()) {
        icons = GetComponentsInChildren<GoodsIconItem>(true);
    }
}

std::string TowerAwardUIItem::LevelText(int32_t floor, bool isCurrent) const {
    const std::string number = std::to_string(floor);
    // Only the number is coloured, before it goes into the word: floor 12 fills the place in
    // "Floor {0}" with 12, in redColor when current.
    return StrExt::Format(MultiLanguage::Instance().GetWord(FloorWord),
                          isCurrent ? BattleBuffState::GetParamColor(number, redColor) : number);
}

void TowerAwardUIItem::UpdateContent(const TowerAwardUIItemData& data, int32_t currentFloor) {
    currData = data;
    gameObject()->SetActive(true);
    // With current floor 5, floor 4 is cleared, floor 5 is current, and floor 6 is neither: plain
    // background, no marks.
    const bool isCurrent = data.level == currentFloor;
    const bool isCleared = data.level < currentFloor;
    if (level) {
        level->SetText(LevelText(data.level, isCurrent));
        level->color = isCurrent ? textSpecialColor : nomarlColor;
    }
    Show(bg1, isCurrent);
    Show(bg2, !isCurrent);
    Show(mask, isCleared);
    Show(received, isCleared);
    for (std::size_t k = 0; k < icons.size(); ++k) {
        // Icons past the goods or past MaxIcons are switched off, so none stay from the floor
        // shown before. Goods without a matching count get 0.
        const bool shown = k < MaxIcons && k < data.goodsType.size();
        icons[k]->gameObject()->SetActive(shown);
        if (shown) {
            icons[k]->SetIcon(data.goodsType[k], k < data.goodsCount.size() ? data.goodsCount[k] : 0);
        }
    }
}

void TowerAwardUIItem::Hide() {
    gameObject()->SetActive(false);
}

} // namespace game
