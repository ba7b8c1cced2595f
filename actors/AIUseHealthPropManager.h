#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace kit {
class HealthControllerBase;
}

namespace game {

// A body's full heal with its effect (bound to authored events; nothing in the code calls it).
class AIUseHealthPropManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> effectRoot; // authored
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&AIUseHealthPropManager::effectRoot>("effectRoot")};
    }
    // The add-health effect's template; the catalogue's when unset.
    engine::Ref<engine::GameObject> effectTemplate;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
    // Nothing when dead; else a heal of the whole maximum health, the body's health bar
    // refreshed, and the effect at effectRoot, returned to its pool after its own delay.
    void UseHealthProp();

private:
    engine::Ref<kit::HealthControllerBase> controlAI;
};

} // namespace game
