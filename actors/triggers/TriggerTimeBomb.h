#pragma once

#include <tuple>

#include "actors/triggers/TriggerFilter.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The bomb lying where its carrier fell, taken from its pool by the bomb control. An object whose
// tag or layer the filter names picks it up: the player when he fights on side T, or a soldier of
// side T, who becomes the carrier and calls it out on the radio. A pick-up gives the trigger back
// to its pool; anything else touching it leaves it lying.
class TriggerTimeBomb : public FilteredTrigger {
public:
    // Shows or hides the bomb.
    void SetActive(bool able);
    // Back to the pool.
    void ReleaseGo();

    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr auto Fields() { return FilterFields(); }

private:
    bool PickedUpBy(engine::GameObject& object);
};

} // namespace game
