#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {

class HealthControllerBase;
class RagdollSwitch;

// One hit box of a body (a limb on layer 15, or the root capsule on its side's layer). A hit
// that reaches it takes the part's reaction id when the part overrides it, is copied, the copy
// scaled by the battle's factor and rounded half to even, and the copy goes to the body's
// health (and the part's damage event). The authored multiplier is kept for the authoring
// tools; it is not applied. Parts act only while the ragdoll switch above them has a living
// character.
class BodyPartDamageReceiver : public engine::Behaviour {
public:
    int32_t reactionID = 0;
    bool overrideReactionID = false;
    float damageMultiplier = 1.0f;
    static constexpr auto Fields() {
        using C = BodyPartDamageReceiver;
        return std::tuple{engine::Field<&C::reactionID>("reactionID"),
                          engine::Field<&C::overrideReactionID>("overrideReactionID"),
                          engine::Field<&C::damageMultiplier>("damageMultiplier")};
    }

    void Awake() override;

    // A hit from a ray, projectile or blast.
    void TakeDamage(DamageInfo damage);
    // A hit from a melee hit box.
    void OnReceiveAttack(DamageInfo damage, const engine::Ref<engine::GameObject>& attacker);

    // True for 0.1 s after a hit (the body's hit reaction reads it).
    bool isAddingDamage() const;

    // Raised with the scaled copy.
    engine::Signal<const DamageInfo&> onReceiveDamage;

private:
    // The reaction override, the copy and its scaling; false when the part must not act.
    bool Prepare(DamageInfo& damage, DamageInfo& scaled);
    engine::Ref<RagdollSwitch> ragdoll;
    engine::Ref<HealthControllerBase> character;
    float addingDamageUntil = -1.0f;
};

} // namespace kit
