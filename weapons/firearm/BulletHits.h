#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Random.h"

namespace game {

// What a projectile does with one line-test hit.
struct BulletHitOutcome {
    enum class Kind {
        Wait,        // no collider, or one already struck: nothing, the projectile stays put
        PassThrough, // an ignored tag or the shooter's own hierarchy: it flies on unharmed
        Struck,      // damage is applied
    };
    Kind kind = Kind::Wait;
    bool push = false;    // the first struck body in the push layers takes the impulse
    bool decal = false;   // below the decal limit
    bool release = false; // the projectile goes back to its pool (not penetrating)
};

// A pooled projectile's hit bookkeeping for one flight: each collider is struck at most once,
// one push per flight, at most `maxDecalCount` decals.
class BulletHits {
public:
    BulletHits(int32_t maxDecalCount, std::size_t expectedHits = 8);

    // A launch: nothing struck, the push available, no decal left yet.
    void Launch(bool destroyOnCast);
    void SetMaxDecalCount(int32_t count) { maxDecalCount = count; }
    BulletHitOutcome Hit(const void* collider, bool ignored, bool inPushLayer);

    // A whole number in [minDamage, maxDamage); minDamage when the range is empty.
    static int32_t DrawDamage(engine::RandomStream& random, int32_t minDamage, int32_t maxDamage);

private:
    int32_t maxDecalCount;
    int32_t decalCount = 0;
    bool pushAvailable = true;
    bool destroyOnCast = true;
    std::vector<const void*> hitList;
};

} // namespace game
