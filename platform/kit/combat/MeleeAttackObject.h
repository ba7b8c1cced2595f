#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/kit/damage/DamageInfo.h"
#include "platform/kit/damage/TagList.h"

namespace engine {
class Collider;
}

namespace kit {

// A melee hit box (on the object of its trigger colliders: a fist, a blade). Its colliders are
// on only while a strike is live (the attack clip's "EnableDamage" to "DisableDamage"); within
// one strike each character (a health component above the struck collider) is hit once, and
// never its own; with hit tags set, only characters whose object carries one of them.
class MeleeAttackObject : public engine::Behaviour {
public:
    DamageInfo damage;
    float attackDistance = 1.5f; // metres the strike reaches
    int32_t ownKillWeapon = 0;   // a weapon's hit box keeps it over its body's; 0: the body's
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&MeleeAttackObject::attackDistance>("attackDistance")};
    }

    void Awake() override;
    // The characters one strike has hit; the hit boxes of one body share it, so a strike lands once
    // on each character however many of its boxes touch.
    using Struck = std::shared_ptr<std::vector<const engine::Object*>>;
    // Switches the hit boxes; a strike that starts without `strike` keeps its own list.
    void SetActiveDamage(bool value, Struck strike = {});
    void SetHitTags(const std::vector<std::string>& tags);
    bool isActiveDamage() const { return live; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::vector<engine::Ref<engine::Collider>> hitBoxes;
    Struck struck; // characters hit in this strike
    TagList hitTags;
    bool live = false;
};

} // namespace kit
