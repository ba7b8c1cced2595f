/*
 * Shows one map entry and passes a click on to onSelect. InitItem fills in the picture and name
 * and leaves the mark to UpdateItem, which sets the flag, the name's colour and the mark's sprite
 * together.
 */
#include "ui/battle/pick/MatchSelectMapItem.h"

#include "core/framework/utils/EnumNames.h"
#include "core/language/MultiLanguage.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/ScreenWidgets.h"

#include <string>

namespace game {

namespace {

constexpr int32_t RandomWord = 1127; // "Random"

} // namespace

// A map is named by its scene's name; the random entry by the word, not its "GameMain".
void MatchSelectMapItem::InitItem(const MatchSelectMapItemData& entry, bool select) {
    // Kept because the picker reads the marked map's type from here when it starts the match.
    data = entry;
    widgets::Show(lockRoot, false);
    if (mapImg) {
        mapImg->sprite = entry.mapSprite;
    }
    widgets::SetText(mapName, entry.mapType == SceneType::GameMain
                                  ? MultiLanguage::Instance().GetWord(RandomWord)
                                  : std::string(EnumName(entry.mapType)));
    UpdateItem(select);
}

void MatchSelectMapItem::UpdateItem(bool select) {
    isSelect = select;
    if (mapName) {
        mapName->color = select ? selectColor : unSelectColor;
    }
    if (mark) {
        mark->sprite = select ? selectSpr : unSelectSpr;
    }
}

void MatchSelectMapItem::OnClick() {
    // The click does not mark the entry itself: the picker's OnItemSelect first unmarks the old
    // entry, then marks this one.
    if (isSelect || !onSelect) {
        return;
    }
    onSelect(engine::Ref<MatchSelectMapItem>::From(this));
}

void MatchSelectMapItem::OnEnable() {
    if (btn) {
        btn->onClick.RemoveListener(this, &MatchSelectMapItem::OnClick);
        btn->onClick.AddListener(this, &MatchSelectMapItem::OnClick);
    }
}

void MatchSelectMapItem::OnDisable() {
    if (btn) {
        btn->onClick.RemoveListener(this, &MatchSelectMapItem::OnClick);
    }
}

} // namespace game
