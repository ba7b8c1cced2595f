#pragma once

#include "core/framework/utils/ExecutionOrder.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

#include <cstdint>
#include <string_view>

namespace game {

// The look pad of the touch overlay, with the right fire button inside it: while a finger is
// down on the pad, each frame's finger movement becomes the look drag of the input record
// (scaled by the look speeds and the screen density), and a press inside the fire area holds
// fire. Fire belongs to the finger that pressed inside the fire area: other fingers on the pad
// look around without touching it, and it lets go when that finger lifts; a finger still down on
// the fire button when the pad is spawned or switched on again holds fire as well. Lives in the
// overlay's template; positions are screen pixels.
class TouchPad : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    static constexpr std::string_view typeName = "TouchPad";
    static constexpr float DefaultDpi = 160.0f; // when the device reports none
    // Writes the look drag before anything reads it in the frame.
    static constexpr int32_t executionOrder = ExecutionOrder::Input;

    engine::Ref<engine::Image> fireRect;
    engine::Ref<engine::Image> fireIcon;
    engine::Rect checkRect; // the fire area, screen pixels (the fire button at the canvas's scale)
    bool isDragging = false;
    engine::Ref<engine::Transform> fireCtrl;
    engine::Ref<engine::Transform> startTrans;
    int32_t TouchPadRange = 55;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using S = TouchPad;
        return std::tuple{engine::Field<&S::fireRect>("fireRect"), engine::Field<&S::fireIcon>("fireIcon"),
                          engine::Field<&S::fireCtrl>("fireCtrl"),
                          engine::Field<&S::startTrans>("startTrans"),
                          engine::Field<&S::TouchPadRange>("TouchPadRange")};
    }

    void ResetData();
    // Unless automatic fire is on, the fire knob goes home.
    void ResetFireButtonData();
    // Automatic fire follows the weapon and the saved switch; the fire button shows only without it.
    void UpdateUI(bool canAutoFire, bool savedAutoFire);

    // The look drag for a finger movement of `delta` pixels at `dpi` (0: DefaultDpi).
    static engine::Vector2 LookOutput(const engine::Vector2& delta, float dpi);

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void FollowHeldFireFinger();
    // The fire finger is gone: fire lets go and the knob goes home.
    void ReleaseFire();

    engine::Ref<engine::RectTransform> _rectTrans;
    engine::Vector3 m_RootStartPos;
    engine::Vector3 m_CtrlStartPos;
    engine::Vector3 m_CacheNewPos;
    bool pressedInFireArea = false;
    static constexpr int32_t NoFinger = -1;
    int32_t firePointer = NoFinger; // the finger holding fire
    int32_t fingersDown = 0;        // fingers down on the pad
};

} // namespace game
