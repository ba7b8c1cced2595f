/*
 * Builds the primitive shapes as vertex and index lists, and works out a mesh's bounding box.
 * Mesh::Primitive is the way in: the first request for a type goes through MakePrimitive to a box,
 * revolved or flat builder, gets its bounds computed and stays in a static table, from which later
 * requests are served. The solid builders leave the winding to FaceOutwards, while the flat one
 * relies on its corner order. Bounds are stored, so they lag behind edited vertices until they are
 * recalculated.
 */
#include "platform/engine/render/Mesh.h"

#include <array>
#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

constexpr int Segments = 16; // around the round primitives
constexpr int Rings = 8;     // pole to pole on a sphere or a capsule cap

// The corners must run round the quad's edge: the two triangles share the diagonal a-c, and a
// crossed order would make them overlap.
void AddQuad(Mesh& mesh, int32_t a, int32_t b, int32_t c, int32_t d) {
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

// Orients every triangle so that its front faces away from the axis through `centre` along up
// (or from the centre itself for closed round shapes): the built shapes are all convex.
void FaceOutwards(Mesh& mesh) {
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector3& a = mesh.vertices[mesh.triangles[t]];
        const Vector3& b = mesh.vertices[mesh.triangles[t + 1]];
        const Vector3& c = mesh.vertices[mesh.triangles[t + 2]];
        Vector3 centroid = (a + b + c) / 3.0f;
        // The centroid doubles as the outward direction because the origin lies inside each solid
        // shape. A negative dot product means an inward normal, which swapping two corners flips.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), centroid) < 0.0f) {
            std::swap(mesh.triangles[t + 1], mesh.triangles[t + 2]);
        }
    }
}

Ref<Mesh> MakeBox() {
    auto mesh = MakeRef<Mesh>("Cube");
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index pick the side on x, y and z: corner 5 (binary 101) is (0.5,
        // -0.5, 0.5).
        mesh->vertices.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    }
    static constexpr std::array<std::array<int32_t, 4>, 6> faces = {
        {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}}};
    for (const auto& f : faces) {
        AddQuad(*mesh, f[0], f[1], f[2], f[3]);
    }
    FaceOutwards(*mesh);
    return mesh;
}

// A surface of revolution about y: `profile` gives (radius, height) from bottom to top.
Ref<Mesh> MakeRevolved(const char* name, const std::vector<std::pair<float, float>>& profile) {
    auto mesh = MakeRef<Mesh>(name);
    for (const auto& [radius, height] : profile) {
        for (int s = 0; s < Segments; ++s) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(s) / Segments;
            mesh->vertices.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
        }
    }
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int s = 0; s < Segments; ++s) {
            auto a = static_cast<int32_t>(ring * Segments + s);
            // The modulo closes the ring: in ring 1 the last segment joins vertex 31 to vertex 16,
            // not to 32.
            auto b = static_cast<int32_t>(ring * Segments + (s + 1) % Segments);
            AddQuad(*mesh, a, b, b + Segments, a + Segments);
        }
    }
    // Caps close the ends that do not meet at a point.
    for (size_t end : {size_t{0}, profile.size() - 1}) {
        // The cosine at a pole comes out as a tiny non-zero float, hence the tolerance. A cylinder
        // gets both caps, their centres at vertices 32 and 33 after its two rings of 16.
        if (profile[end].first > 1e-4f) {
            auto centre = static_cast<int32_t>(mesh->vertices.size());
            mesh->vertices.emplace_back(0.0f, profile[end].second, 0.0f);
            for (int s = 0; s < Segments; ++s) {
                auto a = static_cast<int32_t>(end * Segments + s);
                auto b = static_cast<int32_t>(end * Segments + (s + 1) % Segments);
                mesh->triangles.insert(mesh->triangles.end(), {centre, a, b});
            }
        }
    }
    FaceOutwards(*mesh);
    return mesh;
}

std::vector<std::pair<float, float>> SphereProfile(float radius, float bottom, float top) {
    std::vector<std::pair<float, float>> profile;
    for (int r = 0; r <= Rings; ++r) {
        float angle = Mathf::PI * (static_cast<float>(r) / Rings - 0.5f); // -90 .. 90 degrees
        float y = radius * std::sin(angle);
        profile.emplace_back(radius * std::cos(angle), (y < 0.0f ? bottom : top) + y);
    }
    return profile;
}

Ref<Mesh> MakeFlat(const char* name, float size, bool horizontal) {
    auto mesh = MakeRef<Mesh>(name);
    float h = size * 0.5f;
    if (horizontal) {
        // The corner order alone decides the front here: the centroids lie in a plane through the
        // origin, so the test in FaceOutwards would give 0 and correct nothing.
        mesh->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}; // faces up
    } else {
        mesh->vertices = {
            {-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}}; // faces -z (towards a camera behind it)
    }
    AddQuad(*mesh, 0, 1, 2, 3);
    return mesh;
}

Ref<Mesh> MakePrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube:
        return MakeBox();
    case PrimitiveType::Sphere:
        return MakeRevolved("Sphere", SphereProfile(0.5f, 0.0f, 0.0f));
    case PrimitiveType::Capsule:
        return MakeRevolved("Capsule", SphereProfile(0.5f, -0.5f, 0.5f));
    case PrimitiveType::Cylinder:
        return MakeRevolved("Cylinder", {{0.5f, -1.0f}, {0.5f, 1.0f}});
    case PrimitiveType::Plane:
        return MakeFlat("Plane", 10.0f, true);
    case PrimitiveType::Quad:
        return MakeFlat("Quad", 1.0f, false);
    }
    return MakeBox();
}

} // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        meshBounds = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 min = vertices.front(), max = vertices.front();
    for (const Vector3& v : vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    meshBounds.SetMinMax(min, max);
}

Ref<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum's values 0 to 5, so a new primitive type needs a larger table as well as
    // a case in MakePrimitive.
    static std::array<Ref<Mesh>, 6> made;
    Ref<Mesh>& slot = made[static_cast<size_t>(type)];
    if (!slot) {
        slot = MakePrimitive(type);
        slot->RecalculateBounds();
    }
    return slot;
}

} // namespace engine
