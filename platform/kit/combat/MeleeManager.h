#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {

class MeleeAttackObject;

// The melee strikes of a body: a default attack (damage, name, reach) that every hit box of the
// body and its weapons is set up from, and the attack clips' "EnableDamage"/"DisableDamage"
// events switching the hit boxes.
class MeleeManager : public engine::Behaviour {
public:
    DamageInfo defaultDamage;
    float defaultAttackDistance = 1.5f;
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&MeleeManager::defaultAttackDistance>("defaultAttackDistance")};
    }

    void Awake() override;
    // The default attack gets the damage, the name as damage type and the reach; every hit box
    // under the body is set up from it, keeping its own kill weapon when it has one (the
    // default's otherwise, whatever an earlier set-up gave it).
    void Init(std::string_view name, int32_t damage, float reach);
    // The tags of the objects its strikes may hit (empty: any); every hit box takes them.
    void SetHitTags(const std::vector<std::string>& tags);
    void EnableDamage();
    void DisableDamage();
    float attackDistance() const { return defaultAttackDistance; }

    // Registers the two animation events (once; Awake does it).
    static void RegisterAnimationEvents();

private:
    void Collect();
    std::vector<engine::Ref<MeleeAttackObject>> attacks;
    std::vector<std::string> hitTags;
};

} // namespace kit
