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
};

// A light as the shader takes it.
struct ShaderLight {
    Vector3 position;
    Vector3 direction; // where it shines (directional lights)
    Color color;       // already times the intensity
    float range = 0.0f;
    bool directional = false;
};

// The one shader program and the buffers every drawer shares: lit or unlit triangles with a
// colour and a texture, drawn from a cached vertex buffer or from vertices made this frame.
// Needs the GL context current from construction to destruction.
class DrawContext {
public:
    static constexpr int MaxLights = 8;
    static constexpr float Ambient = 0.35f;

    DrawContext();
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // the view: world (or screen pixels) to clip space
    void SetViewProjection(const Matrix4x4& viewProjection);
    // at most MaxLights are used, the first ones given
    void SetLights(const std::vector<ShaderLight>& lights);

    // One texture with no picture: draws the colour alone.
    GLuint whiteTexture() const { return white; }

    // Draws a vertex array object's triangles with the model matrix.
    void DrawBuffer(GLuint vertexArray, GLsizei vertexCount, const Matrix4x4& model, const Color& tint,
                    GLuint texture, bool lit);
    // Draws triangles made this frame (world or screen space; no model matrix).
    void DrawTriangles(const std::vector<Vertex>& vertices, GLuint texture, bool lit);
    // Darkens the edges of the whole target (post-processing).
    void DrawVignette();

    // Sets up a vertex array's attributes for the Vertex layout on the bound buffer.
    static void DescribeVertexLayout();

private:
    void Prepare(const Matrix4x4& model, const Color& tint, GLuint texture, bool lit, int mode);

    std::unique_ptr<GLProgram> program;
    GLuint streamArray = 0;
    GLuint streamBuffer = 0;
    GLuint white = 0;
    GLint viewProjectionAt = -1, modelAt = -1, tintAt = -1, litAt = -1, modeAt = -1, lightCountAt = -1;
    GLint lightPositionAt = -1, lightDirectionAt = -1, lightColorAt = -1, lightRangeAt = -1;
    GLint lightDirectionalAt = -1, ambientAt = -1, textureAt = -1;
};

} // namespace engine
