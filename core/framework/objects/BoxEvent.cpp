/*
 * Neither handler reads the pointer data, so the callback learns only that a press began or ended.
 */
#include "core/framework/objects/BoxEvent.h"

namespace game {

void BoxEvent::OnPointerDown(engine::PointerEventData& data) {
    (void)data;
    if (OnPress) {
        OnPress(true);
    }
}

void BoxEvent::OnPointerUp(engine::PointerEventData& data) {
    (void)data;
    if (OnPress) {
        OnPress(false);
    }
}

} // namespace game
