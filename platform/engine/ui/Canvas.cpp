/*
 * Fits screen-space root canvases to the screen and answers which canvas or camera governs a given
 * one. Enabling a canvas registers it in a shared list and lays it out; ForceUpdateCanvases walks
 * that list to repeat the layout, so screen, scaler and camera changes are picked up. The sorting
 * and camera queries are worked out from the parent chain at each call, with nothing cached.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/WidgetSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Raw pointers that OnEnable adds and OnDisable removes. The vector is never freed, so a canvas
// disabled during static destruction can still erase itself.
std::vector<Canvas*>& Live() {
    static std::vector<Canvas*>* live = new std::vector<Canvas*>();
    return *live;
}

// Exactly the same (the math types' == allow a small difference, which would swallow a real move).
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Writes only what differs: each write marks the whole widget tree below as moved.
void Place(Transform& own, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    if (!Same(own.rotation(), rotation)) {
        own.SetRotation(rotation);
    }
    if (!Same(own.localScale(), scale)) {
        own.SetLocalScale(scale);
    }
    if (!Same(own.position(), position)) {
        own.SetPosition(position);
    }
}

} // namespace

void Canvas::SetScaleFactor(float value) {
    // Written as !(value > 0) so that NaN is refused too; the layout divides by this scale. On a
    // root screen-space canvas an enabled CanvasScaler overwrites the accepted value at the next
    // layout.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Canvas '" + name() + "': scale factor " + std::to_string(value) +
                   " is not a positive number; kept " + std::to_string(scale));
        return;
    }
    scale = value;
    if (isActiveAndEnabled()) {
        UpdateLayout();
    }
}

bool Canvas::isRootCanvas() const {
    Ref<Transform> parent = transform()->parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Ref<Canvas> Canvas::rootCanvas() const {
    Ref<Canvas> root = Ref<Canvas>::From(const_cast<Canvas*>(this));
    // Climbs to the top without stopping, so the last enabled canvas found, the highest, wins.
    for (Ref<Transform> at = transform()->parent(); at; at = at->parent()) {
        if (Ref<Canvas> above = at->GetComponent<Canvas>(); above && above->enabled()) {
            root = above;
        }
    }
    return root;
}

Ref<Canvas> Canvas::sortingCanvas() const {
    Ref<Canvas> self = Ref<Canvas>::From(const_cast<Canvas*>(this));
    if (overrideSorting) {
        return self;
    }
    // Unlike rootCanvas, stops at the nearest enabled canvas that overrides sorting or is a root.
    // With none found the canvas sorts by its own order.
    for (Ref<Transform> at = transform()->parent(); at; at = at->parent()) {
        Ref<Canvas> above = at->GetComponent<Canvas>();
        if (above && above->enabled() && (above->overrideSorting || above->isRootCanvas())) {
            return above;
        }
    }
    return self;
}

int32_t Canvas::renderOrder() const {
    return sortingCanvas()->sortingOrder;
}

Ref<RectTransform> Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Ref<Camera> Canvas::eventCamera() const {
    // The root's mode and camera decide; those set on a nested canvas are ignored.
    Ref<Canvas> root = rootCanvas();
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera;
    case RenderMode::WorldSpace:
        return root->worldCamera ? root->worldCamera : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    return WorldToScreen(world, eventCamera().get());
}

Vector2 Canvas::WorldToScreen(const Vector3& world, const Camera* camera) {
    // Without a camera x and y already are pixels, so only z is dropped.
    return camera != nullptr ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) {
        return;
    }
    Ref<RectTransform> area = rectTransform();
    if (!area) {
        return;
    }
    // The scaler is read before the size is computed, since the size depends on its factor. A
    // zero, negative or non-finite factor leaves the previous scale in force.
    if (Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        float factor = scaler->CurrentScaleFactor();
        if (factor > 0.0f && std::isfinite(factor)) {
            scale = factor;
        }
    }
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    Vector2 size(width / scale, height / scale);
    // With both anchors on one point nothing stretches, so sizeDelta is the whole size. The middle
    // pivot is why the canvas is placed by its centre below.
    area->SetAnchors(Vector2::zero(), Vector2::zero());
    area->SetPivot(Vector2(0.5f, 0.5f));
    area->SetSizeDelta(size);
    Transform& own = owner().transformRef();
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        const Transform& view = worldCamera->owner().transformRef();
        // Height of the camera's view at planeDistance: a distance of 100 and a 60 degree field of
        // view give about 115.5 world units.
        float worldHeight = 2.0f * planeDistance * std::tan(worldCamera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        // World units per canvas unit, so size.y units fill the view: 115.5 over 540 is about
        // 0.214.
        float unit = height > 0.0f ? worldHeight / size.y : 1.0f;
        Place(own, view.position() + view.forward() * planeDistance, view.rotation(),
              Vector3(unit, unit, unit));
        return;
    }
    // Also reached in camera mode without a camera. On a 1920 x 1080 screen at scale 2 the size is
    // 960 x 540 and the centre (960, 540), so the left edge falls at 960 - 480 * 2 = 0.
    Place(own, Vector3(width * 0.5f, height * 0.5f, 0.0f), Quaternion::identity(),
          Vector3(scale, scale, scale));
}

std::vector<Ref<Canvas>> Canvas::allCanvases() {
    std::vector<Ref<Canvas>> found;
    allCanvases(found);
    return found;
}

void Canvas::allCanvases(std::vector<Ref<Canvas>>& into) {
    into.clear();
    for (Canvas* canvas : Live()) {
        into.push_back(Ref<Canvas>::From(canvas));
    }
}

void Canvas::ForceUpdateCanvases() {
    // Copied first (a layout change may add or remove canvases) into a reused list: this runs
    // every frame.
    auto lease = ScratchLists<Ref<Canvas>>::Shared().Take();
    std::vector<Ref<Canvas>>& canvases = *lease;
    for (Canvas* canvas : Live()) {
        canvases.push_back(Ref<Canvas>::From(canvas));
    }
    for (const Ref<Canvas>& canvas : canvases) {
        // Checked per entry because an earlier layout in this loop may have disabled or removed
        // this canvas.
        if (canvas && canvas->isActiveAndEnabled()) {
            canvas->UpdateLayout();
        }
    }
}

void Canvas::Awake() {
    if (!rectTransform()) {
        owner().AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() {
    Live().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    std::erase(Live(), this);
}

} // namespace engine
