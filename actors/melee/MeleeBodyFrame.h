#pragma once

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace kit {
class MeleeAttackObject;
}

namespace game {

// The frame every close-combat body is built on, in code until bodies are documents: a root
// capsule that moves and takes bot bullets, limb hit boxes on layer 15 (head x4 reaction 3,
// body and arms x1 reaction 1, legs x0.75 reaction 0) under the hips the ragdoll takes over at
// death, navigation and sight, the behaviour runner, the melee manager with a strike box
// before the chest (switched by the attack clips of "Animators/AI/MeleeBody"), the aim-assist
// target, the shadow and the health bar ("UI/HealthBar"). Drawn as simple shapes; the kind's
// controller is added by the caller.
struct MeleeBodyFrame {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> chest;
    engine::Ref<engine::GameObject> rightHand; // where a weapon is held
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<kit::MeleeAttackObject> strike; // the body's own hit box

    // `name` is the root's name; `strikeLength` the metres the strike box reaches before the chest.
    static MeleeBodyFrame Build(std::string name, float strikeLength);
    // An empty child at `at` under `parent`.
    static engine::Ref<engine::GameObject>
    Child(std::string name, const engine::Ref<engine::Transform>& parent, engine::Vector3 at);
};

} // namespace game
