/*
 * Tracks press and hover from pointer events and allows input only when the widget's own switch
 * and the canvas groups agree.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(owner());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    (void)data;
    pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
    (void)data;
    pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    (void)data;
    pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData& data) {
    (void)data;
    pointerInside = false;
}

// Neither flag outlasts disabling, even if no up or exit event follows. An override must call
// this, as InputField's does.
void Selectable::OnDisable() {
    pointerDown = false;
    pointerInside = false;
}

void Selectable::RemapReferences(const CloneMap& map) {
    RemapLinks(*this, map);
}

} // namespace engine
