#pragma once

#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

// One entry of the weapon fan: a slot, its picture and where it sits.
struct FanSlideData {
    FPSWeaponEquipState type = FPSWeaponEquipState::Equip2MainSlot;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> selectedSprite;
    engine::Ref<engine::Sprite> notSelectSprite;
    engine::Ref<engine::Transform> trans;

    // Screen distance from the entry to `point`.
    float GetDistance(const engine::Vector2& point) const;
    void SetSelectAble(bool selected);

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FanSlideData::type>("type"),
                          engine::Field<&FanSlideData::image>("image"),
                          engine::Field<&FanSlideData::selectedSprite>("selectedSprite"),
                          engine::Field<&FanSlideData::notSelectSprite>("notSelectSprite"),
                          engine::Field<&FanSlideData::trans>("trans")};
    }
};

// A weapon fan a template may carry: a short tap asks for a reload; a press held longer than
// `longPressTime` opens the fan, the finger then picks the nearest entry, and the release
// switches to it. The owner sets the three callbacks (a missing one is skipped).
class FanSlidePad : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    static constexpr std::string_view typeName = "FanSlidePad";

    engine::Ref<engine::GameObject> fanSlide;
    engine::Ref<engine::Image> fanSldierPad; // its rectangle is the pad's area
    std::vector<FanSlideData> weaponList;
    float longPressTime = 0.2f; // seconds

    // set by the template's builder
    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FanSlidePad::fanSlide>("fanSlide"),
                          engine::Field<&FanSlidePad::fanSldierPad>("fanSldierPad"),
                          engine::Field<&FanSlidePad::weaponList>("weaponList"),
                          engine::Field<&FanSlidePad::longPressTime>("longPressTime")};
    }
    std::function<void()> onLongPress;
    std::function<void(FPSWeaponEquipState)> onSwitchWeapon;
    std::function<void()> onReloadWeapon;

    bool isDown = false;
    bool isLongPress = false;
    FPSWeaponEquipState currentType = FPSWeaponEquipState::Equip2MainSlot;

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    // The entry nearest `point` (the first of equals; none beyond 999 px) becomes current.
    void SelectNearest(const engine::Vector2& point);
    void Draw();

    float lastIsDownTime = 0.0f; // game time of the press
    engine::Ref<engine::RectTransform> _rectTrans;
    FPSWeaponEquipState prevType = FPSWeaponEquipState::Equip2MainSlot;
    bool m_Dragging = false;
};

} // namespace game
