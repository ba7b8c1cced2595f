#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/kit/behaviour/StateAction.h"

namespace kit {

class BehaviourRegistry;

// A graph document that does not load: the file, the JSON path of the bad value and why.
class BehaviourGraphError : public std::runtime_error {
public:
    BehaviourGraphError(std::string file, std::string jsonPath, std::string reason);
    const std::string& file() const { return fileName; }
    const std::string& jsonPath() const { return path; }
    const std::string& reason() const { return why; }

private:
    std::string fileName;
    std::string path;
    std::string why;
};

// A behaviour graph as loaded: its states with their actions and transitions. State 0 is the
// entry, 1 the any-state (transitions only), the document's states follow from 2 in their
// order. Immutable once loaded and shared by every body that runs it: actions keep only their
// parameters; per-body state lives in the body and the runner's timer store.
class BehaviourGraph {
public:
    static constexpr int32_t EntryIndex = 0;
    static constexpr int32_t AnyStateIndex = 1;
    static constexpr int32_t FirstUserIndex = 2;
    static constexpr int32_t NoState = -1;

    struct ActionSlot {
        std::unique_ptr<StateAction> action;
        int32_t mask = 1; // ExecutionType bits
    };
    struct DecisionSlot {
        std::unique_ptr<StateDecision> decision;
        bool expect = true;
    };
    struct Transition {
        std::vector<DecisionSlot> decisions; // combined by AND
        int32_t trueState = NoState;
        int32_t falseState = NoState;
    };
    struct State {
        std::string name;
        bool stopOnEnter = false;
        std::vector<ActionSlot> actions;
        std::vector<Transition> transitions;
    };

    // Throws BehaviourGraphError naming `file` and the JSON path on any unknown action,
    // decision, parameter, state name or malformed value.
    static std::shared_ptr<const BehaviourGraph>
    Parse(const nlohmann::json& document, const std::string& file, const BehaviourRegistry& registry);
    static std::shared_ptr<const BehaviourGraph> ReadFile(const std::filesystem::path& file,
                                                          const BehaviourRegistry& registry);

    const std::string& name() const { return graphName; }
    // The state a reset body starts in (a document state, index >= 2).
    int32_t entryState() const { return entry; }
    const std::vector<State>& states() const { return stateList; }
    int32_t FindState(const std::string& stateName) const;

private:
    friend class BehaviourGraphReader;
    std::string graphName;
    int32_t entry = FirstUserIndex;
    std::vector<State> stateList;
};

} // namespace kit
