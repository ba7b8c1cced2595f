#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Rigidbody.h"

#include <vector>

namespace game {

// Restores the rigid parts of an object (a debris effect) to the poses they had when the
// component was created, so a pooled instance can be shown again.
class ResetObjHandle : public engine::Behaviour {
public:
    void Awake() override;
    // Every recorded rigid body back to its recorded local position and rotation.
    void ResetObj();

private:
    std::vector<engine::Ref<engine::Rigidbody>> objs; // the hierarchy's, the object's own included
    std::vector<engine::Vector3> objsPos;
    std::vector<engine::Quaternion> objsRotate;
};

} // namespace game
