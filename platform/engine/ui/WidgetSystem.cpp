#include "platform/engine/ui/WidgetSystem.h"

#include "platform/engine/frame/Frame.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"

namespace engine {

void WidgetSystem::EnsureInstalled() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        Frame::AddHook(FrameHook::InputSample, "widgets and input", &WidgetSystem::RunInputStep);
    }
}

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
