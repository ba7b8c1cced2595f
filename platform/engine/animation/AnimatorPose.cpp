/*
 * Turns joints by summing the curves of the states an animator is playing. Bind fills the joint
 * list from the controller and records rest rotations, so until it has run Apply finds no joints
 * and returns. Apply clears the sums, lets AddState add weighted curves layer by layer, and then
 * writes the results to the transforms.
 */
#include "platform/engine/animation/AnimatorPose.h"

#include <cmath>

#include "platform/engine/animation/AnimatorStateMachine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/system/Log.h"

namespace engine {

Vector3 PoseCurve::Sample(float time, bool loop) const {
    if (keys.empty()) {
        return Vector3::zero();
    }
    // Looping keeps only the fraction, so 2.25 becomes 0.25 and -0.25 becomes 0.75.
    float t = loop ? time - std::floor(time) : std::clamp(time, 0.0f, 1.0f);
    if (t <= keys.front().time) {
        return keys.front().euler;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const PoseKey& b = keys[i];
        if (t <= b.time) {
            const PoseKey& a = keys[i - 1];
            const float span = b.time - a.time;
            // With keys 30 at 0.0 and -30 at 0.5, t = 0.125 gives share 0.25 and a turn of 15.
            const float share = span > 0.0f ? (t - a.time) / span : 1.0f;
            return a.euler + (b.euler - a.euler) * share;
        }
    }
    return keys.back().euler;
}

void AnimatorPose::Bind(const RuntimeAnimatorController& controller, Transform& root,
                        const std::string& owner) {
    joints.clear();
    bound = true;
    for (const AnimatorControllerLayer& layer : controller.layers()) {
        for (const AnimatorState& state : layer.states) {
            for (const PoseCurve& curve : state.pose) {
                // States often share joints; the first curve naming a path binds it, so each path
                // gets one entry and one sum.
                if (Find(curve.path) != nullptr) {
                    continue;
                }
                Ref<Transform> joint = root.Find(curve.path);
                if (!joint) {
                    Log::Warning("Animator on '" + owner + "': controller \"" + controller.name() +
                                 "\" poses \"" + curve.path + "\", which the object does not have");
                    continue;
                }
                // The rest rotation is whatever the joint has at this moment, so binding while it
                // is turned would make that turn the new rest.
                joints.push_back({curve.path, joint, joint->localRotation(), Vector3::zero()});
            }
        }
    }
}

AnimatorPose::Joint* AnimatorPose::Find(const std::string& path) {
    for (Joint& joint : joints) {
        if (joint.path == path) {
            return &joint;
        }
    }
    return nullptr;
}

void AnimatorPose::AddState(const AnimatorStateMachine& machine, int layer, int state, float time,
                            float weight) {
    const AnimatorState& played = machine.controller().layers()[layer].states[state];
    float scale = weight;
    if (played.poseWeightParameter >= 0) {
        scale *= std::clamp(machine.GetFloat(played.poseWeightParameter), 0.0f, 1.0f);
    }
    // Leaving before `turned` is set means a state with no weight does not claim its joints.
    if (scale <= 0.0f) {
        return;
    }
    for (const PoseCurve& curve : played.pose) {
        if (Joint* joint = Find(curve.path)) {
            joint->turn += curve.Sample(time, played.loop) * scale;
            joint->turned = true;
        }
    }
}

void AnimatorPose::Apply(const AnimatorStateMachine& machine) {
    if (joints.empty()) {
        return;
    }
    for (Joint& joint : joints) {
        joint.turn = Vector3::zero();
        joint.turned = false;
    }
    for (int layer = 0; layer < machine.layerCount(); ++layer) {
        const float fade = machine.TransitionWeight(layer);
        // The two shares add up to 1 within a layer, but layers are simply added: two layers
        // turning a joint by 30 give 60.
        AddState(machine, layer, machine.CurrentState(layer), machine.CurrentStateInfo(layer).normalizedTime,
                 1.0f - fade);
        if (machine.NextState(layer) >= 0) {
            AddState(machine, layer, machine.NextState(layer), machine.NextStateInfo(layer).normalizedTime,
                     fade);
        }
    }
    for (Joint& joint : joints) {
        // A joint that was posed last step but not turned now has a zero sum, which writes its
        // rest rotation; after that both flags are false.
        if (joint.transform && (joint.turned || joint.posed)) {
            joint.transform->SetLocalRotation(joint.rest * Quaternion::Euler(joint.turn));
        }
        joint.posed = joint.turned;
    }
}

} // namespace engine
