/*
 * Passes a click to onClick listeners, dropping it while disabled or non-interactable.
 */
#include "platform/engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    (void)data;
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace engine
