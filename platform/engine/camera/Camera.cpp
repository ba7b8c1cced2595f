/*
 * Keeps one shared list of enabled cameras, filters and sorts it afresh on each query, and maps
 * points between world, viewport and screen. The viewport is the hub of the mapping: the screen
 * functions only add or remove the pixel rect around it, so both directions must use the same
 * tangent, aspect and rect.
 */
#include "platform/engine/camera/Camera.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/system/Screen.h"

namespace engine {

namespace {

// The pointers do not own their cameras. Being a local static, the list is built on first use.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera::~Camera() {
    // A camera must leave the list before its memory goes; removing one that is already out does
    // nothing.
    OnDisable();
}

void Camera::OnEnable() {
    // A second entry would make allCameras return the camera twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) {
        Enabled().push_back(this);
    }
}

void Camera::OnDisable() {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> result;
    for (Camera* c : Enabled()) {
        if (Ref<Camera> ref = Ref<Camera>::From(c); ref && ref->isActiveAndEnabled()) {
            result.push_back(ref);
        }
    }
    // Stability keeps the enable order among equal depths, which main relies on to pick the first
    // match.
    std::stable_sort(result.begin(), result.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    return result;
}

Ref<Camera> Camera::main() {
    for (const Ref<Camera>& c : allCameras()) {
        if (c->renderType == CameraRenderType::Base && c->CompareTag("MainCamera")) {
            return c;
        }
    }
    return Ref<Camera>();
}

CameraRenderSettings Camera::renderSettings() const {
    // The values are matched by position, so they must follow the member order of
    // CameraRenderSettings.
    return {renderType, clearFlags, backgroundColor, cullingMask, renderPostProcessing, renderShadows};
}

void Camera::SetRenderSettings(const CameraRenderSettings& settings) {
    renderType = settings.renderType;
    clearFlags = settings.clearFlags;
    backgroundColor = settings.backgroundColor;
    cullingMask = settings.cullingMask;
    renderPostProcessing = settings.renderPostProcessing;
    renderShadows = settings.renderShadows;
}

bool Camera::DrawsLayer(int32_t layer) const {
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined. A mask of 5 draws layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(cullingMask) >> layer & 1u) != 0;
}

int Camera::pixelWidth() const {
    // At least one pixel, so the divisions by width and height stay defined for an empty rect.
    return std::max(1, static_cast<int>(Screen::width() * rect.width));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(Screen::height() * rect.height));
}

float Camera::aspect() const {
    return fixedAspect > 0.0f ? fixedAspect
                              : static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Transform& t = *transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (position - t.position());
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Keeps the divisions below away from zero while preserving which side of the camera the point
    // is on.
    if (std::fabs(local.z) < 1e-6f) {
        local.z = local.z < 0.0f ? -1e-6f : 1e-6f;
    }
    // With a 90 degree view and aspect 1, local (2, 0, 4) gives x = 0.5, so viewport x is 0.75.
    float x = local.x / (local.z * tanHalf * aspect());
    float y = local.y / (local.z * tanHalf);
    return {0.5f + 0.5f * x, 0.5f + 0.5f * y, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    Vector3 v = WorldToViewportPoint(position);
    return {Screen::width() * rect.x + v.x * pixelWidth(), Screen::height() * rect.y + v.y * pixelHeight(),
            v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    return {(point.x - Screen::width() * rect.x) / pixelWidth(),
            (point.y - Screen::height() * rect.y) / pixelHeight(), point.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Undoes WorldToViewportPoint: viewport x 0.75 at depth 4 gives (1.5 - 1) * 4 = 2 in that
    // example.
    Vector3 local((point.x * 2.0f - 1.0f) * point.z * tanHalf * aspect(),
                  (point.y * 2.0f - 1.0f) * point.z * tanHalf, point.z);
    const Transform& t = *transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(const Vector3& point) const {
    Vector3 nearPoint = ViewportToWorldPoint({point.x, point.y, nearClipPlane});
    // A second point one metre deeper at the same viewport position gives the direction.
    Vector3 farPoint = ViewportToWorldPoint({point.x, point.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& point) const {
    return ViewportPointToRay(ScreenToViewportPoint(point));
}

} // namespace engine
