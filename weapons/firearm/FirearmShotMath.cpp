/*
 * Stateless arithmetic for a firearm: rounding the clip, shortening times, and drawing recoil and
 * spread from the caller's random stream.
 */
#include "weapons/firearm/FirearmShotMath.h"

#include "platform/engine/math/Mathf.h"

namespace game::firearm_math {

int32_t ClipSize(int32_t definitionClip, float cartridgePercent, int32_t clipTalent) {
    // Percent is a fraction, talent whole points: clip 30, 0.1 and 10 give 0.2 × 30 + 30 = 36.
    float clip = static_cast<float>(definitionClip);
    return engine::Mathf::RoundToInt((cartridgePercent + static_cast<float>(clipTalent) / 100.0f) * clip +
                                     clip);
}

float FireTime(float definitionFireTime, float attackSpeedPercent, float shotSpeedScale) {
    return definitionFireTime / (attackSpeedPercent + shotSpeedScale + 1.0f);
}

float ReloadTime(float definitionReloadTime, float reloadSpeedScale) {
    return definitionReloadTime / (reloadSpeedScale + 1.0f);
}

float AnimationSpeed(float clipLength, float time) {
    return clipLength == 0.0f || time == 0.0f ? 0.0f : clipLength / time;
}

RecoilKick DrawRecoil(engine::RandomStream& random, const RecoilRange& range) {
    RecoilKick kick;
    // Horizontal is drawn before vertical; swapping them changes the kicks a given seed produces.
    kick.horizontal = random.Range(range.left, range.right);
    kick.vertical = random.Range(range.down, range.up);
    return kick;
}

engine::Vector3 Dispersion(engine::RandomStream& random, const engine::Vector3& aim, float distance,
                           float variance) {
    engine::Vector3 forward = aim.normalized();
    engine::Vector3 u = random.insideUnitSphere();
    // A draw equal to the aim or its opposite has a zero cross product, so it is drawn again.
    while (u == forward || u == -forward) {
        u = random.insideUnitSphere();
    }
    // The cross product is perpendicular to the aim and at most 1 long, which bounds the sideways
    // push by `variance`.
    return engine::Vector3::Cross(forward, u) * random.Range(0.0f, variance) + forward * distance;
}

} // namespace game::firearm_math
