/*
 * Turns a hit on one body part into a scaled hit on the character's health. Both entry points work
 * on their own copy of the hit and pass it through Prepare, which either refuses it or fills in
 * the scaled version.
 */
#include "platform/kit/damage/BodyPartDamageReceiver.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/damage/DamageRules.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

namespace kit {

namespace {
constexpr float AddingDamageMark = 0.1f; // seconds
}

void BodyPartDamageReceiver::Awake() {
    ragdoll = GetComponentInParent<RagdollSwitch>(true);
    character = GetComponentInParent<HealthControllerBase>(true);
}

bool BodyPartDamageReceiver::isAddingDamage() const {
    return engine::Time::time() < addingDamageUntil;
}

bool BodyPartDamageReceiver::Prepare(DamageInfo& damage, DamageInfo& scaled) {
    if (!ragdoll || !character) {
        Awake(); // a body built part by part gets its links on its first hit
    }
    if (!ragdoll || !ragdoll->hasLivingCharacter() || !character) {
        return false;
    }
    addingDamageUntil = engine::Time::time() + AddingDamageMark;
    // The override comes before scaling, so the scale rule sees the part's id: a part with id 3
    // counts as a head shot.
    if (overrideReactionID) {
        damage.reaction_id = reactionID;
    }
    scaled = damage;
    scaled.receiver = transform();
    // With a factor of 0.5, 25 becomes 12.5 and rounds to 12, while 27 becomes 13.5 and rounds to
    // 14.
    scaled.value =
        engine::Mathf::RoundToInt(DamageRules::GetDamageScale(damage) * static_cast<float>(damage.value));
    return true;
}

void BodyPartDamageReceiver::TakeDamage(DamageInfo damage) {
    DamageInfo scaled;
    if (!Prepare(damage, scaled)) {
        return;
    }
    // The ragdoll gets the unscaled hit, with any overridden reaction id.
    ragdoll->OnReceiveDamage(damage);
    onReceiveDamage.Invoke(scaled);
    character->TakeDamage(scaled);
}

void BodyPartDamageReceiver::OnReceiveAttack(DamageInfo damage,
                                             const engine::Ref<engine::GameObject>& attacker) {
    (void)attacker;
    DamageInfo scaled;
    if (!Prepare(damage, scaled)) {
        return;
    }
    // Here health changes before the event is raised, the reverse of TakeDamage.
    character->TakeDamage(scaled);
    onReceiveDamage.Invoke(scaled);
}

} // namespace kit
