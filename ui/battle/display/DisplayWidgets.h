#pragma once

#include "data/assets/ResourceRef.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game::widgets {

// The sprite of `ref` on `image` (nothing for an empty reference), at its native size when asked.
inline void SetSprite(const engine::Ref<engine::Image>& image, const SpriteRef& ref, bool nativeSize) {
    if (!image || ref.empty()) {
        return;
    }
    image->sprite = engine::Resources::Load<engine::Sprite>(ref.path);
    if (nativeSize) {
        image->SetNativeSize();
    }
}

// `value` on `text` in `colour` (nothing without the text).
inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value,
                    const engine::Color& colour) {
    if (text) {
        text->AssignText(value);
        text->color = colour;
    }
}

} // namespace game::widgets
