#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class PrimitiveType : int32_t { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// Triangle geometry in the object's local space (metres). A triangle's front face is the one from
// which its corners run clockwise: Cross(b - a, c - a) points out of it. Shared by renderers and
// mesh colliders through Ref; edit it, then call RecalculateBounds.
class Mesh : public Object {
public:
    explicit Mesh(std::string name = "Mesh") : Object(std::move(name)) {}

    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles; // three vertex indices per triangle

    const Bounds& bounds() const { return meshBounds; }
    void RecalculateBounds();
    int32_t triangleCount() const { return static_cast<int32_t>(triangles.size() / 3); }

    // The engine's built-in shapes, each one unit across (the plane 10 x 10 m, facing up), centred
    // on the origin; made once and shared.
    static Ref<Mesh> Primitive(PrimitiveType type);

private:
    Bounds meshBounds;
};

} // namespace engine
