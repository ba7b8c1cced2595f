/*
 * Works as a cycle driven by showing and hiding: Awake records the bodies and their poses,
 * enabling arms one push, the next fixed step spends it, and hiding undoes the motion. The two
 * lists are filled in one loop, so an index names the same body in both.
 */
#include "weapons/effects/FxAddForce.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Rigidbody.h"

namespace game {

void FxAddForce::Awake() {
    rigs = GetComponentsInChildren<engine::Rigidbody>(true);
    authored.clear();
    for (const engine::Ref<engine::Rigidbody>& rig : rigs) {
        authored.push_back({rig->transform()->localPosition(), rig->transform()->localRotation()});
    }
}

void FxAddForce::FixedUpdate() {
    if (!pushPending) {
        return;
    }
    // Cleared before pushing, so later fixed steps of the same show add no further force.
    pushPending = false;
    for (const engine::Ref<engine::Rigidbody>& rig : rigs) {
        if (rig) {
            rig->AddForce(forceDir * forceValue, forceType);
        }
    }
}

void FxAddForce::OnDisable() {
    pushPending = false;
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        // A body that is gone is skipped but keeps its slot, so the remaining indices still match
        // their poses.
        if (const engine::Ref<engine::Rigidbody>& rig = rigs[i]) {
            rig->SetVelocity(engine::Vector3::zero());
            rig->SetAngularVelocity(engine::Vector3::zero());
            rig->Sleep();
            rig->transform()->SetLocalPosition(authored[i].localPosition);
            rig->transform()->SetLocalRotation(authored[i].localRotation);
        }
    }
}

} // namespace game
