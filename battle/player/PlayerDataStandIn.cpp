/*
 * Tests a site against a flat circle and a height limit.
 */
#include "battle/player/PlayerDataStandIn.h"

namespace game {

bool PlayerDataStandIn::IsInCirclePosition(const engine::Vector3& site, const engine::Vector3& position,
                                           float radius) {
    float dx = site.x - position.x;
    float dz = site.z - position.z;
    // Squares avoid a root: radius 3 with offsets 0 and 3 gives 9 <= 9, inside.
    return dx * dx + dz * dz <= radius * radius && site.y < position.y + 1.7f;
}

} // namespace game
