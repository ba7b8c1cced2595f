/*
 * Remembers where the icons stood when the component woke and later moves the active ones into
 * those places in order, without gaps.
 */
#include "ui/battle/display/PropInfoUI.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {

namespace {

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Image>& icon) {
    return icon ? icon->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

void PropInfoUI::Awake() {
    originPos.clear();
    for (const engine::Ref<engine::Image>& icon : Icons()) {
        const engine::Ref<engine::RectTransform> rect = RectOf(icon);
        originPos.push_back(rect ? rect->anchoredPosition() : engine::Vector2(0.0f, 0.0f));
    }
}

// Places come from originPos, not from the current positions, so repeated calls give the same
// layout. Before Awake the list is empty and nothing moves.
void PropInfoUI::ResetData() {
    size_t next = 0;
    for (const engine::Ref<engine::Image>& icon : Icons()) {
        const engine::Ref<engine::RectTransform> rect = RectOf(icon);
        if (rect && icon->gameObject()->activeSelf() && next < originPos.size()) {
            rect->SetAnchoredPosition(originPos[next++]);
        }
    }
}

} // namespace game
