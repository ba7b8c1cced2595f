#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"

namespace engine {

enum class CameraRenderType : int32_t { Base = 0, Overlay = 1 };

// A perspective view from its object's transform (looking along +Z, Y up). Points map to the
// viewport (0..1 from the bottom left of its `rect`, z = metres in front of the camera) and to
// screen pixels (engine::Screen, bottom left origin). A base camera draws its `cameraStack` of
// overlay cameras after itself, in list order. Headless nothing is drawn; the maths is exact.
class Camera : public Behaviour {
public:
    // The enabled base camera tagged "MainCamera" on an active object with the lowest depth (the
    // first one enabled among equals); none when there is no such camera.
    static Ref<Camera> main();
    // Every enabled camera on an active object, by depth then by enable order.
    static std::vector<Ref<Camera>> allCameras();

    // lens
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f}; // normalised viewport on the screen
    // Width over height: the pixel rect's unless set.
    float aspect() const;
    void SetAspect(float value) { fixedAspect = value; }
    void ResetAspect() { fixedAspect = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;

    // stack
    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> cameraStack;

    // mapping
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    // `point.z` is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    // From the near plane through the point (z ignored).
    Ray ViewportPointToRay(const Vector3& point) const;
    Ray ScreenPointToRay(const Vector3& point) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    float fixedAspect = 0.0f;
};

} // namespace engine
