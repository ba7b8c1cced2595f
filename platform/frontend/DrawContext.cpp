/*
 * Builds seven GL programs from one pair of shader sources by switching blocks on with defines,
 * and draws triangles through the one that suits the call. A draw picks its program by lighting
 * and texture, Prepare activates it and brings its uniforms up to date, and then a cached vertex
 * array or the shared stream buffer is drawn. View and lights are kept here with version counters,
 * so a program receives them only when it is used after a change. Callers set view and lights
 * before drawing; blending, depth and culling stay as the caller left them.
 */
#include "platform/frontend/DrawContext.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace engine {

namespace {

// Directional light is summed per vertex (exact on flat faces); point lights, whose reach
// changes across a face, per fragment, and only in the programs for scenes that have them.
const char* const VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 viewProjection;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform float ambient;
uniform int directionalCount;
uniform vec3 directionalDirection[4];
uniform vec3 directionalColor[4];
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texturePlace;
out vec4 vertexColor;
out vec3 vertexLight;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(normalMatrix * normal);
    texturePlace = uv;
    vertexColor = color;
    vertexLight = vec3(ambient);
#ifdef LIT
    for (int i = 0; i < 4; ++i) {
        if (i < directionalCount) {
            vertexLight += directionalColor[i] * max(dot(worldNormal, -normalize(directionalDirection[i])), 0.0);
        }
    }
#endif
    gl_Position = viewProjection * world;
}
)";

// LIT: the light summed per vertex; POINTS: point lights too; TEXTURED: the picture; VIGNETTE:
// darkened edges (uv is the place on the screen).
const char* const FragmentSource = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texturePlace;
in vec4 vertexColor;
in vec3 vertexLight;
uniform vec4 tint;
uniform sampler2D picture;
uniform int pointCount;
uniform vec3 pointPosition[4];
uniform vec3 pointColor[4];
uniform float pointRange[4];
out vec4 fragment;
void main() {
#ifdef VIGNETTE
    float edge = smoothstep(0.35, 0.85, length(texturePlace - vec2(0.5)) * 1.41);
    fragment = vec4(0.0, 0.0, 0.0, 0.55 * edge);
#else
    vec4 base = vertexColor * tint;
#ifdef TEXTURED
    base *= texture(picture, texturePlace);
#endif
#ifdef LIT
    vec3 light = vertexLight;
#ifdef POINTS
    vec3 n = normalize(worldNormal);
    for (int i = 0; i < 4; ++i) {
        if (i < pointCount) {
            vec3 offset = pointPosition[i] - worldPosition;
            float distance = length(offset);
            float reach = clamp(1.0 - distance / max(pointRange[i], 1e-4), 0.0, 1.0);
            light += pointColor[i] * max(dot(n, offset / max(distance, 1e-4)), 0.0) * reach * reach;
        }
    }
#endif
    base.rgb *= light;
#endif
    fragment = base;
#endif
}
)";

} // namespace

// GLSL wants the version directive ahead of all other code, so the defines follow it and precede
// the shared source. Both stages get the same defines, which keeps their #ifdef blocks in step.
DrawContext::Variant DrawContext::MakeVariant(const char* name, const char* defines) {
    const std::string head = std::string("#version 330 core\n") + defines;
    Variant v;
    v.program =
        std::make_unique<GLProgram>(name, (head + VertexSource).c_str(), (head + FragmentSource).c_str());
    const GLProgram& p = *v.program;
    // A uniform that the defines compile out has location -1, and GL ignores writes to -1. Prepare
    // can therefore set uniforms without asking which of them a program has, such as pointCount in
    // a lit program without POINTS.
    v.viewProjection = p.Uniform("viewProjection");
    v.model = p.Uniform("model");
    v.normalMatrix = p.Uniform("normalMatrix");
    v.tint = p.Uniform("tint");
    v.picture = p.Uniform("picture");
    v.ambient = p.Uniform("ambient");
    v.directionalCount = p.Uniform("directionalCount");
    v.directionalDirection = p.Uniform("directionalDirection");
    v.directionalColor = p.Uniform("directionalColor");
    v.pointCount = p.Uniform("pointCount");
    v.pointPosition = p.Uniform("pointPosition");
    v.pointColor = p.Uniform("pointColor");
    v.pointRange = p.Uniform("pointRange");
    return v;
}

DrawContext::DrawContext() {
    variants[Unlit] = MakeVariant("unlit", "");
    variants[UnlitTextured] = MakeVariant("unlit textured", "#define TEXTURED\n");
    variants[Lit] = MakeVariant("lit", "#define LIT\n");
    variants[LitTextured] = MakeVariant("lit textured", "#define LIT\n#define TEXTURED\n");
    variants[LitPoints] = MakeVariant("lit by points", "#define LIT\n#define POINTS\n");
    variants[LitPointsTextured] =
        MakeVariant("lit by points textured", "#define LIT\n#define POINTS\n#define TEXTURED\n");
    variants[Vignette] = MakeVariant("vignette", "#define VIGNETTE\n");
    // The vertex array records which buffer is bound when the layout is described, so the stream
    // buffer is bound first. Stream later refills that same buffer, and the layout stays valid.
    glGenVertexArrays(1, &streamArray);
    glGenBuffers(1, &streamBuffer);
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    DescribeVertexLayout();
    glBindVertexArray(0);
}

DrawContext::~DrawContext() {
    glDeleteBuffers(1, &streamBuffer);
    glDeleteVertexArrays(1, &streamArray);
}

// Attribute numbers 0 to 3 match the layout locations in the vertex shader. A Vertex is twelve
// floats, so with 4-byte floats the stride is 48, and normal, texture place and colour start at
// bytes 12, 24 and 32. The vertex array and its buffer must already be bound.
void DrawContext::DescribeVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
}

void DrawContext::SetViewProjection(const Matrix4x4& viewProjection) {
    view = viewProjection;
    // The counter starts at 1 and a program's viewSeen at 0, so the first draw with a program
    // uploads the view.
    ++viewVersion;
}

void DrawContext::SetLights(const std::vector<ShaderLight>& lights) {
    currentLights.assign(lights.begin(), lights.begin() + std::min<size_t>(MaxLights, lights.size()));
    // Taken from the kept lights, not from the whole input, so the costlier point-light programs
    // are chosen only when Prepare will find such a light. An empty list leaves just the ambient
    // term.
    hasPointLights = std::any_of(currentLights.begin(), currentLights.end(),
                                 [](const ShaderLight& light) { return !light.directional; });
    ++lightsVersion;
}

DrawContext::Variant& DrawContext::Prepare(VariantIndex index, const Matrix4x4& model, const Color& tint,
                                           GLuint texture) {
    Variant& v = variants[index];
    // The glUniform calls below act on the program in use, so it is activated before anything is
    // set.
    v.program->Use();
    // Uniform values stay with their program between draws. Many draws under one view thus upload
    // it once per program.
    if (v.viewSeen != viewVersion) {
        glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, &view.m00);
        v.viewSeen = viewVersion;
    }
    // The range test relies on the four lit variants standing together in VariantIndex; a lit
    // variant placed outside that run would get no lights.
    if (index >= Lit && index <= LitPointsTextured && v.lightsSeen != lightsVersion) {
        float directions[MaxKind * 3] = {}, directionalColors[MaxKind * 3] = {};
        float positions[MaxKind * 3] = {}, pointColors[MaxKind * 3] = {}, ranges[MaxKind] = {};
        int directional = 0, points = 0;
        // Sorts the lights by kind into flat arrays, three floats to a vector. The order
        // directional, point, directional gives the counts 2 and 1, with the second directional
        // light at floats 3 to 5 of its arrays. Lights beyond MaxKind of their kind are passed
        // over, which keeps the writes inside the arrays.
        for (const ShaderLight& light : currentLights) {
            if (light.directional && directional < MaxKind) {
                const float values[6] = {light.direction.x, light.direction.y, light.direction.z,
                                         light.color.r,     light.color.g,     light.color.b};
                std::copy(values, values + 3, directions + directional * 3);
                std::copy(values + 3, values + 6, directionalColors + directional * 3);
                ++directional;
            } else if (!light.directional && points < MaxKind) {
                const float values[6] = {light.position.x, light.position.y, light.position.z,
                                         light.color.r,    light.color.g,    light.color.b};
                std::copy(values, values + 3, positions + points * 3);
                std::copy(values + 3, values + 6, pointColors + points * 3);
                ranges[points] = light.range;
                ++points;
            }
        }
        glUniform1f(v.ambient, Ambient);
        glUniform1i(v.directionalCount, directional);
        // The whole arrays are sent, unused slots as zeros; the shader skips the slots at or above
        // the count.
        glUniform3fv(v.directionalDirection, MaxKind, directions);
        glUniform3fv(v.directionalColor, MaxKind, directionalColors);
        glUniform1i(v.pointCount, points);
        glUniform3fv(v.pointPosition, MaxKind, positions);
        glUniform3fv(v.pointColor, MaxKind, pointColors);
        glUniform1fv(v.pointRange, MaxKind, ranges);
        v.lightsSeen = lightsVersion;
    }
    glUniformMatrix4fv(v.model, 1, GL_FALSE, &model.m00);
    // Normals go through the inverse transpose, so non-uniform scale keeps them at right angles.
    const Matrix4x4 normals = model.inverse().transpose();
    // The upper 3x3 part is packed column by column, the order GL reads when the transpose
    // argument is GL_FALSE. Translation has no part in turning a normal.
    const float upper[9] = {normals.m00, normals.m10, normals.m20, normals.m01, normals.m11,
                            normals.m21, normals.m02, normals.m12, normals.m22};
    glUniformMatrix3fv(v.normalMatrix, 1, GL_FALSE, upper);
    glUniform4f(v.tint, tint.r, tint.g, tint.b, tint.a);
    // Without a texture nothing is bound, because VariantFor then picks a program that does not
    // sample the picture.
    if (texture != 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(v.picture, 0);
    }
    return v;
}

// Unlit draws ignore the lights altogether. A lit draw with texture 7 gets LitPointsTextured while
// a point light is set, and LitTextured otherwise.
DrawContext::VariantIndex DrawContext::VariantFor(bool lit, GLuint texture) const {
    if (!lit) {
        return texture != 0 ? UnlitTextured : Unlit;
    }
    if (hasPointLights) {
        return texture != 0 ? LitPointsTextured : LitPoints;
    }
    return texture != 0 ? LitTextured : Lit;
}

void DrawContext::DrawBuffer(GLuint vertexArray, GLsizei vertexCount, const Matrix4x4& model,
                             const Color& tint, GLuint texture, bool lit) {
    Prepare(VariantFor(lit, texture), model, tint, texture);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    glBindVertexArray(0);
}

void DrawContext::Stream(const Vertex* vertices, size_t count) {
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    // Each call gives the buffer fresh storage, so draws issued earlier in the frame keep the
    // vertices they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

void DrawContext::DrawTriangles(const std::vector<Vertex>& vertices, GLuint texture, bool lit) {
    if (vertices.empty()) {
        return;
    }
    // The vertices are already placed and coloured, so the identity matrix and a white tint leave
    // them as they are.
    Prepare(VariantFor(lit, texture), Matrix4x4::identity(), Color::white(), texture);
    Stream(vertices.data(), vertices.size());
}

void DrawContext::DrawVignette() {
    // Clip-space corners, uv the place on the screen.
    Vertex quad[6];
    // Two triangles cover the unit square, and times 2 minus 1 stretches it over clip space:
    // corner (0, 1) lands at (-1, 1).
    const float corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < 6; ++i) {
        quad[i].x = corners[i][0] * 2.0f - 1.0f;
        quad[i].y = corners[i][1] * 2.0f - 1.0f;
        quad[i].u = corners[i][0];
        quad[i].v = corners[i][1];
    }
    // The view is shared by later draws, so it is put back afterwards. Both calls raise the
    // version, and other programs upload the view again on their next use.
    const Matrix4x4 kept = view;
    SetViewProjection(Matrix4x4::identity());
    Prepare(Vignette, Matrix4x4::identity(), Color::white(), 0);
    Stream(quad, 6);
    SetViewProjection(kept);
}

} // namespace engine
