#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/kit/damage/DamageInfo.h"

namespace engine {
class Collider;
}

namespace kit {

// A melee hit box (on the object of its trigger colliders: a fist, a blade). Its colliders are
// on only while a strike is live (the attack clip's "EnableDamage" to "DisableDamage"); within
// one strike each character is hit once, and never its own body.
class MeleeAttackObject : public engine::Behaviour {
public:
    DamageInfo damage;
    float attackDistance = 1.5f; // metres the strike reaches
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&MeleeAttackObject::attackDistance>("attackDistance")};
    }

    void Awake() override;
    void SetActiveDamage(bool value);
    bool isActiveDamage() const { return live; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::vector<engine::Ref<engine::Collider>> hitBoxes;
    std::vector<const engine::Object*> struck; // roots hit in this strike
    bool live = false;
};

} // namespace kit
