#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Signal.h"

namespace engine {

// A widget that calls its onClick listeners when tapped (the finger lifts over the button it
// pressed) while it is live and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    Signal<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
