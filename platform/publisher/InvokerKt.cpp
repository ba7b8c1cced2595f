#include "platform/publisher/InvokerKt.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/frame/Frame.h"
#include "platform/engine/system/Application.h"
#include "platform/publisher/KitStandIn.h"

#include <mutex>

namespace publisher {

namespace {

struct Binding {
    std::mutex mutex;
    std::shared_ptr<InvokerKt> invoker;
};

Binding& TheBinding() {
    static Binding binding;
    return binding;
}

// The bound stand-in keeps the frames' time: its clock is the sum of the frames' real steps
// (still rising when the engine restarts in the same process), and each frame, before the
// game's updates, waits for what fell due. So the kit's callbacks reach the game on the same
// frame in every run of one seed, headless or in a window.
void PaceByFrames(const std::shared_ptr<KitStandIn>& kit) {
    static double kitSeconds = 0;
    static bool hooked = false;
    kit->Pace(kitSeconds);
    if (hooked) {
        return;
    }
    hooked = true;
    engine::Frame::AddHook(engine::FrameHook::InputSample, "publisher kit", [] {
        kitSeconds += engine::Time::unscaledDeltaTime();
        std::shared_ptr<KitStandIn> bound;
        {
            Binding& binding = TheBinding();
            std::lock_guard lock(binding.mutex);
            bound = std::dynamic_pointer_cast<KitStandIn>(binding.invoker);
        }
        if (bound != nullptr) {
            bound->AdvanceTo(kitSeconds);
        }
    });
}

} // namespace

std::shared_ptr<InvokerKt> InvokerKt::Bind() {
    Binding& binding = TheBinding();
    std::lock_guard lock(binding.mutex);
    if (binding.invoker == nullptr) {
        auto kit = std::make_shared<KitStandIn>(
            KitSettings::LoadOrDefault(engine::Application::persistentDataPath() + "/publisher_kit.json"));
        PaceByFrames(kit);
        binding.invoker = std::move(kit);
    }
    return binding.invoker;
}

void InvokerKt::Install(std::shared_ptr<InvokerKt> invoker) {
    Binding& binding = TheBinding();
    std::lock_guard lock(binding.mutex);
    binding.invoker = std::move(invoker);
}

JavaObject AndroidPlayer::currentActivity() {
    return {"android.app.Activity", "currentActivity"};
}

JavaObject Reflection::getFieldValue(const JavaObject& object, const std::string& fieldName) {
    return {"java.lang.Object", object.name + "." + fieldName};
}

} // namespace publisher
