#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// A half-line from origin along a unit direction (the direction is normalised on construction).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(direction.normalized()) {}

    // The point distance units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
