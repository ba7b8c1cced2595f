#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/animation/AnimatorPose.h"
#include "platform/engine/core/FieldList.h"
#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

enum class AnimatorConditionMode : int32_t {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

// A controller document that cannot be used; the message names the controller and the item.
class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = -1; // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = -1; // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
    float duration = 0.0f; // seconds when hasFixedDuration, else a share of the source state's length
    bool hasFixedDuration = true;
    float offset = 0.0f;             // normalised time at which the destination starts
    bool canTransitionToSelf = true; // any-state transitions only
};

// An animation event on a state's clip: at `time` (normalised, 0..1 of one loop) the method
// named `functionName` is called on the components of the animator's object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    // The registry's slot for `functionName`, found on the first send (slots are never reused).
    mutable int32_t methodSlot = -1;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&AnimationEvent::time>("time"),
                          Field<&AnimationEvent::functionName>("functionName"),
                          Field<&AnimationEvent::stringParameter>("stringParameter"),
                          Field<&AnimationEvent::floatParameter>("floatParameter"),
                          Field<&AnimationEvent::intParameter>("intParameter")};
    }
};

// A state behaviour attached in the document: a registered type name and its settings.
struct StateBehaviourEntry {
    std::string type;
    std::shared_ptr<const nlohmann::json> settings; // the entry's whole object
};

struct AnimatorState {
    std::string name;
    std::string tag;
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0; // of "<layer name>.<state name>"
    int32_t tagHash = 0;
    float length = 1.0f; // clip length in seconds at speed 1
    float speed = 1.0f;
    int speedParameter = -1; // float parameter multiplying speed, or -1
    bool loop = false;
    std::vector<AnimationEvent> events; // sorted by time
    std::vector<AnimatorStateTransition> transitions;
    std::vector<StateBehaviourEntry> behaviours;
    std::vector<PoseCurve> pose;  // the joints the state's clip turns
    int poseWeightParameter = -1; // float parameter (clamped 0..1) scaling the turns, or -1
};

struct AnimatorControllerLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // -1 when the layer has no state with that short name or full path hash.
    int FindState(int32_t hash) const;
};

// An animation controller read from a content document (JSON). Immutable once loaded and shared
// by every animator that uses it. The document:
//   { "name": "...",
//     "parameters": [ {"name": "Speed", "type": "float"|"int"|"bool"|"trigger", "default": 0} ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "tag": "", "length": 1.0, "speed": 1.0, "speedParameter": "IdleSpeed",
//                     "loop": true,
//                     "events": [ {"time": 0.5, "function": "Shot", "string": "", "float": 0, "int": 0} ],
//                     "behaviours": [ {"type": "<registered behaviour>", ...its settings} ],
//                     "pose": [ {"path": "Hips/LeftLeg", "keys": [ [0.0, 30, 0, 0], [0.5, -30, 0, 0] ]} ],
//                     "poseWeight": "InputMagnitude",
//                     "transitions": [ TRANSITION ] } ],
//       "anyStateTransitions": [ TRANSITION ] } ] }
//   TRANSITION = { "to": "Run", "conditions": [ {"parameter": "Speed", "mode": "if"|"ifNot"|"greater"|
//                  "less"|"equals"|"notEqual", "threshold": 0.1} ], "hasExitTime": false, "exitTime": 1.0,
//                  "duration": 0.0, "fixedDuration": true, "offset": 0.0, "canTransitionToSelf": true }
class RuntimeAnimatorController {
public:
    // Reads a document; `source` (a resource path or file name) names it in errors.
    static std::shared_ptr<const RuntimeAnimatorController> FromJson(const nlohmann::json& document,
                                                                     const std::string& source);
    static std::shared_ptr<const RuntimeAnimatorController> FromText(const std::string& text,
                                                                     const std::string& source);

    const std::string& name() const { return controllerName; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameterList; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layerList; }
    // -1 when there is no parameter with that name hash.
    int FindParameter(int32_t nameHash) const;

private:
    std::string controllerName;
    std::vector<AnimatorControllerParameter> parameterList;
    std::vector<AnimatorControllerLayer> layerList;

    friend class AnimatorControllerReader;
};

// Hash of a state, tag or parameter name (CRC-32 of its UTF-8 bytes, as a signed 32-bit id).
int32_t AnimatorStringToHash(std::string_view name);

} // namespace engine
