#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"
#include "platform/frontend/GLProgram.h"

#include <memory>
#include <vector>

namespace engine {

// One corner of what the front end draws: world or screen position, normal, texture place and
// colour (the colour multiplies the material's).
struct Vertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float nx = 0.0f, ny = 1.0f, nz = 0.0f;
    float u = 0.0f, v = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static Vertex At(const Vector3& position, const Color& color, float u = 0.0f, float v = 0.0f) {
        Vertex corner;
        corner.x = position.x;
        corner.y = position.y;
        corner.z = position.z;
        corner.u = u;
        corner.v = v;
        corner.r = color.r;
        corner.g = color.g;
        corner.b = color.b;
        corner.a = color.a;
        return corner;
    }
};

// A light as the shader takes it.
struct ShaderLight {
    Vector3 position;
    Vector3 direction; // where it shines (directional lights)
    Color color;       // already times the intensity
    float range = 0.0f;
    bool directional = false;
};

// The shader programs and the buffers every drawer shares: triangles with a colour, lit or
// unlit, textured or not, drawn from a cached vertex buffer or from vertices made this frame. Each
// combination is a program of its own, because a software rasteriser runs both sides of a branch.
// Needs the GL context current from construction to destruction.
class DrawContext {
public:
    static constexpr int MaxLights = 8;
    static constexpr int MaxKind = 4; // directional lights, and point lights, each
    static constexpr float Ambient = 0.35f;

    DrawContext();
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // the view: world (or screen pixels) to clip space
    void SetViewProjection(const Matrix4x4& viewProjection);
    // the first MaxKind directional and MaxKind point (and spot) lights are used
    void SetLights(const std::vector<ShaderLight>& lights);

    // Draws a vertex array object's triangles with the model matrix (texture 0: none).
    void DrawBuffer(GLuint vertexArray, GLsizei vertexCount, const Matrix4x4& model, const Color& tint,
                    GLuint texture, bool lit);
    // Draws triangles made this frame (world or screen space; no model matrix).
    void DrawTriangles(const std::vector<Vertex>& vertices, GLuint texture, bool lit);
    // Darkens the edges of the whole target (post-processing).
    void DrawVignette();

    // Sets up a vertex array's attributes for the Vertex layout on the bound buffer.
    static void DescribeVertexLayout();

private:
    struct Variant {
        std::unique_ptr<GLProgram> program;
        GLint viewProjection = -1, model = -1, normalMatrix = -1, tint = -1, picture = -1;
        GLint ambient = -1, directionalCount = -1, directionalDirection = -1, directionalColor = -1;
        GLint pointCount = -1, pointPosition = -1, pointColor = -1, pointRange = -1;
        uint64_t viewSeen = 0, lightsSeen = 0; // the settings last given to this program
    };
    enum VariantIndex {
        Unlit,
        UnlitTextured,
        Lit,
        LitTextured,
        LitPoints,
        LitPointsTextured,
        Vignette,
        VariantCount
    };
    VariantIndex VariantFor(bool lit, GLuint texture) const;
    static Variant MakeVariant(const char* name, const char* defines);
    Variant& Prepare(VariantIndex index, const Matrix4x4& model, const Color& tint, GLuint texture);
    void Stream(const Vertex* vertices, size_t count);

    Variant variants[VariantCount];
    GLuint streamArray = 0;
    GLuint streamBuffer = 0;
    // the current view and lights, and how often they changed
    Matrix4x4 view;
    uint64_t viewVersion = 1;
    std::vector<ShaderLight> currentLights;
    bool hasPointLights = false;
    uint64_t lightsVersion = 1;
};

} // namespace engine
