#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/RectTransform.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a widget tree that is drawn and tapped as one layer. A root canvas in a screen
// space mode drives its own RectTransform: it covers the screen (Screen::width() x height()
// divided by scaleFactor, scaled back up by scaleFactor), so in the overlay mode a widget's world
// position is its screen position in pixels. On a camera (ScreenSpaceCamera with worldCamera) the
// canvas stands planeDistance in front of the camera, filling its view; without a camera it acts
// as an overlay. A world-space canvas keeps the pose it is given and is seen through worldCamera
// (or Camera::main()).
//
// Order: root canvases and nested canvases with overrideSorting each form a layer ordered by
// sortingOrder (overlay layers above camera and world ones); a nested canvas without it belongs
// to its parent's layer. Within a layer widgets are drawn in hierarchy order. Taps go to the
// topmost widget, so this order decides both.
class Canvas : public Behaviour {
public:
    // settings
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int32_t sortingOrder = 0;
    // A nested canvas with its own sortingOrder instead of its parent's.
    bool overrideSorting = false;

    // Screen pixels per canvas unit (set by a CanvasScaler when there is one).
    float scaleFactor() const { return scale; }
    void SetScaleFactor(float value);

    // place in the tree
    bool isRootCanvas() const;
    Ref<Canvas> rootCanvas() const;
    // The canvas whose sortingOrder this one draws with: itself when root or overriding.
    Ref<Canvas> sortingCanvas() const;
    // sortingOrder of sortingCanvas().
    int32_t renderOrder() const;
    Ref<RectTransform> rectTransform() const;

    // The camera that maps this canvas to the screen; null for the overlay mode (or no camera).
    Ref<Camera> eventCamera() const;
    // A world point of this canvas's tree on the screen, in pixels.
    Vector2 WorldToScreen(const Vector3& world) const;
    // The same through a given eventCamera() (null: the overlay's pixels).
    static Vector2 WorldToScreen(const Vector3& world, const Camera* camera);

    // Brings this root canvas's rectangle in line with the screen, its scaler and camera.
    void UpdateLayout();
    // Every enabled canvas on an active object, in the order they were enabled.
    static std::vector<Ref<Canvas>> allCanvases();
    // The same, into a list the caller keeps (cleared first).
    static void allCanvases(std::vector<Ref<Canvas>>& into);
    // Updates the scaler and layout of every root canvas (the input step does this each frame).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{
            Field<&Canvas::renderMode>("renderMode"), Field<&Canvas::worldCamera>("worldCamera"),
            Field<&Canvas::planeDistance>("planeDistance"), Field<&Canvas::sortingOrder>("sortingOrder"),
            Field<&Canvas::overrideSorting>("overrideSorting")};
    }
    // A copy looks through the copy of a camera in its own tree (a camera outside it is kept).
    void RemapReferences(const CloneMap& map) override { RemapLinks(*this, map); }

private:
    float scale = 1.0f;
};

} // namespace engine
