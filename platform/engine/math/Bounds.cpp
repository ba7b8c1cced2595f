/*
 * Answers containment, overlap, nearest-point and ray queries on a box by first rebuilding its low
 * and high corners from center and extents, then comparing axis by axis. The growing calls work on
 * corners too and hand the widened pair to SetMinMax, which turns it back into the stored form. A
 * box with a negative extent has its corners the wrong way round on that axis, so Contains finds
 * no point in it.
 */
#include "platform/engine/math/Bounds.h"

#include <utility>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    // Reads the extents just set, so the two lines can't be swapped: corners 2 and 6 give extents
    // 2, then center 4.
    center = min + extents;
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 lo = min();
    Vector3 hi = max();
    Vector3 otherLo = o.min();
    Vector3 otherHi = o.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    // Clamps each axis separately: on a box spanning 0 to 2, a coordinate of 5 becomes 2 and a
    // coordinate of 1 stays.
    return Vector3::Min(Vector3::Max(p, min()), max());
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between its latest entry and earliest exit.
    Vector3 lo = min();
    Vector3 hi = max();
    // Starting at 0 rules out boxes behind the origin: their exit is negative, so entry > exit
    // ends the loop.
    float entry = 0.0f;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        // A ray parallel to the slab meets neither face, so it misses if it starts outside and
        // otherwise leaves entry and exit alone. This also keeps near-zero divisors out of the
        // divisions below.
        if (std::fabs(direction) < 1e-12f) {
            if (origin < lo[axis] || origin > hi[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - origin) / direction;
        float t1 = (hi[axis] - origin) / direction;
        // A negative direction reaches the high face first.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        entry = Mathf::Max(entry, t0);
        exit = Mathf::Min(exit, t1);
        if (entry > exit) {
            return false;
        }
    }
    distance = entry;
    return true;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

} // namespace engine
