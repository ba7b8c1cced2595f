/*
 * Draws one camera's view of a recorded frame. BeginCamera sets the viewport and clears; Draw then
 * sets view and lights and goes through opaque meshes, blended meshes and strips, and particles,
 * in that order. Small untextured opaque meshes are moved to world space and gathered into two
 * batches, lit and unlit, while other meshes are drawn from their cached buffers. The batches and
 * the scratch list are members reused between calls, so each user clears them first.
 */
#include "platform/frontend/SceneDrawer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/system/Screen.h"

#include <string_view>

namespace engine {

namespace {

// The corners go round the quad, which is split along a-c into two triangles of the same winding.
void AddQuad(std::vector<Vertex>& into, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    into.insert(into.end(), {a, b, c, a, c, d});
}

bool IsTransparent(const RenderItem& item) {
    return item.renderQueue() >= Material::TransparentQueue;
}

} // namespace

// A mesh without a material counts as lit. The match is case-sensitive and finds "Unlit" anywhere
// in the shader's name.
bool SceneDrawer::IsLit(const Material* material) {
    return material == nullptr || material->shader().find("Unlit") == std::string::npos;
}

// Read from right to left: world to camera space, the flip of z, then the projection. A point 5
// units ahead of the camera has z = 5 before the flip and -5 after it. The camera's own scale is
// left out, so scaling its object does not distort the picture.
Matrix4x4 SceneDrawer::ViewProjection(const Camera& camera) {
    const Transform& t = *camera.transform();
    // The engine looks along +Z; GL cameras look along -Z.
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) *
                           Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
    return Matrix4x4::Perspective(camera.fieldOfView, camera.aspect(), camera.nearClipPlane,
                                  camera.farClipPlane) *
           view;
}

void SceneDrawer::BeginCamera(const Camera& camera, bool isOverlay) {
    const int x = static_cast<int>(Screen::width() * camera.rect.x);
    const int y = static_cast<int>(Screen::height() * camera.rect.y);
    glViewport(x, y, camera.pixelWidth(), camera.pixelHeight());
    // glClear ignores the viewport but obeys the scissor box, which keeps the clear inside this
    // camera's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, camera.pixelWidth(), camera.pixelHeight());
    GLbitfield clear = 0;
    // Tested first, so an overlay camera with this flag keeps even the depth. Other overlays clear
    // depth alone: their geometry then covers the base picture without erasing it.
    if (camera.clearFlags == CameraClearFlags::Nothing) {
        clear = 0;
    } else if (isOverlay || camera.clearFlags == CameraClearFlags::Depth) {
        clear = GL_DEPTH_BUFFER_BIT;
    } else {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    }
    // The depth clear only works while depth writing is on.
    glDepthMask(GL_TRUE);
    if (clear != 0) {
        glClear(clear);
    }
    glDisable(GL_SCISSOR_TEST);
}

std::vector<ShaderLight> SceneDrawer::Lights(const RenderRecord& record) {
    std::vector<ShaderLight> lights;
    for (const LightItem& item : record.lights) {
        // The record may name a light that is gone or switched off by now. Place and direction
        // come from the record, while colour, intensity and range are read from the light itself.
        if (!item.light || !item.light->isActiveAndEnabled()) {
            continue;
        }
        const Light& light = *item.light;
        ShaderLight shader;
        shader.position = item.position;
        shader.direction = item.direction;
        shader.color = Color(light.color.r * light.intensity, light.color.g * light.intensity,
                             light.color.b * light.intensity, 1.0f);
        shader.range = light.range;
        // Every other type of light is treated as a point light.
        shader.directional = light.type == LightType::Directional;
        lights.push_back(shader);
    }
    return lights;
}

void SceneDrawer::Draw(const Camera& camera, const RenderRecord& record, int64_t frame) {
    draw.SetViewProjection(ViewProjection(camera));
    draw.SetLights(Lights(record));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const Vector3 eye = camera.transform()->position();
    // Opaque meshes nearest first, so that the depth test spares the shading of what they hide;
    // the rest in the record's queue order (transparent ones blended after them).
    opaque.clear();
    // The list holds pointers into the record, so the record must not change while it is in use.
    for (const RenderItem& item : record.renderers) {
        if (camera.DrawsLayer(item.layer) && item.kind == RenderItemKind::Mesh && !IsTransparent(item)) {
            opaque.push_back(&item);
        }
    }
    // Squared distances give the same order without a square root, and the stable sort keeps the
    // record's order among equals.
    std::stable_sort(opaque.begin(), opaque.end(), [&eye](const RenderItem* a, const RenderItem* b) {
        return (a->bounds.center - eye).sqrMagnitude() < (b->bounds.center - eye).sqrMagnitude();
    });
    litBatch.clear();
    unlitBatch.clear();
    for (const RenderItem* item : opaque) {
        // What Gather refuses is drawn at once, ahead of the batches. The depth test makes the
        // result independent of that order.
        if (!Gather(*item, frame)) {
            DrawMesh(*item, frame);
        }
    }
    DrawBatches();
    for (const RenderItem& item : record.renderers) {
        if (!camera.DrawsLayer(item.layer) || (item.kind == RenderItemKind::Mesh && !IsTransparent(item))) {
            continue;
        }
        // Set again for each item because DrawStrip switches blending off when it ends. Depth is
        // tested but not written, so a see-through surface does not block what is drawn behind it
        // later.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        if (item.kind == RenderItemKind::Mesh) {
            DrawMesh(item, frame);
        } else {
            DrawStrip(item, eye);
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    DrawParticles(camera, record);
}

void SceneDrawer::DrawMesh(const RenderItem& item, int64_t frame) {
    if (!item.mesh || item.mesh->triangles.empty()) {
        return;
    }
    // Only the first material is used; without one the mesh is white and untextured.
    const Material* material = item.materials.empty() ? nullptr : item.materials.front().get();
    const Color tint = material != nullptr ? material->color() : Color::white();
    const GLuint texture = material != nullptr ? textureCache.Get(material->mainTexture()) : 0;
    const MeshCache::Entry& buffer = meshCache.Get(item.mesh, frame);
    // Only front faces (their corners clockwise as seen) are drawn; a mirroring transform turns
    // the winding round.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(item.localToWorld.determinant() >= 0.0f ? GL_CW : GL_CCW);
    draw.DrawBuffer(buffer.vertexArray, buffer.vertexCount, item.localToWorld, tint, texture,
                    IsLit(material));
    // Strips and particles are drawn without culling, so it is switched off again.
    glDisable(GL_CULL_FACE);
}

// Returns true when nothing is left to do for the item, which includes a mesh without triangles.
// False sends it to DrawMesh: the batches carry no texture, and a mesh above
// MeshCache::BatchCorners keeps no corners to copy.
bool SceneDrawer::Gather(const RenderItem& item, int64_t frame) {
    if (!item.mesh || item.mesh->triangles.empty()) {
        return true;
    }
    const Material* material = item.materials.empty() ? nullptr : item.materials.front().get();
    if (material != nullptr && textureCache.Get(material->mainTexture()) != 0) {
        return false;
    }
    const MeshCache::Entry& entry = meshCache.Get(item.mesh, frame);
    if (entry.corners.empty()) {
        return false;
    }
    const Color tint = material != nullptr ? material->color() : Color::white();
    const Matrix4x4& model = item.localToWorld;
    // With a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing, which
    // is still at right angles to the stretched face.
    const Matrix4x4 normals = model.inverse().transpose();
    // A mirroring transform turns the winding round: swapping two corners turns it back.
    const bool mirrored = model.determinant() < 0.0f;
    std::vector<Vertex>& into = IsLit(material) ? litBatch : unlitBatch;
    const size_t first = into.size();
    for (const Vertex& corner : entry.corners) {
        const Vector3 at = model.MultiplyPoint3x4(Vector3(corner.x, corner.y, corner.z));
        const Vector3 normal = normals.MultiplyVector(Vector3(corner.nx, corner.ny, corner.nz)).normalized();
        // A batch is drawn with one white tint, so the material's colour is multiplied into each
        // corner here.
        Vertex placed =
            Vertex::At(at, Color(corner.r * tint.r, corner.g * tint.g, corner.b * tint.b, corner.a * tint.a));
        placed.nx = normal.x;
        placed.ny = normal.y;
        placed.nz = normal.z;
        into.push_back(placed);
    }
    if (mirrored) {
        // Starts at this item's first corner, leaving earlier items alone. Corners a, b, c become
        // a, c, b.
        for (size_t t = first; t + 2 < into.size(); t += 3) {
            std::swap(into[t + 1], into[t + 2]);
        }
    }
    return true;
}

// One winding serves the whole batch because Gather has already turned mirrored triangles. An
// empty batch draws nothing.
void SceneDrawer::DrawBatches() {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    draw.DrawTriangles(litBatch, 0, true);
    draw.DrawTriangles(unlitBatch, 0, false);
    glDisable(GL_CULL_FACE);
}

void SceneDrawer::DrawStrip(const RenderItem& item, const Vector3& eye) {
    const size_t count = item.points.size();
    // Fewer than two points make no segment, and a single one would make count - 1 zero in the
    // divisions below.
    if (count < 2) {
        return;
    }
    const Material* material = item.materials.empty() ? nullptr : item.materials.front().get();
    const Color tint = material != nullptr ? material->color() : Color::white();
    scratch.clear();
    for (size_t i = 0; i + 1 < count; ++i) {
        const Vector3 a = item.points[i], b = item.points[i + 1];
        // Each point's share of the way along the strip, by index and not by length. With five
        // points, the segment at i = 1 runs from 0.25 to 0.5.
        const float ta = static_cast<float>(i) / static_cast<float>(count - 1);
        const float tb = static_cast<float>(i + 1) / static_cast<float>(count - 1);
        // Across the strip, at right angles to it and to the line of sight.
        Vector3 side = Vector3::Cross(b - a, eye - a).normalized();
        // Half the width, as the strip reaches out to both sides. Widths from 0.2 to 0.6 give 0.15
        // at a quarter of the way and 0.2 at the middle. Neighbouring segments agree on width and
        // colour at their shared point.
        const float wa = 0.5f * (item.startWidth + (item.endWidth - item.startWidth) * ta);
        const float wb = 0.5f * (item.startWidth + (item.endWidth - item.startWidth) * tb);
        const Color ca = Color::Lerp(item.startColor, item.endColor, ta) * tint;
        const Color cb = Color::Lerp(item.startColor, item.endColor, tb) * tint;
        AddQuad(scratch, Vertex::At(a - side * wa, ca), Vertex::At(a + side * wa, ca),
                Vertex::At(b + side * wb, cb), Vertex::At(b - side * wb, cb));
    }
    const GLuint texture = material != nullptr ? textureCache.Get(material->mainTexture()) : 0;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    draw.DrawTriangles(scratch, texture, false);
    glDisable(GL_BLEND);
}

void SceneDrawer::DrawParticles(const Camera& camera, const RenderRecord& record) {
    // Particles lie parallel to the camera's picture plane, so one pair of axes serves them all.
    const Quaternion facing = camera.transform()->rotation();
    const Vector3 right = facing * Vector3::right();
    const Vector3 up = facing * Vector3::up();
    scratch.clear();
    for (const ParticleItem& item : record.particles) {
        if (!item.system || !camera.DrawsLayer(item.system->owner().layer())) {
            continue;
        }
        for (const Particle& p : item.system->particles()) {
            // Half the size each way from the centre: size 2 reaches 1 unit left, right, up and
            // down.
            const Vector3 r = right * (0.5f * p.size);
            const Vector3 u = up * (0.5f * p.size);
            Vertex a = Vertex::At(p.position - r - u, p.color), b = Vertex::At(p.position - r + u, p.color);
            Vertex c = Vertex::At(p.position + r + u, p.color), d = Vertex::At(p.position + r - u, p.color);
            AddQuad(scratch, a, b, c, d);
        }
    }
    // Left before any GL state is touched. Otherwise the particles of all visible systems go out
    // in one draw, blended and without writing depth, so they do not cut holes in one another.
    if (scratch.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    draw.DrawTriangles(scratch, 0, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace engine
