/*
 * Mirrors the button's state into the shared player record: a press sets both flags, a release or
 * an exit clears both.
 */
#include "ui/battle/pads/ButtonHandle.h"

#include "battle/BattleData.h"

namespace game {

void ButtonHandle::SetDown(bool down) {
    isDown = down;
    BattleData::Player.IsLeftFireDown = down;
}

void ButtonHandle::OnPointerDown(engine::PointerEventData& data) {
    (void)data;
    SetDown(true);
}

void ButtonHandle::OnPointerUp(engine::PointerEventData& data) {
    (void)data;
    SetDown(false);
}

// Sliding off ends the hold although the finger is still down.
void ButtonHandle::OnPointerExit(engine::PointerEventData& data) {
    (void)data;
    SetDown(false);
}

} // namespace game
