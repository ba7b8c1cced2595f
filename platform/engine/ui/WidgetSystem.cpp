/*
 * Touches are sampled first, then canvases updated, and events routed last, so routing works on
 * this frame's touches and layout.
 */
#include "platform/engine/ui/WidgetSystem.h"

#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

void WidgetSystem::RunInputStep() {
    Input::Sample();
    Canvas::ForceUpdateCanvases();
    EventSystem::Process(Input::touches());
}

void WidgetSystem::Reset() {
    Input::Reset();
    EventSystem::Reset();
}

} // namespace engine
