#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"

namespace engine {

enum class CameraRenderType : int32_t { Base = 0, Overlay = 1 };
// What a camera clears before it draws: colour and depth (SolidColor; Skybox clears to the
// background colour too, there is no sky), depth alone, or nothing.
enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// The rendering pipeline's settings of one camera, as a whole (kept and given back by the boot).
struct CameraRenderSettings {
    CameraRenderType renderType = CameraRenderType::Base;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int32_t cullingMask = -1; // one bit per layer: all layers
    bool renderPostProcessing = false;
    bool renderShadows = true;
    bool operator==(const CameraRenderSettings&) const = default;
};

// A perspective view from its object's transform (looking along +Z, Y up). Points map to the
// viewport (0..1 from the bottom left of its `rect`, z = metres in front of the camera) and to
// screen pixels (engine::Screen, bottom left origin). A base camera draws its `cameraStack` of
// overlay cameras after itself, in list order; an overlay camera keeps the colour below it and
// clears depth unless its clearFlags say Nothing. It draws the objects whose layer is in its
// cullingMask. With renderPostProcessing the window front end grades what the camera drew.
// Headless nothing is drawn; the maths is exact.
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

    // pipeline settings
    CameraRenderType renderType = CameraRenderType::Base;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = CameraRenderSettings().backgroundColor;
    int32_t cullingMask = -1;
    bool renderPostProcessing = false;
    bool renderShadows = true;
    CameraRenderSettings renderSettings() const;
    void SetRenderSettings(const CameraRenderSettings& settings);
    // Whether objects on `layer` (0-31) are drawn by this camera.
    bool DrawsLayer(int32_t layer) const;

    // stack: overlay cameras drawn after this base camera, in order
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
