#include "platform/frontend/DrawContext.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 viewProjection;
uniform mat4 model;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texturePlace;
out vec4 vertexColor;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = mat3(transpose(inverse(model))) * normal;
    texturePlace = uv;
    vertexColor = color;
    gl_Position = viewProjection * world;
}
)";

// mode 0: lit or unlit surfaces; mode 1: the vignette (uv is the place on the screen).
const char* const FragmentSource = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texturePlace;
in vec4 vertexColor;
uniform vec4 tint;
uniform sampler2D picture;
uniform int lit;
uniform int mode;
uniform float ambient;
uniform int lightCount;
uniform vec3 lightPosition[8];
uniform vec3 lightDirection[8];
uniform vec3 lightColor[8];
uniform float lightRange[8];
uniform int lightDirectional[8];
out vec4 fragment;
void main() {
    if (mode == 1) {
        float edge = smoothstep(0.35, 0.85, length(texturePlace - vec2(0.5)) * 1.41);
        fragment = vec4(0.0, 0.0, 0.0, 0.55 * edge);
        return;
    }
    vec4 base = texture(picture, texturePlace) * vertexColor * tint;
    if (lit == 0) {
        fragment = base;
        return;
    }
    vec3 n = normalize(worldNormal);
    vec3 light = vec3(ambient);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight;
        float falloff = 1.0;
        if (lightDirectional[i] == 1) {
            toLight = -normalize(lightDirection[i]);
        } else {
            vec3 offset = lightPosition[i] - worldPosition;
            float distance = length(offset);
            toLight = offset / max(distance, 1e-4);
            float reach = clamp(1.0 - distance / max(lightRange[i], 1e-4), 0.0, 1.0);
            falloff = reach * reach;
        }
        light += lightColor[i] * max(dot(n, toLight), 0.0) * falloff;
    }
    fragment = vec4(base.rgb * light, base.a);
}
)";

} // namespace

DrawContext::DrawContext() : program(std::make_unique<GLProgram>("surface", VertexSource, FragmentSource)) {
    viewProjectionAt = program->Uniform("viewProjection");
    modelAt = program->Uniform("model");
    tintAt = program->Uniform("tint");
    litAt = program->Uniform("lit");
    modeAt = program->Uniform("mode");
    ambientAt = program->Uniform("ambient");
    textureAt = program->Uniform("picture");
    lightCountAt = program->Uniform("lightCount");
    lightPositionAt = program->Uniform("lightPosition");
    lightDirectionAt = program->Uniform("lightDirection");
    lightColorAt = program->Uniform("lightColor");
    lightRangeAt = program->Uniform("lightRange");
    lightDirectionalAt = program->Uniform("lightDirectional");

    glGenVertexArrays(1, &streamArray);
    glGenBuffers(1, &streamBuffer);
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    DescribeVertexLayout();
    glBindVertexArray(0);

    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

DrawContext::~DrawContext() {
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &streamBuffer);
    glDeleteVertexArrays(1, &streamArray);
}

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
    program->Use();
    glUniformMatrix4fv(viewProjectionAt, 1, GL_FALSE, &viewProjection.m00);
}

void DrawContext::SetLights(const std::vector<ShaderLight>& lights) {
    program->Use();
    const int count = std::min<int>(MaxLights, static_cast<int>(lights.size()));
    float positions[MaxLights * 3] = {};
    float directions[MaxLights * 3] = {};
    float colors[MaxLights * 3] = {};
    float ranges[MaxLights] = {};
    GLint directional[MaxLights] = {};
    for (int i = 0; i < count; ++i) {
        const ShaderLight& light = lights[static_cast<size_t>(i)];
        const float values[3][3] = {{light.position.x, light.position.y, light.position.z},
                                    {light.direction.x, light.direction.y, light.direction.z},
                                    {light.color.r, light.color.g, light.color.b}};
        std::copy(values[0], values[0] + 3, positions + i * 3);
        std::copy(values[1], values[1] + 3, directions + i * 3);
        std::copy(values[2], values[2] + 3, colors + i * 3);
        ranges[i] = light.range;
        directional[i] = light.directional ? 1 : 0;
    }
    glUniform1i(lightCountAt, count);
    glUniform1f(ambientAt, Ambient);
    glUniform3fv(lightPositionAt, MaxLights, positions);
    glUniform3fv(lightDirectionAt, MaxLights, directions);
    glUniform3fv(lightColorAt, MaxLights, colors);
    glUniform1fv(lightRangeAt, MaxLights, ranges);
    glUniform1iv(lightDirectionalAt, MaxLights, directional);
}

void DrawContext::Prepare(const Matrix4x4& model, const Color& tint, GLuint texture, bool lit, int mode) {
    program->Use();
    glUniformMatrix4fv(modelAt, 1, GL_FALSE, &model.m00);
    glUniform4f(tintAt, tint.r, tint.g, tint.b, tint.a);
    glUniform1i(litAt, lit ? 1 : 0);
    glUniform1i(modeAt, mode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : white);
    glUniform1i(textureAt, 0);
}

void DrawContext::DrawBuffer(GLuint vertexArray, GLsizei vertexCount, const Matrix4x4& model, const Color& tint,
                             GLuint texture, bool lit) {
    Prepare(model, tint, texture, lit, 0);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    glBindVertexArray(0);
}

void DrawContext::DrawTriangles(const std::vector<Vertex>& vertices, GLuint texture, bool lit) {
    if (vertices.empty()) {
        return;
    }
    Prepare(Matrix4x4::identity(), Color::white(), texture, lit, 0);
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

void DrawContext::DrawVignette() {
    // Clip-space corners, uv the place on the screen.
    std::vector<Vertex> quad(6);
    const float corners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (size_t i = 0; i < 6; ++i) {
        quad[i].x = corners[i][0] * 2.0f - 1.0f;
        quad[i].y = corners[i][1] * 2.0f - 1.0f;
        quad[i].u = corners[i][0];
        quad[i].v = corners[i][1];
    }
    SetViewProjection(Matrix4x4::identity());
    Prepare(Matrix4x4::identity(), Color::white(), white, false, 1);
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.size() * sizeof(Vertex)), quad.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

} // namespace engine
