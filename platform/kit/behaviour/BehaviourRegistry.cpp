/*
 * Holds the tables that turn an action or decision name into its declared parameters and factory.
 * Actions and decisions have separate tables, so one name may stand in both.
 */
#include "platform/kit/behaviour/BehaviourRegistry.h"

#include <stdexcept>

#include "platform/kit/behaviour/KitDecisions.h"

namespace kit {

BehaviourRegistry::BehaviourRegistry() {
    RegisterKitDecisions(*this);
}

BehaviourRegistry& BehaviourRegistry::Shared() {
    // Built on the first call, with the kit's decisions already in it; later calls return the same
    // object.
    static BehaviourRegistry registry;
    return registry;
}

void BehaviourRegistry::RegisterAction(std::string name, std::vector<ParamSpec> params, ActionFactory make) {
    // Tested first because emplace would silently keep the old entry and drop the new one.
    if (actions.contains(name)) {
        throw std::logic_error("behaviour action \"" + name + "\" registered twice");
    }
    actions.emplace(std::move(name), ActionEntry{std::move(params), std::move(make)});
}

void BehaviourRegistry::RegisterDecision(std::string name, std::vector<ParamSpec> params,
                                         DecisionFactory make) {
    if (decisions.contains(name)) {
        throw std::logic_error("behaviour decision \"" + name + "\" registered twice");
    }
    decisions.emplace(std::move(name), DecisionEntry{std::move(params), std::move(make)});
}

const BehaviourRegistry::ActionEntry* BehaviourRegistry::FindAction(std::string_view name) const {
    auto found = actions.find(std::string(name));
    // The pointer survives later registrations, since an unordered_map does not move its elements
    // when it grows.
    return found == actions.end() ? nullptr : &found->second;
}

const BehaviourRegistry::DecisionEntry* BehaviourRegistry::FindDecision(std::string_view name) const {
    auto found = decisions.find(std::string(name));
    return found == decisions.end() ? nullptr : &found->second;
}

} // namespace kit
