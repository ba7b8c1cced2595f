#pragma once

#include <string_view>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "weapons/HeldWeaponParts.h"

namespace game {

// The first-person arm rig's data: its state machine (handed to each weapon's UpdateAnimator)
// and the mount points of each weapon kind, in the right hand and independent of the hand.
// Lives on the root of every arm template.
class FPSArm : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSArm";

    engine::Ref<engine::Animator> armAnimator; // its own object's (added when missing) unless set
    engine::Ref<engine::Transform> rShooterRoot, rMeleeRoot, rThrowRoot;
    engine::Ref<engine::Transform> shooterIndepRoot, meleeIndepRoot, throwIndepRoot;

    void Awake() override { UseOwnAnimator(*this, armAnimator); }

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field<&FPSArm::rShooterRoot>("rShooterRoot"),
                          Field<&FPSArm::rMeleeRoot>("rMeleeRoot"),
                          Field<&FPSArm::rThrowRoot>("rThrowRoot"),
                          Field<&FPSArm::shooterIndepRoot>("shooterIndepRoot"),
                          Field<&FPSArm::meleeIndepRoot>("meleeIndepRoot"),
                          Field<&FPSArm::throwIndepRoot>("throwIndepRoot"),
                          Field<&FPSArm::armAnimator, engine::FieldUse::RunTime>("armAnimator")};
    }

    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
