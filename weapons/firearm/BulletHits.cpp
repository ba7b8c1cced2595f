/*
 * Turns each reported collider into an outcome for the projectile, using a hit list, a decal count
 * and a push flag that Launch resets for each flight.
 */
#include "weapons/firearm/BulletHits.h"

#include <algorithm>

namespace game {

BulletHits::BulletHits(int32_t maxDecalCount, std::size_t expectedHits) : maxDecalCount(maxDecalCount) {
    hitList.reserve(expectedHits);
}

void BulletHits::Launch(bool destroy) {
    hitList.clear();
    decalCount = 0;
    pushAvailable = true;
    destroyOnCast = destroy;
}

BulletHitOutcome BulletHits::Hit(const void* collider, bool ignored, bool inPushLayer) {
    BulletHitOutcome outcome;
    if (!collider || std::find(hitList.begin(), hitList.end(), collider) != hitList.end()) {
        return outcome;
    }
    // Checked before recording, so an ignored collider uses up neither the push nor a decal.
    if (ignored) {
        outcome.kind = BulletHitOutcome::Kind::PassThrough;
        return outcome;
    }
    outcome.kind = BulletHitOutcome::Kind::Struck;
    hitList.push_back(collider);
    if (pushAvailable && inPushLayer) {
        pushAvailable = false;
        outcome.push = true;
    }
    // With a limit of 2, the third struck collider still takes damage but gets no decal.
    if (decalCount < maxDecalCount) {
        ++decalCount;
        outcome.decal = true;
    }
    outcome.release = destroyOnCast;
    return outcome;
}

int32_t BulletHits::DrawDamage(engine::RandomStream& random, int32_t minDamage, int32_t maxDamage) {
    return random.Range(minDamage, maxDamage);
}

} // namespace game
