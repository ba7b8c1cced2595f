#pragma once

#include <cstdint>

#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// The numbers of a firearm's shot that do not depend on the scene: clip size, intervals,
// animation speeds, the recoil kick and the spread, drawn from the random stream given.
namespace firearm_math {

// round((upgrade percent + talent / 100) × clip + clip), halves away from zero.
int32_t ClipSize(int32_t definitionClip, float cartridgePercent, int32_t clipTalent);
// The shot interval sped up by the attack-speed upgrade and the battle's shot-speed scale.
float FireTime(float definitionFireTime, float attackSpeedPercent, float shotSpeedScale);
// The reload sped up by the battle's reload-speed scale.
float ReloadTime(float definitionReloadTime, float reloadSpeedScale);
// Clip length over the game time it must take; 0 when either is 0.
float AnimationSpeed(float clipLength, float time);

// From one shot to the next: fire time, pull-bolt and idle time.
inline float ShotInterval(float fireTime, float pullBlotTime, float fireIdleTime) {
    return fireTime + pullBlotTime + fireIdleTime;
}

struct RecoilRange {
    float left = -1.0f;
    float right = 1.0f;
    float down = 1.0f;
    float up = 3.0f;
};
struct RecoilKick {
    float horizontal = 0.0f; // degrees, uniform in left..right
    float vertical = 0.0f;   // degrees, uniform in down..up
};
RecoilKick DrawRecoil(engine::RandomStream& random, const RecoilRange& range);

// A direction `distance` along `aim` (normalised) pushed sideways by up to `variance`: the
// deviation is at most atan(variance / distance). Not normalised.
engine::Vector3 Dispersion(engine::RandomStream& random, const engine::Vector3& aim, float distance,
                           float variance);

} // namespace firearm_math

} // namespace game
