#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {
class HealthControllerBase;
}

namespace game {

// On a character: each hit of at least 1 point shows a pooled hit effect at the character's
// axis, at the height of the hit, facing where the hit came from. It starts listening to the
// character's health one frame-end after it first becomes active (the health is set up by
// then) and stops when destroyed; the effect goes back to its pool after its own delay.
class HitDamageParticle : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "HitDamageParticle";

    std::string defaultFx; // template path of the hit effect

    void Start() override;
    void OnDestroy() override;
    void OnReceiveDamage(const kit::DamageInfo& damage);

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&HitDamageParticle::defaultFx>("defaultFx")};
    }

private:
    engine::Routine ListenAtFrameEnd();

    engine::Ref<kit::HealthControllerBase> health;
    engine::ListenerId listener = 0;
};

} // namespace game
