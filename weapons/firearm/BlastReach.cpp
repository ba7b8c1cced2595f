/*
 * Decides whom a blast hurts and how much: Admit filters by tag and remembers objects, while
 * BlastFalloff is a pure function of distance.
 */
#include "weapons/firearm/BlastReach.h"

#include <algorithm>
#include <utility>

#include "platform/engine/math/Mathf.h"

namespace game {

namespace {

bool Contains(const std::vector<std::string>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace

BlastReach::BlastReach(std::vector<std::string> hitTags, std::vector<std::string> ignoreTags)
    : hitTags(std::move(hitTags)), ignoreTags(std::move(ignoreTags)) {}

bool BlastReach::Admit(const void* object, std::string_view tag) {
    // An ignored tag wins over a hit tag, and a refused object is not recorded.
    if (!object || !Contains(hitTags, tag) || Contains(ignoreTags, tag) ||
        std::find(reached.begin(), reached.end(), object) != reached.end()) {
        return false;
    }
    reached.push_back(object);
    return true;
}

float BlastFalloff(float distance, float minRadius, float maxRadius, float value) {
    const float span = maxRadius - minRadius;
    if (span <= 0.0f) {
        return distance <= maxRadius ? value : 0.0f;
    }
    const float inside = engine::Mathf::Clamp(std::min(distance, maxRadius) - minRadius, 0.0f, span);
    // With radii 2 and 10 and a value of 100, distance 4 is 2 into a span of 8, giving 6 / 8 × 100
    // = 75.
    return (span - inside) / span * value;
}

} // namespace game
