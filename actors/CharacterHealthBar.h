#pragma once

#include <cstdint>
#include <string>

#include "data/enums/FactionType.h"
#include "platform/engine/core/Behaviour.h"

namespace game {

// The world-space bar over a computer-controlled character or a practice target, as the
// characters drive it. The battle screens draw it (ui/battle's HealthBar, on the character's
// template), so the characters reach it through this base.
class CharacterHealthBar : public engine::Behaviour {
public:
    // Fills and shows the bar for a new life: the name, the side's colour and the flag of
    // `country` (a CountryType value).
    virtual void ResetData(const std::string& displayName, FactionType faction, int32_t country) = 0;
    // The player's head shot hit the character: the mark shows for a while.
    virtual void HeadShot() = 0;
    // A soldier's next shot comes in `fireDelayTime` seconds: the ring counts it down.
    virtual void EnabledFireProgress(float fireDelayTime) = 0;
    virtual void SetFireProgressActive(bool active) = 0;
    // Health changed outside a hit (a heal): the bar is refreshed and shown.
    virtual void UpdateHealthValue() = 0;
};

} // namespace game
