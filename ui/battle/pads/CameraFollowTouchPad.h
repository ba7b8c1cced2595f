#pragma once

#include "core/framework/utils/ExecutionOrder.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

#include <string_view>

namespace game {

// The spectator's drag pad, shown while the dead player watches: while a finger is down on it,
// each frame's raw finger movement turns and zooms the spectator camera (its two static axes,
// x and -y of the movement, in pixels), and its button asks to watch the next team-mate.
class CameraFollowTouchPad : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    static constexpr std::string_view typeName = "CameraFollowTouchPad";
    static constexpr std::string_view SwitchNextEvent = "INPUT_WatcherSwitchNext";
    static constexpr int32_t executionOrder =
        ExecutionOrder::Input; // the axes are written before the camera reads them

    engine::Ref<engine::Button> switchNextBtn;
    bool isDragging = false;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&CameraFollowTouchPad::switchNextBtn>("switchNextBtn")};
    }

    void ResetData();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void SwitchNext();

    engine::Ref<engine::RectTransform> _rectTrans;
};

} // namespace game
