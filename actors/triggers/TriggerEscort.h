#pragma once

#include <functional>
#include <tuple>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

class TriggerAction;

// An escort's goal: a beam marks it while it waits for an arrival; the first accepted object
// that reaches its one-shot volume hides the beam, shuts the volume and is handed to
// `onEnterTrigger`. Waits for ResetTrigger from the level's wiring.
class TriggerEscort : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> beamFx;
    engine::Ref<TriggerAction> trigger;
    engine::Ref<engine::Transform> targetPoint; // authored, not read
    std::function<void(const engine::Ref<engine::GameObject>&)> onEnterTrigger;

    void Awake() override;
    void OnDestroy() override;
    void ResetTrigger();
    // The inner volume's arrival.
    void TriggerEvent(const engine::Ref<engine::GameObject>& arrived);
    void SetFxAble(bool able);
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TriggerEscort::beamFx>("beamFx"),
                          engine::Field<&TriggerEscort::trigger>("trigger"),
                          engine::Field<&TriggerEscort::targetPoint>("targetPoint")};
    }
};

} // namespace game
