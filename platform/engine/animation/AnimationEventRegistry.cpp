#include "platform/engine/animation/AnimationEventRegistry.h"

#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

// One method name that events may call: its handlers in registration order, and the name the
// exception boundary logs a failing call under.
struct Method {
    std::string label;
    std::vector<AnimationEventRegistry::Handler> handlers;
};

// Methods by slot; a slot is made the first time a name is registered or sent and kept, so an
// event resolves its name once. A deque, so a send keeps its method while a handler registers.
struct Methods {
    std::deque<Method> slots;
    std::unordered_map<std::string, int32_t> byName;

    int32_t SlotOf(const std::string& name) {
        auto [found, added] = byName.try_emplace(name, static_cast<int32_t>(slots.size()));
        if (added) {
            slots.push_back({"animation event " + name, {}});
        }
        return found->second;
    }
};

Methods& M() {
    static auto* methods = new Methods(); // never destroyed: outlives static objects
    return *methods;
}

bool IsLive(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

} // namespace

void AnimationEventRegistry::Add(std::string method, Handler handler) {
    Methods& methods = M();
    methods.slots[static_cast<size_t>(methods.SlotOf(method))].handlers.push_back(std::move(handler));
}

void AnimationEventRegistry::Send(GameObject& target, const AnimationEvent& event) {
    if (event.methodSlot < 0) {
        event.methodSlot = M().SlotOf(event.functionName);
    }
    const Method& method = M().slots[static_cast<size_t>(event.methodSlot)];
    bool received = false;
    if (!method.handlers.empty()) {
        auto lease = ScratchLists<Ref<Component>>::Shared().Take(); // a handler may add or remove components
        std::vector<Ref<Component>>& components = *lease;
        components.assign(target.components().begin(), target.components().end());
        for (const Ref<Component>& component : components) {
            if (!component || !IsLive(*component)) {
                continue;
            }
            for (const Handler& handler : method.handlers) {
                bool handled = false;
                Guarded(method.label, component.get(), [&] { handled = handler(*component, event); });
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
