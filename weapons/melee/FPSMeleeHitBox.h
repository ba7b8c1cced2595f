#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/physics/Collider.h"
#include "platform/kit/damage/DamageInfo.h"
#include "platform/kit/damage/TagList.h"

namespace game {

// The trigger box of a melee weapon (or a claw). Its collider is on only during the damaging part
// of a swing; each contact with an object of the allowed tags and layers deals the weapon's
// record through the kit's melee delivery, at most once every `damageDuraion` ms for the whole
// box, whichever target was hit last. Lives on a child of the weapon object.
class FPSMeleeHitBox : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "FPSMeleeHitBox";

    kit::DamageInfo damage;      // reused for every hit; the weapon writes value and names
    int32_t damageDuraion = 200; // ms between two hits of this box
    kit::TagList hitTags;        // tags that may be hit
    int32_t hitLayer = 0;        // layer mask that may be hit
    std::vector<std::string> ignoreTags;
    std::function<void(engine::Collider&)> onHit;
    // ms on the real-time clock of the last hit; long ago at first
    int64_t lastDamageTime = std::numeric_limits<int64_t>::min() / 2;

    // A kinematic body of its own when it has none, so its trigger meets static colliders too.
    void Awake() override;
    void SetLayerAndTags(int32_t layer, const kit::TagList& tags, const std::vector<std::string>& ignore);
    // The collider that the damage window switches on and off (on this object).
    void SetBoxEnabled(bool able);
    bool IsBoxEnabled() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void ApplyDamage(engine::Collider& other);

    // Whether an object of this tag and layer may be struck at all.
    bool Admits(std::string_view tag, int32_t layer) const;
    // The clock the cooldown counts on: real milliseconds since start-up, unaffected by the time
    // scale and repeatable in a headless run.
    static int64_t NowMilliseconds();

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FPSMeleeHitBox::damageDuraion>("damageDuraion")};
    }
};

} // namespace game
