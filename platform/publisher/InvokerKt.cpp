#include "platform/publisher/InvokerKt.h"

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

} // namespace

std::shared_ptr<InvokerKt> InvokerKt::Bind() {
    Binding& binding = TheBinding();
    std::lock_guard lock(binding.mutex);
    if (binding.invoker == nullptr) {
        binding.invoker = std::make_shared<KitStandIn>(
            KitSettings::LoadOrDefault(engine::Application::persistentDataPath() + "/publisher_kit.json"));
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
