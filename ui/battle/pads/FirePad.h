#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string_view>

namespace game {

// A fire knob a template may carry: it jumps under the finger on a press, follows the drag up
// to `movementRange` pixels each way (whole pixels) and goes home on release. It shows the
// finger only and writes no input.
class FirePad : public engine::Behaviour,
                public engine::IPointerDownHandler,
                public engine::IDragHandler,
                public engine::IPointerUpHandler {
public:
    static constexpr std::string_view typeName = "FirePad";

    engine::Ref<engine::Transform> fireCtrl;
    engine::Ref<engine::Transform> startTrans;
    int32_t movementRange = 50;

    // set by the template's builder
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FirePad::fireCtrl>("fireCtrl"),
                          engine::Field<&FirePad::startTrans>("startTrans"),
                          engine::Field<&FirePad::movementRange>("movementRange")};
    }

    // Home, unless automatic fire is on.
    void ResetData();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void GoHome();

    engine::Vector3 m_RootStartPos;
    engine::Vector3 m_CtrlStartPos;
    engine::Vector3 m_CachePos;
};

} // namespace game
