#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/math/Vector3.h"

namespace engine::wide_floor {

// A 120 x 120 m floor, its top at y = 0, with three posts 1 m high on it: the mesh builder cuts
// such open ground into long thin polygons fanning out from the posts' corners.
struct Post {
    Vector3 centre;
    Vector3 halfSize;
};
constexpr float FloorHalfSize = 60.0f;
inline const Post Posts[] = {{{0, 0.5f, 0}, {0.25f, 0.5f, 1.0f}},
                             {{-7, 0.5f, 7}, {0.35f, 0.5f, 0.35f}},
                             {{9, 0.5f, -6}, {0.35f, 0.5f, 0.35f}}};

// Whether the line from `from` to `to`, seen from above, passes every post by more than
// `clearance` metres.
inline bool InPlainSight(const Vector3& from, const Vector3& to, float clearance) {
    for (const Post& post : Posts) {
        float enter = 0.0f;
        float leave = 1.0f;
        for (const auto axis : {&Vector3::x, &Vector3::z}) {
            const float start = from.*axis;
            const float step = to.*axis - start;
            const float low = post.centre.*axis - post.halfSize.*axis - clearance;
            const float high = post.centre.*axis + post.halfSize.*axis + clearance;
            if (std::abs(step) < 1e-6f) {
                if (start < low || start > high) {
                    leave = -1.0f; // beside the post all along
                }
                continue;
            }
            float a = (low - start) / step;
            float b = (high - start) / step;
            if (a > b) {
                std::swap(a, b);
            }
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        if (enter <= leave) {
            return false;
        }
    }
    return true;
}

} // namespace engine::wide_floor
