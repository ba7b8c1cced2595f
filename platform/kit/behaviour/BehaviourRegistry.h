#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/kit/behaviour/BehaviourParams.h"
#include "platform/kit/behaviour/StateAction.h"

namespace kit {

// The actions and decisions graph documents may name, by their editor names, each with its
// declared parameters and a factory. The kit registers its own at construction; the game adds
// its behaviours to the shared registry at start (and contentcheck does the same before it
// reads the graphs).
class BehaviourRegistry {
public:
    using ActionFactory = std::function<std::unique_ptr<StateAction>(const BehaviourParams&)>;
    using DecisionFactory = std::function<std::unique_ptr<StateDecision>(const BehaviourParams&)>;

    struct ActionEntry {
        std::vector<ParamSpec> params;
        ActionFactory make;
    };
    struct DecisionEntry {
        std::vector<ParamSpec> params;
        DecisionFactory make;
    };

    // With the kit's own decisions registered.
    BehaviourRegistry();
    // The registry the game's graphs load against.
    static BehaviourRegistry& Shared();

    // A second registration under one name is a programmer error (std::logic_error).
    void RegisterAction(std::string name, std::vector<ParamSpec> params, ActionFactory make);
    void RegisterDecision(std::string name, std::vector<ParamSpec> params, DecisionFactory make);

    const ActionEntry* FindAction(std::string_view name) const;
    const DecisionEntry* FindDecision(std::string_view name) const;

private:
    std::unordered_map<std::string, ActionEntry> actions;
    std::unordered_map<std::string, DecisionEntry> decisions;
};

} // namespace kit
