/*
 * Wraps SetActive and SetText in null checks, so callers can pass a part that a screen leaves
 * unset.
 */
#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game::widgets {

// Null-safe helpers for a screen's optional authored parts.

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Switches the widget's whole object, so other components and children there go with it.
template <class Widget> void Show(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) {
        widget->gameObject()->SetActive(shown);
    }
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

} // namespace game::widgets
