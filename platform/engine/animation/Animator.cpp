/*
 * Runs a controller's state machine for one object and turns its reports into behaviour calls,
 * animation events and joint poses. AdvanceLive picks the time step and calls Update, which runs
 * the machine with a Callbacks listener and then applies the pose. Parameter access goes through
 * Parameter, which turns a hash into an index, and play requests go through Request, which finds
 * the layer and state. Machine and behaviours are made from the controller by Rebuild, so a swap
 * asked for while the machine runs waits in pendingController until it is done.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

// Built on first use, so Register can be called from static initialisers in other files, whatever
// order those run in.
std::unordered_map<std::string, StateMachineBehaviour::Factory>& Factories() {
    static std::unordered_map<std::string, StateMachineBehaviour::Factory> factories;
    return factories;
}

// The live animators, advanced by the frame's animation step in the order they went live.
std::vector<Animator*>& LiveAnimators() {
    static std::vector<Animator*> live;
    return live;
}

} // namespace

void Animator::AdvanceLive() {
    auto lease = ScratchLists<Ref<Animator>>::Shared().Take(); // a step may enable or destroy animators
    std::vector<Ref<Animator>>& snapshot = *lease;
    for (Animator* a : LiveAnimators()) {
        snapshot.push_back(Ref<Animator>::From(a));
    }
    for (const Ref<Animator>& a : snapshot) {
        if (a && a->isActiveAndEnabled()) {
            // AnimatePhysics takes the scaled step here, the same as Normal.
            float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                           : Time::deltaTime();
            Guarded("animation", a.get(), [&] { a->Update(dt); });
        }
    }
}

// Registering a type again replaces its factory; instances already made are not touched.
void StateMachineBehaviour::Register(const std::string& type, Factory factory) {
    Factories()[type] = std::move(factory);
}

// Null for an unregistered type, which Rebuild logs and skips.
std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& type,
                                                                     const nlohmann::json& settings) {
    auto found = Factories().find(type);
    return found == Factories().end() ? nullptr : found->second(settings);
}

// Turns the state machine's reports into behaviour calls and event sends on this object.
struct Animator::Callbacks : AnimatorStateMachine::Listener {
    Animator& animator;
    explicit Callbacks(Animator& owner) : animator(owner) {}

    // A transition involves two states, so the info must match the one reported: the layer's
    // current state gets the current info, the other one the next info. Outside a transition the
    // current info is the only choice.
    AnimatorStateInfo Info(int layer, int state) const {
        const AnimatorStateMachine& m = *animator.machine;
        return m.CurrentState(layer) == state || !m.IsInTransition(layer) ? m.CurrentStateInfo(layer)
                                                                          : m.NextStateInfo(layer);
    }
    // Behaviours run in the order Rebuild made them, which is the order of the document. The list
    // must not change during this loop, one reason why controller swaps wait while `evaluating` is
    // set.
    template <class Call> void ForBehaviours(int layer, int state, Call&& call) {
        for (auto& slot : animator.behaviours) {
            if (slot.layer == layer && slot.state == state) {
                call(*slot.instance, Info(layer, state));
            }
        }
    }
    void OnStateEnter(int layer, int state) override {
        ForBehaviours(layer, state, [&](StateMachineBehaviour& b, const AnimatorStateInfo& i) {
            b.OnStateEnter(animator, i, layer);
        });
    }
    void OnStateUpdate(int layer, int state) override {
        ForBehaviours(layer, state, [&](StateMachineBehaviour& b, const AnimatorStateInfo& i) {
            b.OnStateUpdate(animator, i, layer);
        });
    }
    void OnStateExit(int layer, int state) override {
        ForBehaviours(layer, state, [&](StateMachineBehaviour& b, const AnimatorStateInfo& i) {
            b.OnStateExit(animator, i, layer);
        });
    }
    void OnAnimationEvent(int, int, const AnimationEvent& event) override {
        if (Ref<GameObject> object = animator.gameObject()) {
            AnimationEventRegistry::Send(*object, event);
        }
    }
};

// The machine and the behaviours have a single owner, so Rebuild makes new ones for the copy.
// Parameter values set on the original, and a swap still pending there, are not carried over.
Animator::Animator(const Animator& other)
    : Behaviour(other), controller(other.controller), playbackSpeed(other.playbackSpeed), mode(other.mode) {
    Rebuild();
}

Animator::~Animator() {
    // The live list holds plain pointers, so the animator must leave it here whether or not
    // OnDisable ran before.
    auto& live = LiveAnimators();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Animator::OnEnable() {
    LiveAnimators().push_back(this);
}

void Animator::OnDisable() {
    auto& live = LiveAnimators();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> value) {
    // A behaviour or event handler can get here while the machine that called it is still running;
    // rebuilding now would destroy that machine under its own call. Of several swaps in one step
    // the last wins.
    if (evaluating) {
        pendingController = std::move(value);
        // A separate flag is needed because null is a valid request: it takes the controller away.
        hasPendingController = true;
        return;
    }
    controller = std::move(value);
    Rebuild();
}

// Drops what was made for the old controller and builds anew. With no controller the machine stays
// null, which Update, Request and ValidLayer test for.
void Animator::Rebuild() {
    behaviours.clear();
    pose.Clear();
    machine.reset();
    if (!controller) {
        return;
    }
    machine = std::make_unique<AnimatorStateMachine>(controller);
    const auto& layers = controller->layers();
    for (size_t l = 0; l < layers.size(); ++l) {
        for (size_t s = 0; s < layers[l].states.size(); ++s) {
            for (const StateBehaviourEntry& entry : layers[l].states[s].behaviours) {
                auto instance = StateMachineBehaviour::Create(entry.type, *entry.settings);
                // An unknown type costs only that behaviour; the state itself still plays.
                if (!instance) {
                    Log::Error("animator controller \"" + controller->name() + "\" state \"" +
                               layers[l].states[s].name + "\": behaviour type \"" + entry.type +
                               "\" is not registered");
                    continue;
                }
                // Layer and state are kept as indices, which ForBehaviours compares with those the
                // machine reports.
                behaviours.push_back({static_cast<int>(l), static_cast<int>(s), std::move(instance)});
            }
        }
    }
}

void Animator::Update(float deltaTime) {
    if (!machine) {
        return;
    }
    Callbacks callbacks(*this);
    evaluating = true;
    try {
        machine->Update(deltaTime * playbackSpeed, callbacks);
    } catch (...) {
        // Without this reset one throwing step would leave the flag set, and a swap made between
        // steps would be put off instead of applied at once.
        evaluating = false;
        throw;
    }
    evaluating = false;
    if (hasPendingController) {
        hasPendingController = false;
        controller = std::move(pendingController);
        Rebuild();
        // The new machine has not been stepped yet, so there is no pose to apply; that begins with
        // the next Update.
        return;
    }
    if (!pose.isBound()) {
        pose.Bind(*controller, *transform(), gameObject()->name());
    }
    pose.Apply(*machine);
}

// Returns the parameter's index, or -1 after logging the reason. A valid index also means that a
// controller is set, and Rebuild makes a machine for it, so the callers use `machine` without a
// null test.
int Animator::Parameter(int32_t id, AnimatorControllerParameterType type, const char* setter) const {
    int index = controller ? controller->FindParameter(id) : -1;
    if (index < 0) {
        Log::Warning(std::string("Animator.") + setter + " on '" + gameObject()->name() + "': parameter " +
                     std::to_string(id) + " does not exist in controller \"" +
                     (controller ? controller->name() : "none") + "\"");
        return -1;
    }
    // There is no conversion between types: SetFloat on an int parameter is reported and changes
    // nothing.
    if (controller->parameters()[index].type != type) {
        Log::Warning(std::string("Animator.") + setter + " on '" + gameObject()->name() + "': parameter \"" +
                     controller->parameters()[index].name + "\" is of another type");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(int32_t id) {
    if (int p = Parameter(id, AnimatorControllerParameterType::Trigger, "SetTrigger"); p >= 0) {
        // Triggers are set through the machine's bool access. The type check in Parameter is what
        // keeps SetBool and GetBool from being used on them.
        machine->SetBool(p, true);
    }
}

void Animator::ResetTrigger(int32_t id) {
    if (int p = Parameter(id, AnimatorControllerParameterType::Trigger, "ResetTrigger"); p >= 0) {
        machine->SetBool(p, false);
    }
}

void Animator::SetBool(int32_t id, bool value) {
    if (int p = Parameter(id, AnimatorControllerParameterType::Bool, "SetBool"); p >= 0) {
        machine->SetBool(p, value);
    }
}

// False also stands for an unknown or wrongly typed parameter; only the log tells these from a
// real false.
bool Animator::GetBool(int32_t id) const {
    int p = Parameter(id, AnimatorControllerParameterType::Bool, "GetBool");
    return p >= 0 && machine->GetBool(p);
}

void Animator::SetFloat(int32_t id, float value) {
    if (int p = Parameter(id, AnimatorControllerParameterType::Float, "SetFloat"); p >= 0) {
        machine->SetFloat(p, value);
    }
}

float Animator::GetFloat(int32_t id) const {
    int p = Parameter(id, AnimatorControllerParameterType::Float, "GetFloat");
    return p >= 0 ? machine->GetFloat(p) : 0.0f;
}

void Animator::SetInteger(int32_t id, int32_t value) {
    if (int p = Parameter(id, AnimatorControllerParameterType::Int, "SetInteger"); p >= 0) {
        machine->SetInteger(p, value);
    }
}

int32_t Animator::GetInteger(int32_t id) const {
    int p = Parameter(id, AnimatorControllerParameterType::Int, "GetInteger");
    return p >= 0 ? machine->GetInteger(p) : 0;
}

bool Animator::ValidLayer(int layer) const {
    return machine && layer >= 0 && layer < machine->layerCount();
}

// Searches the given layer, or for a negative `layer` all of them in order, and requests the first
// match. A layer index beyond the last matches nothing and ends in the warning.
void Animator::Request(int32_t stateHash, int layer, float normalizedTime, float fade, bool fadeIsShare) {
    if (!machine) {
        Log::Warning("Animator on '" + gameObject()->name() + "' has no controller to play states of");
        return;
    }
    for (int l = 0; l < machine->layerCount(); ++l) {
        if (layer >= 0 && l != layer) {
            continue;
        }
        // Controller and machine have the same layers even when this is called during a step,
        // because a pending controller is stored apart.
        int state = controller->layers()[l].FindState(stateHash);
        if (state >= 0) {
            // A share refers to the current state of the layer where the match was found: 0.25 of
            // a 2-second state is a fade of 0.5 seconds.
            float seconds = fadeIsShare ? fade * machine->CurrentStateInfo(l).length : fade;
            machine->RequestState(l, state, normalizedTime, seconds);
            return;
        }
    }
    Log::Warning("Animator on '" + gameObject()->name() + "': no state " + std::to_string(stateHash) +
                 " in controller \"" + controller->name() + "\"");
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    Request(stateHash, layer, normalizedTime, 0.0f, false);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    Request(StringToHash(state), layer, normalizedTimeOffset, normalizedDuration, true);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    float normalizedTimeOffset) {
    Request(StringToHash(state), layer, normalizedTimeOffset, seconds, false);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? machine->CurrentStateInfo(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? machine->NextStateInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && machine->IsInTransition(layer);
}

int Animator::layerCount() const {
    return machine ? machine->layerCount() : 0;
}

} // namespace engine
