#pragma once

#include <tuple>

#include "actors/triggers/TriggerFilter.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The bomb lying where its carrier fell, taken from its pool by the bomb control. An object whose
// tag or layer the filter names picks it up: the player when he fights on side T, or a soldier of
// side T, who becomes the carrier and calls it out on the radio. A pick-up gives the trigger back
// to its pool; anything else touching it leaves it lying.
class TriggerTimeBomb : public engine::Behaviour {
public:
    TriggerFilter filter;

    // Shows or hides the bomb.
    void SetActive(bool able);
    // Back to the pool.
    void ReleaseGo();

    void OnTriggerEnter(engine::Collider& other) override;

    int32_t maskSetting() const { return filter.triggerMask; }
    void SetMaskSetting(int32_t value) { filter.triggerMask = value; }
    std::vector<std::string> tagSetting() const { return filter.tagNames(); }
    void SetTagSetting(std::vector<std::string> names) { filter.SetTagNames(std::move(names)); }
    static constexpr auto Fields() {
        return std::tuple{
            engine::Property<&TriggerTimeBomb::maskSetting, &TriggerTimeBomb::SetMaskSetting>("triggerMask"),
            engine::Property<&TriggerTimeBomb::tagSetting, &TriggerTimeBomb::SetTagSetting>("triggerTags")};
    }

private:
    bool PickedUpBy(engine::GameObject& object);
};

} // namespace game
