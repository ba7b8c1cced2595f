/*
 * Turns a JSON document into a BehaviourGraph whose transitions refer to states by index. ReadFile
 * loads the text and Parse hands the document to a reader, which first declares every state name
 * and then fills the states in. Actions and decisions are looked up in the registry; its parameter
 * specs check the values and supply defaults, and its factory makes the object. A failed check
 * throws at once with the place in the document, so a half-read graph is not returned.
 */
#include "platform/kit/behaviour/BehaviourGraph.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/kit/behaviour/BehaviourRegistry.h"

namespace kit {

using nlohmann::json;

// The base class is initialised before the fields, so the message is built while the three strings
// are still whole; only then are they moved. A message reads like "guard.json: /states/2/name:
// missing".
BehaviourGraphError::BehaviourGraphError(std::string file, std::string jsonPath, std::string reason)
    : std::runtime_error(file + ": " + jsonPath + ": " + reason), fileName(std::move(file)),
      path(std::move(jsonPath)), why(std::move(reason)) {}

// Reads one document into a graph; every failure names the JSON path.
class BehaviourGraphReader {
public:
    BehaviourGraphReader(const std::string& file, const BehaviourRegistry& registry)
        : file(file), registry(registry) {}

    std::shared_ptr<BehaviourGraph> Read(const json& document);

private:
    // Being noreturn lets callers go on as if the check had passed, such as Member, which uses the
    // iterator right after it, and Make, which has no return after its catch.
    [[noreturn]] void Fail(const std::string& path, const std::string& reason) const {
        throw BehaviourGraphError(file, path, reason);
    }
    const json& Member(const json& node, const char* key, const std::string& path) const;
    // A key the reader does not know is a typing error (or damage), never ignored.
    void OnlyKeys(const json& node, const std::string& path, std::initializer_list<const char*> keys,
                  const char* kind) const;
    std::string Text(const json& node, const char* key, const std::string& path) const;
    void DeclareStates(const json& states, BehaviourGraph& graph) const;
    void ReadState(const json& node, const std::string& path, BehaviourGraph::State& state,
                   const BehaviourGraph& graph) const;
    void ReadTransitions(const json& node, const std::string& path,
                         std::vector<BehaviourGraph::Transition>& into, const BehaviourGraph& graph) const;
    int32_t StateRef(const json& node, const char* key, const std::string& path,
                     const BehaviourGraph& graph) const;
    // The parameter values of an action or decision node, all other keys being parameters.
    BehaviourParams ReadParams(const json& node, const std::string& path, const std::vector<ParamSpec>& specs,
                               std::initializer_list<const char*> reserved, const char* kind) const;

    // The entry's factory; a value it refuses is reported at `path`.
    template <class Entry>
    auto Make(const Entry& entry, const BehaviourParams& params, const std::string& path) const {
        // Only invalid_argument is turned into a graph error; any other exception passes through
        // as it is. The path given is that of the whole action or decision, since the factory does
        // not say which parameter it refused.
        try {
            return entry.make(params);
        } catch (const std::invalid_argument& refused) {
            Fail(path, refused.what());
        }
    }

    // Both are references, so the reader must not outlive what it was given. Parse uses it as a
    // temporary within one call.
    const std::string& file;
    const BehaviourRegistry& registry;
};

const json& BehaviourGraphReader::Member(const json& node, const char* key, const std::string& path) const {
    // On a value that is not an object, find gives end(), so an action written as the number 5 is
    // reported as having its "name" missing. The action and decision loops rely on this and make
    // no object check of their own.
    auto found = node.find(key);
    if (found == node.end()) {
        Fail(path + "/" + key, "missing");
    }
    return *found;
}

void BehaviourGraphReader::OnlyKeys(const json& node, const std::string& path,
                                    std::initializer_list<const char*> keys, const char* kind) const {
    // The reserved keys are listed by the caller, so a key added to the format must be added to
    // that list as well as read, or documents using it are refused.
    for (const auto& item : node.items()) {
        const std::string& key = item.key();
        if (std::none_of(keys.begin(), keys.end(), [&key](const char* known) { return key == known; })) {
            Fail(path + "/" + key, std::string("unknown key of this ") + kind);
        }
    }
}

std::string BehaviourGraphReader::Text(const json& node, const char* key, const std::string& path) const {
    const json& value = Member(node, key, path);
    if (!value.is_string()) {
        Fail(path + "/" + key, "must be a text");
    }
    return value.get<std::string>();
}

std::shared_ptr<BehaviourGraph> BehaviourGraphReader::Read(const json& document) {
    // The object check comes first because value() throws on anything that is not an object.
    if (!document.is_object() || document.value("$type", "") != "BehaviourGraph") {
        Fail("/$type", "a behaviour graph document has \"$type\": \"BehaviourGraph\"");
    }
    OnlyKeys(document, "", {"$type", "name", "states", "anyState", "entry"}, "graph");
    auto graph = std::make_shared<BehaviourGraph>();
    graph->graphName = Text(document, "name", "");
    const json& states = Member(document, "states", "");
    if (!states.is_array() || states.empty()) {
        Fail("/states", "a graph needs at least one state");
    }
    // All names are declared before any state is read, so a transition in state 0 can name state
    // 2.
    DeclareStates(states, *graph);
    for (size_t i = 0; i < states.size(); ++i) {
        // State i of the document sits at i + FirstUserIndex, after the reserved slots. ReadState
        // holds a reference into stateList while it runs, so the list must not change size from
        // here on.
        ReadState(states[i], "/states/" + std::to_string(i),
                  graph->stateList[i + BehaviourGraph::FirstUserIndex], *graph);
    }
    // The any-state entry is optional and takes transitions only; a key such as "actions" is
    // refused here.
    if (auto any = document.find("anyState"); any != document.end()) {
        if (!any->is_object()) {
            Fail("/anyState", "must be an object of \"transitions\"");
        }
        OnlyKeys(*any, "/anyState", {"transitions"}, "any-state");
        ReadTransitions(*any, "/anyState", graph->stateList[BehaviourGraph::AnyStateIndex].transitions,
                        *graph);
    }
    const std::string entry = Text(document, "entry", "");
    // The entry is kept as an index. FindState searches only the document's own states, so the
    // reserved slots cannot be chosen by name.
    graph->entry = graph->FindState(entry);
    if (graph->entry < BehaviourGraph::FirstUserIndex) {
        Fail("/entry", "no state named \"" + entry + "\"");
    }
    return graph;
}

void BehaviourGraphReader::DeclareStates(const json& states, BehaviourGraph& graph) const {
    // The list gets its full size once, so the slots filled below keep their indices and
    // addresses.
    graph.stateList.resize(states.size() + BehaviourGraph::FirstUserIndex);
    graph.stateList[BehaviourGraph::EntryIndex].name = "Entry";
    graph.stateList[BehaviourGraph::AnyStateIndex].name = "AnyState";
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string path = "/states/" + std::to_string(i);
        // ReadState relies on this check and does not repeat it.
        if (!states[i].is_object()) {
            Fail(path, "a state is an object");
        }
        std::string name = Text(states[i], "name", path);
        // Names are looked up before they are stored, so of two equal names the later one is
        // reported, with its own index in the path.
        if (graph.FindState(name) != BehaviourGraph::NoState) {
            Fail(path + "/name", "a second state named \"" + name + "\"");
        }
        graph.stateList[i + BehaviourGraph::FirstUserIndex].name = std::move(name);
    }
}

void BehaviourGraphReader::ReadState(const json& node, const std::string& path, BehaviourGraph::State& state,
                                     const BehaviourGraph& graph) const {
    // The name is a known key here but is not read again, since DeclareStates has stored it. The
    // other keys are optional, and one left out leaves the state's field as it was.
    OnlyKeys(node, path, {"name", "stopOnEnter", "actions", "transitions"}, "state");
    if (auto stop = node.find("stopOnEnter"); stop != node.end()) {
        if (!stop->is_boolean()) {
            Fail(path + "/stopOnEnter", "must be true or false");
        }
        state.stopOnEnter = stop->get<bool>();
    }
    if (auto actions = node.find("actions"); actions != node.end()) {
        if (!actions->is_array()) {
            Fail(path + "/actions", "must be a list");
        }
        for (size_t i = 0; i < actions->size(); ++i) {
            const json& action = (*actions)[i];
            const std::string at = path + "/actions/" + std::to_string(i);
            const std::string name = Text(action, "name", at);
            const BehaviourRegistry::ActionEntry* entry = registry.FindAction(name);
            if (entry == nullptr) {
                Fail(at + "/name", "unknown action \"" + name + "\"");
            }
            // Without a mask an action has the update bit only. The bits add up: 3 is update and
            // enter, 6 is enter and exit, and 0 is refused because it selects none.
            int32_t mask = 1;
            if (auto m = action.find("mask"); m != action.end()) {
                // The type is tested first, so a text is reported here rather than throwing in
                // get. A value written as 2.0 is refused too, because the JSON library holds it as
                // a floating-point number.
                if (!m->is_number_integer() || m->get<int32_t>() < 1 || m->get<int32_t>() > 7) {
                    Fail(at + "/mask", "a mask is 1 to 7 (1 update, 2 enter, 4 exit)");
                }
                mask = m->get<int32_t>();
            }
            // "name" and "mask" belong to the reader, so they are reserved and not passed on to
            // the factory as parameters. Actions keep the order of the document.
            state.actions.push_back(
                {Make(*entry, ReadParams(action, at, entry->params, {"name", "mask"}, "action"), at), mask});
        }
    }
    if (auto transitions = node.find("transitions"); transitions != node.end()) {
        // ReadTransitions expects the object that holds the list, as with anyState, so the list is
        // copied into one under the same key. The path passed is still the state's, so an error
        // reads like /states/0/transitions/1.
        ReadTransitions(json{{"transitions", *transitions}}, path, state.transitions, graph);
    }
}

void BehaviourGraphReader::ReadTransitions(const json& node, const std::string& path,
                                           std::vector<BehaviourGraph::Transition>& into,
                                           const BehaviourGraph& graph) const {
    auto list = node.find("transitions");
    // No list means no transitions, which is allowed for a state and for the any-state entry.
    if (list == node.end()) {
        return;
    }
    if (!list->is_array()) {
        Fail(path + "/transitions", "must be a list");
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const json& item = (*list)[i];
        const std::string at = path + "/transitions/" + std::to_string(i);
        if (!item.is_object()) {
            Fail(at, "a transition is an object");
        }
        OnlyKeys(item, at, {"true", "false", "decisions"}, "transition");
        BehaviourGraph::Transition transition;
        // Either target may be left out or null and is then NoState, while the decisions must be
        // given, though their list may be empty.
        transition.trueState = StateRef(item, "true", at, graph);
        transition.falseState = StateRef(item, "false", at, graph);
        const json& decisions = Member(item, "decisions", at);
        if (!decisions.is_array()) {
            Fail(at + "/decisions", "must be a list");
        }
        for (size_t d = 0; d < decisions.size(); ++d) {
            const json& decision = decisions[d];
            const std::string dat = at + "/decisions/" + std::to_string(d);
            const std::string name = Text(decision, "name", dat);
            const BehaviourRegistry::DecisionEntry* entry = registry.FindDecision(name);
            if (entry == nullptr) {
                Fail(dat + "/name", "unknown decision \"" + name + "\"");
            }
            // Left out, the expected answer is true; it is stored beside the decision it belongs
            // to.
            bool expect = true;
            if (auto e = decision.find("expect"); e != decision.end()) {
                if (!e->is_boolean()) {
                    Fail(dat + "/expect", "must be true or false");
                }
                expect = e->get<bool>();
            }
            transition.decisions.push_back(
                {Make(*entry, ReadParams(decision, dat, entry->params, {"name", "expect"}, "decision"), dat),
                 expect});
        }
        into.push_back(std::move(transition));
    }
}

int32_t BehaviourGraphReader::StateRef(const json& node, const char* key, const std::string& path,
                                       const BehaviourGraph& graph) const {
    auto found = node.find(key);
    // Leaving a target out is distinct from naming one that does not exist: the first gives
    // NoState, the second is an error, so a misspelt name cannot pass as no target. A state may
    // name itself.
    if (found == node.end() || found->is_null()) {
        return BehaviourGraph::NoState;
    }
    if (!found->is_string()) {
        Fail(path + "/" + key, "a state name is a text");
    }
    const int32_t index = graph.FindState(found->get<std::string>());
    if (index < BehaviourGraph::FirstUserIndex) {
        Fail(path + "/" + key, "no state named \"" + found->get<std::string>() + "\"");
    }
    return index;
}

namespace {

// Float accepts any number, so 3 will do, but Int refuses 3.0. Empty lists pass, since all_of
// holds for no elements. For a RecordList only the entries being objects is checked, not what is
// in them.
bool Matches(const json& value, ParamType type) {
    switch (type) {
    case ParamType::Float:
        return value.is_number();
    case ParamType::Int:
        return value.is_number_integer();
    case ParamType::Bool:
        return value.is_boolean();
    case ParamType::String:
        return value.is_string();
    case ParamType::FloatList:
        return value.is_array() &&
               std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
    case ParamType::TextList:
        return value.is_array() &&
               std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); });
    case ParamType::RecordList:
        return value.is_array() &&
               std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_object(); });
    }
    return false;
}

// Call this only after Matches has accepted the value for the same type; on a mismatch get throws
// the JSON library's own error, which carries no graph path. Records are handed on as JSON.
ParamValue Convert(const json& value, ParamType type) {
    switch (type) {
    case ParamType::Float:
        return value.get<float>();
    case ParamType::Int:
        return value.get<int32_t>();
    case ParamType::Bool:
        return value.get<bool>();
    case ParamType::String:
        return value.get<std::string>();
    case ParamType::FloatList:
        return value.get<std::vector<float>>();
    case ParamType::TextList:
        return value.get<std::vector<std::string>>();
    case ParamType::RecordList:
        return value;
    }
    return 0.0f;
}

} // namespace

BehaviourParams BehaviourGraphReader::ReadParams(const json& node, const std::string& path,
                                                 const std::vector<ParamSpec>& specs,
                                                 std::initializer_list<const char*> reserved,
                                                 const char* kind) const {
    // Unknown keys are looked for first, because the loop over the specs below would pass over
    // them in silence. The callers have already read a "name" from this node, so it is an object.
    for (const auto& item : node.items()) {
        const std::string& key = item.key(); // a named reference: clang 14 cannot capture a binding
        bool known =
            std::any_of(reserved.begin(), reserved.end(), [&](const char* r) { return key == r; }) ||
            std::any_of(specs.begin(), specs.end(), [&](const ParamSpec& s) { return s.name == key; });
        if (!known) {
            Fail(path + "/" + key, std::string("unknown parameter of this ") + kind);
        }
    }
    std::vector<std::pair<std::string, ParamValue>> values;
    // Each spec yields one value, in the order of the specs, so the factory gets a complete set.
    // With specs speed (default 1) and range (default 5), a node that gives only speed 2 yields
    // speed 2 and range 5. Defaults are taken as they are, without the type check.
    for (const ParamSpec& spec : specs) {
        auto found = node.find(spec.name);
        if (found == node.end()) {
            values.emplace_back(spec.name, spec.defaultValue);
        } else if (!Matches(*found, spec.type)) {
            Fail(path + "/" + spec.name, std::string("must be ") + ParamTypeName(spec.type));
        } else {
            values.emplace_back(spec.name, Convert(*found, spec.type));
        }
    }
    return BehaviourParams(std::move(values));
}

// The file name serves only to label errors; nothing is opened here. The result is shared as
// const, so its users cannot change the graph through it.
std::shared_ptr<const BehaviourGraph> BehaviourGraph::Parse(const json& document, const std::string& file,
                                                            const BehaviourRegistry& registry) {
    return BehaviourGraphReader(file, registry).Read(document);
}

std::shared_ptr<const BehaviourGraph> BehaviourGraph::ReadFile(const std::filesystem::path& file,
                                                               const BehaviourRegistry& registry) {
    std::ifstream in(file);
    if (!in) {
        throw BehaviourGraphError(file.string(), "", "cannot be read");
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and can be reported with the file's name. The JSON path is empty because there is no
    // document to point into.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        throw BehaviourGraphError(file.string(), "", "is not JSON");
    }
    return Parse(document, file.string(), registry);
}

// The search starts after the reserved slots, so a document may have a state of its own called
// "Entry" or "AnyState" without a clash. The comparison is exact, including case.
int32_t BehaviourGraph::FindState(const std::string& stateName) const {
    for (size_t i = FirstUserIndex; i < stateList.size(); ++i) {
        if (stateList[i].name == stateName) {
            return static_cast<int32_t>(i);
        }
    }
    return NoState;
}

} // namespace kit
