#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {

// What a body remembers of the hits it took in this life (behaviours read it).
struct ReceivedDamageInfo {
    static constexpr int32_t HeavyHit = 30; // a hit of at least this value counts as heavy

    bool isValid = false;
    int32_t lastValue = 0;
    std::string lastType = "unnamed";
    engine::Ref<engine::Transform> lastSender;
    int32_t heavyHitCount = 0;
    int32_t heavyHitValue = 0;

    void Update(const DamageInfo& damage);
    void ResetData() { *this = ReceivedDamageInfo{}; }
};

} // namespace kit
