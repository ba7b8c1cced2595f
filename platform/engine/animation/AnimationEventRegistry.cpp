#include "platform/engine/animation/AnimationEventRegistry.h"

#include <unordered_map>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

std::unordered_map<std::string, std::vector<AnimationEventRegistry::Handler>>& Methods() {
    static std::unordered_map<std::string, std::vector<AnimationEventRegistry::Handler>> methods;
    return methods;
}

bool IsLive(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

} // namespace

void AnimationEventRegistry::Add(std::string method, Handler handler) {
    Methods()[std::move(method)].push_back(std::move(handler));
}

void AnimationEventRegistry::Send(GameObject& target, const AnimationEvent& event) {
    auto found = Methods().find(event.functionName);
    bool received = false;
    if (found != Methods().end()) {
        std::vector<Ref<Component>> components = target.components();
        for (const Ref<Component>& component : components) {
            if (!component || !IsLive(*component)) {
                continue;
            }
            for (const Handler& handler : found->second) {
                bool handled = false;
                Guarded("animation event " + event.functionName, component.get(),
                        [&] { handled = handler(*component, event); });
                if (handled) {
                    received = true;
                    break; // one call per component
                }
            }
        }
    }
    if (!received) {
        Log::Warning("animation event '" + event.functionName + "' on '" + target.name() +
                     "' has no receiver");
    }
}

} // namespace engine
