#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"

#include <string>

namespace overlay_test {

// The screen point (pixels) at the centre of a widget of the live overlay: where a finger taps it.
inline engine::Vector2 Place(const engine::Ref<engine::GameObject>& widget) {
    engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(widget);
    const engine::Vector2 centre = rect->rect().center();
    const engine::Vector3 world = rect->TransformPoint({centre.x, centre.y, 0.0f});
    return {world.x, world.y};
}
template <class T> engine::Vector2 Place(const engine::Ref<T>& component) {
    return Place(component->gameObject());
}

inline std::string At(engine::Vector2 point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

} // namespace overlay_test
