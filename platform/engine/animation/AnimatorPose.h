#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class AnimatorStateMachine;
class RuntimeAnimatorController;

// One key of a joint curve: at normalised time `time` (0..1 of one loop) the joint is turned by
// `euler` degrees from its rest rotation.
struct PoseKey {
    float time = 0.0f;
    Vector3 euler;
};

// A state's turn of one joint over its clip, keys in time order. `path` is the joint's place
// below the animator's object ("Hips/LeftLeg").
struct PoseCurve {
    std::string path;
    std::vector<PoseKey> keys;

    // The turn at normalised time `time`, looping when `loop` (else held at the last key).
    Vector3 Sample(float time, bool loop) const;
};

// The joints one animator poses: every path its controller's curves name, with the rotation the
// joint had when first bound. Each animation step sets each joint to its rest rotation turned by
// the weighted sum of its layers' curves (a running cross-fade blends the two states). A joint
// that no current state turns is put back to rest once and then left alone, so other components
// (a head tracker) may turn it. Owned by its Animator.
class AnimatorPose {
public:
    // Binds the controller's joint paths below `root` (a missing joint is reported once, by path).
    void Bind(const RuntimeAnimatorController& controller, Transform& root, const std::string& owner);
    void Clear() {
        joints.clear();
        bound = false;
    }
    bool isBound() const { return bound; }

    void Apply(const AnimatorStateMachine& machine);

private:
    struct Joint {
        std::string path;
        Ref<Transform> transform;
        Quaternion rest;
        Vector3 turn;        // the sum being built this step
        bool turned = false; // a state turned it this step
        bool posed = false;  // the animator turned it last
    };
    void AddState(const AnimatorStateMachine& machine, int layer, int state, float time, float weight);
    Joint* Find(const std::string& path);

    std::vector<Joint> joints;
    bool bound = false;
};

} // namespace engine
