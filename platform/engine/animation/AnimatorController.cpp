/*
 * Builds a controller of parameters, layers and states from a JSON document, and provides the name
 * hash they are looked up by. FromText parses the text and passes it to FromJson, which fills a
 * new controller through AnimatorControllerReader. The reader keeps a strict order because later
 * items store indices of earlier ones: parameters first, then the states of a layer, then its
 * transitions. A mistake it detects throws AnimatorControllerError naming the source, so the
 * caller gets a fully read controller or none.
 */
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/system/JsonParse.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Makes the table for the standard reflected CRC-32, where each entry holds the effect of one
// byte, worked out bit by bit. For i = 128, seven shifts leave 1, and the eighth step then gives
// 0xEDB88320.
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

} // namespace

// Computes the CRC-32 of the name's bytes as a signed number, so an id may well be negative:
// "123456789" gives 0xCBF43926, which is -873187034. Upper and lower case give different ids.
int32_t AnimatorStringToHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) {
        crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

// Both hashes are compared, so state "Run" of layer "Base" is found as "Run" and as "Base.Run".
// The first match in document order wins; -1 means none.
int AnimatorControllerLayer::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Conditions, speed parameters and pose weights store the index found here, so the order of the
// list must not change once they have been read.
int RuntimeAnimatorController::FindParameter(int32_t nameHash) const {
    for (size_t i = 0; i < parameterList.size(); ++i) {
        if (parameterList[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reads one document into a controller, naming the source and the item in every error.
class AnimatorControllerReader {
public:
    AnimatorControllerReader(RuntimeAnimatorController& target, std::string source)
        : controller(target), source(std::move(source)) {}

    void Read(const nlohmann::json& doc) {
        if (!doc.is_object()) {
            Fail("the document is not an object");
        }
        OnlyKeys(doc, "", {"name", "parameters", "layers"}, "the controller");
        size_t index = 0;
        // Parameters come before layers because everything in a layer that uses one resolves it to
        // an index at once.
        for (const auto& p : Array(doc, "parameters", "the controller")) {
            ReadParameter(p, "/parameters/" + std::to_string(index++));
        }
        index = 0;
        for (const auto& l : Array(doc, "layers", "the controller")) {
            ReadLayer(l, "/layers/" + std::to_string(index++));
        }
        // A missing "layers" key reads as an empty list, so it ends here as well.
        if (controller.layerList.empty()) {
            Fail("the controller has no layer");
        }
        controller.controllerName = Name(doc, "the controller");
    }

private:
    // Being [[noreturn]], it can end a branch of a function that must return a value, as in Get.
    [[noreturn]] void Fail(const std::string& what) const {
        throw AnimatorControllerError("animator controller \"" + source + "\": " + what);
    }

    // A key the reader does not know is a typing error (or damage), never ignored.
    void OnlyKeys(const nlohmann::json& obj, const std::string& path,
                  std::initializer_list<std::string_view> keys, const std::string& owner) const {
        // The root has an empty path, which is shown as "/". An unknown key "sped" in the first
        // state of the first layer is reported at /layers/0/states/0/sped.
        if (!obj.is_object()) {
            Fail(owner + " is not an object (" + (path.empty() ? "/" : path) + ")");
        }
        for (const auto& item : obj.items()) {
            if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
                Fail(owner + ": unknown key \"" + item.key() + "\" (" + path + "/" + item.key() + ")");
            }
        }
    }

    // A missing key counts as an empty list, while a value of another type, null included, is an
    // error. The empty list is static because the function returns a reference, which must outlive
    // the call.
    const nlohmann::json& Array(const nlohmann::json& obj, const char* key, const std::string& owner) const {
        static const nlohmann::json empty = nlohmann::json::array();
        auto it = obj.find(key);
        if (it == obj.end()) {
            return empty;
        }
        if (!it->is_array()) {
            Fail(owner + ": \"" + key + "\" is not a list");
        }
        return *it;
    }

    // The fallback is for a missing key only. A value that does not convert is an error, and the
    // library's exception is replaced by one that names the owner and the key. A whole number is
    // accepted where a float is wanted.
    template <typename T>
    T Get(const nlohmann::json& obj, const char* key, T fallback, const std::string& owner) const {
        auto it = obj.find(key);
        if (it == obj.end()) {
            return fallback;
        }
        try {
            return it->get<T>();
        } catch (const nlohmann::json::exception&) {
            Fail(owner + ": \"" + key + "\" has the wrong type");
        }
    }

    // Called before OnlyKeys, so that later messages can quote the name. It must therefore cope
    // with a value that is not an object, which gets the same error as an empty name.
    std::string Name(const nlohmann::json& obj, const std::string& owner) const {
        std::string name = obj.is_object() ? Get<std::string>(obj, "name", "", owner) : "";
        if (name.empty()) {
            Fail(owner + " has no name");
        }
        return name;
    }

    void ReadParameter(const nlohmann::json& p, const std::string& path) {
        AnimatorControllerParameter param;
        param.name = Name(p, "a parameter");
        std::string owner = "parameter \"" + param.name + "\"";
        OnlyKeys(p, path, {"name", "type", "default"}, owner);
        param.nameHash = AnimatorStringToHash(param.name);
        // The test is by hash, so two different names that collide are refused too; lookups by id
        // could not tell them apart.
        if (controller.FindParameter(param.nameHash) >= 0) {
            Fail(owner + " is declared twice");
        }
        std::string type = Get<std::string>(p, "type", "", owner);
        if (type == "float") {
            param.type = AnimatorControllerParameterType::Float;
            param.defaultFloat = Get<float>(p, "default", 0.0f, owner);
        } else if (type == "int") {
            param.type = AnimatorControllerParameterType::Int;
            param.defaultInt = Get<int32_t>(p, "default", 0, owner);
        } else if (type == "bool") {
            param.type = AnimatorControllerParameterType::Bool;
            param.defaultBool = Get<bool>(p, "default", false, owner);
        } else if (type == "trigger") {
            // No default is read for a trigger.
            param.type = AnimatorControllerParameterType::Trigger;
        } else {
            Fail(owner + ": unknown type \"" + type + "\"");
        }
        controller.parameterList.push_back(param);
    }

    // Reads a layer in two passes: first the states without their transitions, then the
    // transitions, which may point to a state further down the list.
    void ReadLayer(const nlohmann::json& l, const std::string& path) {
        AnimatorControllerLayer layer;
        layer.name = Name(l, "a layer");
        std::string owner = "layer \"" + layer.name + "\"";
        OnlyKeys(l, path, {"name", "states", "defaultState", "anyStateTransitions"}, owner);
        const auto& states = Array(l, "states", owner);
        for (size_t i = 0; i < states.size(); ++i) {
            layer.states.push_back(ReadStateHead(states[i], layer, path + "/states/" + std::to_string(i)));
        }
        if (layer.states.empty()) {
            Fail(owner + " has no state");
        }
        // Without "defaultState" the first state listed is taken, so the check for an empty list
        // has to come before this line.
        std::string defaultName = Get<std::string>(l, "defaultState", layer.states.front().name, owner);
        layer.defaultState = layer.FindState(AnimatorStringToHash(defaultName));
        if (layer.defaultState < 0) {
            Fail(owner + ": default state \"" + defaultName + "\" does not exist");
        }
        // layer.states[i] was made from states[i], so one index serves both lists. With the whole
        // list known, a transition of state 0 can name state 3.
        for (size_t i = 0; i < states.size(); ++i) {
            AnimatorState& state = layer.states[i];
            std::string stateOwner = owner + " state \"" + state.name + "\"";
            size_t index = 0;
            for (const auto& t : Array(states[i], "transitions", stateOwner)) {
                const std::string at =
                    path + "/states/" + std::to_string(i) + "/transitions/" + std::to_string(index++);
                state.transitions.push_back(ReadTransition(t, layer, stateOwner, at));
            }
        }
        size_t index = 0;
        // These belong to the layer and not to one state, but they need the complete state list
        // just the same.
        for (const auto& t : Array(l, "anyStateTransitions", owner)) {
            const std::string at = path + "/anyStateTransitions/" + std::to_string(index++);
            layer.anyStateTransitions.push_back(ReadTransition(t, layer, owner + " any-state", at));
        }
        controller.layerList.push_back(std::move(layer));
    }

    // Reads everything of a state but its transitions. `layer` holds only the states before this
    // one, so the duplicate test compares against those and cannot match the state itself.
    AnimatorState ReadStateHead(const nlohmann::json& s, const AnimatorControllerLayer& layer,
                                const std::string& path) {
        AnimatorState state;
        state.name = Name(s, "a state of layer \"" + layer.name + "\"");
        std::string owner = "state \"" + state.name + "\"";
        OnlyKeys(s, path,
                 {"name", "tag", "length", "speed", "loop", "speedParameter", "events", "behaviours",
                  "transitions", "pose", "poseWeight"},
                 owner);
        state.shortNameHash = AnimatorStringToHash(state.name);
        if (layer.FindState(state.shortNameHash) >= 0) {
            Fail(owner + " is declared twice in layer \"" + layer.name + "\"");
        }
        state.fullPathHash = AnimatorStringToHash(layer.name + "." + state.name);
        state.tag = Get<std::string>(s, "tag", "", owner);
        state.tagHash = AnimatorStringToHash(state.tag);
        state.length = Get<float>(s, "length", 1.0f, owner);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // lengths.
        if (!(state.length > 0.0f)) {
            Fail(owner + ": length must be above 0");
        }
        state.speed = Get<float>(s, "speed", 1.0f, owner);
        state.loop = Get<bool>(s, "loop", false, owner);
        std::string speedParameter = Get<std::string>(s, "speedParameter", "", owner);
        if (!speedParameter.empty()) {
            // An unknown name throws inside ParameterIndex, so the index can be used for the type
            // check straight away.
            state.speedParameter = ParameterIndex(speedParameter, owner);
            if (controller.parameterList[state.speedParameter].type !=
                AnimatorControllerParameterType::Float) {
                Fail(owner + ": speed parameter \"" + speedParameter + "\" is not a float");
            }
        }
        size_t index = 0;
        for (const auto& e : Array(s, "events", owner)) {
            OnlyKeys(e, path + "/events/" + std::to_string(index++),
                     {"function", "time", "string", "float", "int"}, owner + " event");
            AnimationEvent event;
            event.functionName = Get<std::string>(e, "function", "", owner);
            if (event.functionName.empty()) {
                Fail(owner + ": an event names no function");
            }
            event.time = Get<float>(e, "time", 0.0f, owner);
            event.stringParameter = Get<std::string>(e, "string", "", owner);
            event.floatParameter = Get<float>(e, "float", 0.0f, owner);
            event.intParameter = Get<int32_t>(e, "int", 0, owner);
            state.events.push_back(event);
        }
        // Puts events in time order, however the document lists them. The sort is stable, so equal
        // times keep their written order: A at 0.5, B at 0.2, C at 0.5 becomes B, A, C.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        // The keys of a behaviour are not checked, as they are settings for its own type; only
        // "type" is required.
        for (const auto& b : Array(s, "behaviours", owner)) {
            std::string type = b.is_object() ? Get<std::string>(b, "type", "", owner) : "";
            if (type.empty()) {
                Fail(owner + ": a behaviour names no type");
            }
            // Copies the whole object, "type" included, so the controller does not depend on the
            // document staying alive. Animator::Rebuild hands it to the factory, and only there
            // does an unregistered type show up.
            state.behaviours.push_back({type, std::make_shared<const nlohmann::json>(b)});
        }
        ReadPose(s, state, path, owner);
        return state;
    }

    // Joint curves: each key is [time, x, y, z] (normalised time, degrees), in time order.
    void ReadPose(const nlohmann::json& s, AnimatorState& state, const std::string& path,
                  const std::string& owner) {
        size_t index = 0;
        for (const auto& c : Array(s, "pose", owner)) {
            const std::string at = path + "/pose/" + std::to_string(index++);
            OnlyKeys(c, at, {"path", "keys"}, owner + " pose");
            PoseCurve curve;
            curve.path = Get<std::string>(c, "path", "", owner);
            if (curve.path.empty()) {
                Fail(owner + ": a pose curve names no joint (" + at + ")");
            }
            for (const auto& k : Array(c, "keys", owner)) {
                // Checked before the conversions below, whose own exceptions would name neither
                // the source nor the curve. Whole numbers pass, so [0, 0, 90, 0] is a valid key.
                if (!k.is_array() || k.size() != 4 ||
                    !std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); })) {
                    Fail(owner + ": a key of \"" + curve.path + "\" is not [time, x, y, z] (" + at + ")");
                }
                PoseKey key{k[0].get<float>(),
                            Vector3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>())};
                // Equal times are allowed: 0, 0.5, 0.5, 1 passes, while 0, 0.5, 0.4 fails at the
                // third key. Unlike events, keys are not sorted here; a wrong order is an error.
                if (!curve.keys.empty() && key.time < curve.keys.back().time) {
                    Fail(owner + ": the keys of \"" + curve.path + "\" are not in time order (" + at + ")");
                }
                curve.keys.push_back(key);
            }
            // Guarantees that a stored curve has at least one key, so its first and last key
            // exist.
            if (curve.keys.empty()) {
                Fail(owner + ": the pose curve \"" + curve.path + "\" has no keys (" + at + ")");
            }
            state.pose.push_back(std::move(curve));
        }
        // The weight is optional; without it poseWeightParameter keeps its initial value. If
        // named, it must be a float parameter, like the speed parameter.
        const std::string weight = Get<std::string>(s, "poseWeight", "", owner);
        if (!weight.empty()) {
            state.poseWeightParameter = ParameterIndex(weight, owner);
            if (controller.parameterList[state.poseWeightParameter].type !=
                AnimatorControllerParameterType::Float) {
                Fail(owner + ": pose weight \"" + weight + "\" is not a float");
            }
        }
    }

    // Returns a valid index or throws, so callers need no test. It sees only parameters already
    // read, and so depends on the order in Read.
    int ParameterIndex(const std::string& name, const std::string& owner) const {
        int index = controller.FindParameter(AnimatorStringToHash(name));
        if (index < 0) {
            Fail(owner + ": parameter \"" + name + "\" does not exist");
        }
        return index;
    }

    // Looks for the destination in the given layer only, so a transition cannot lead into another
    // layer. It may be called only once all states of that layer are in place.
    AnimatorStateTransition ReadTransition(const nlohmann::json& t, const AnimatorControllerLayer& layer,
                                           const std::string& owner, const std::string& path) {
        if (!t.is_object()) {
            Fail(owner + ": a transition is not an object");
        }
        OnlyKeys(t, path,
                 {"to", "hasExitTime", "exitTime", "duration", "fixedDuration", "offset",
                  "canTransitionToSelf", "conditions"},
                 owner + " transition");
        AnimatorStateTransition tr;
        std::string to = Get<std::string>(t, "to", "", owner);
        tr.destination = layer.FindState(AnimatorStringToHash(to));
        if (tr.destination < 0) {
            Fail(owner + ": transition to unknown state \"" + to + "\"");
        }
        std::string tOwner = owner + " transition to \"" + to + "\"";
        tr.hasExitTime = Get<bool>(t, "hasExitTime", false, tOwner);
        tr.exitTime = Get<float>(t, "exitTime", 1.0f, tOwner);
        // A negative duration is raised to 0 instead of being refused, so -0.2 reads as 0. The
        // exit time and offset are taken as they are.
        tr.duration = std::max(0.0f, Get<float>(t, "duration", 0.0f, tOwner));
        tr.hasFixedDuration = Get<bool>(t, "fixedDuration", true, tOwner);
        tr.offset = Get<float>(t, "offset", 0.0f, tOwner);
        tr.canTransitionToSelf = Get<bool>(t, "canTransitionToSelf", true, tOwner);
        size_t index = 0;
        for (const auto& c : Array(t, "conditions", tOwner)) {
            const std::string at = path + "/conditions/" + std::to_string(index++);
            // A condition that is not an object skips the key check and fails in ReadCondition,
            // with a message of its own.
            if (c.is_object()) {
                OnlyKeys(c, at, {"parameter", "mode", "threshold"}, tOwner + " condition");
            }
            tr.conditions.push_back(ReadCondition(c, tOwner));
        }
        return tr;
    }

    AnimatorCondition ReadCondition(const nlohmann::json& c, const std::string& owner) {
        if (!c.is_object()) {
            Fail(owner + ": a condition is not an object");
        }
        AnimatorCondition cond;
        cond.parameter = ParameterIndex(Get<std::string>(c, "parameter", "", owner), owner);
        // The mode defaults to "if", which suits bools and triggers only, so a condition on a
        // float or int has to name its mode.
        std::string mode = Get<std::string>(c, "mode", "if", owner);
        static const std::pair<const char*, AnimatorConditionMode> modes[] = {
            {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
        auto found =
            std::find_if(std::begin(modes), std::end(modes), [&](const auto& m) { return mode == m.first; });
        if (found == std::end(modes)) {
            Fail(owner + ": unknown condition mode \"" + mode + "\"");
        }
        cond.mode = found->second;
        // The threshold is a float for int parameters too, so whole numbers above 16777216 may be
        // rounded.
        cond.threshold = Get<float>(c, "threshold", 0.0f, owner);
        auto type = controller.parameterList[cond.parameter].type;
        bool boolLike =
            type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
        bool boolMode = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
        // Bools and triggers take only "if" and "ifNot", floats and ints only the four
        // comparisons: "greater" on a bool fails, and so does "if" on an int.
        if (boolLike != boolMode) {
            Fail(owner + ": mode \"" + mode + "\" does not suit parameter \"" +
                 controller.parameterList[cond.parameter].name + "\"");
        }
        return cond;
    }

    // Refers to the caller's controller without owning it, so the reader must not outlive it;
    // FromJson uses a temporary reader for a single Read.
    RuntimeAnimatorController& controller;
    std::string source;
};

// The controller is filled while still writable and handed out as const, so several animators can
// share it without changing it. If reading throws, the partly filled controller is freed on the
// way out.
std::shared_ptr<const RuntimeAnimatorController>
RuntimeAnimatorController::FromJson(const nlohmann::json& document, const std::string& source) {
    auto controller = std::make_shared<RuntimeAnimatorController>();
    AnimatorControllerReader(*controller, source).Read(document);
    return controller;
}

std::shared_ptr<const RuntimeAnimatorController>
RuntimeAnimatorController::FromText(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    try {
        doc = ParseJson(text, source);
    } catch (const JsonParseError& e) {
        // Turns a parse error into the type the reader throws, so a caller handles malformed text
        // and a wrong document in the same way, and keeps the position and reason in the message.
        throw AnimatorControllerError("animator controller \"" + source + "\": not valid JSON (" +
                                      e.jsonPath() + ": " + e.reason() + ")");
    }
    return FromJson(doc, source);
}

} // namespace engine
