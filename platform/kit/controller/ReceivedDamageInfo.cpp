/*
 * Keeps the latest hit and sums the heavy ones: hits of 30, 29 and 45 leave heavyHitCount 2 and
 * heavyHitValue 75.
 */
#include "platform/kit/controller/ReceivedDamageInfo.h"

namespace kit {

void ReceivedDamageInfo::Update(const DamageInfo& damage) {
    isValid = true;
    lastValue = damage.value;
    lastType = damage.damageType;
    lastSender = damage.sender;
    if (damage.value >= HeavyHit) {
        ++heavyHitCount;
        heavyHitValue += damage.value;
    }
}

} // namespace kit
