#pragma once

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace game {

// The pooled confirmation before trying a prop or a weapon for an advertisement: it shows what
// is offered and only reports whether the advertisement button was pressed (the caller runs the
// advertisement). On close it gives itself back to the pool, then answers. The banner is hidden
// and stays hidden.
class ADConfirmUI : public engine::Behaviour {
public:
    static constexpr int32_t PropDescWord = 1285;
    static constexpr int32_t GunDescWord = 1286;
    static constexpr int32_t MeleeDescWord = 1287;
    static constexpr int32_t OtherDescWord = 1160;
    static constexpr int32_t OtherNameWord = 1304;

    // authored
    engine::Ref<engine::Sprite> commonImg;
    engine::Ref<engine::Text> propName;
    engine::Ref<engine::Text> propDesc;
    engine::Ref<engine::Text> propTxt;
    engine::Ref<engine::Image> propIcon;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> propAdBtn;
    engine::Ref<engine::Button> closeBtn;

    static constexpr auto Fields() {
        using T = ADConfirmUI;
        return std::tuple{engine::Field<&T::commonImg>("commonImg"), engine::Field<&T::propName>("propName"),
                          engine::Field<&T::propDesc>("propDesc"),   engine::Field<&T::propTxt>("propTxt"),
                          engine::Field<&T::propIcon>("propIcon"),   engine::Field<&T::backBtn>("backBtn"),
                          engine::Field<&T::propAdBtn>("propAdBtn"), engine::Field<&T::closeBtn>("closeBtn")};
    }

    // `type` is an FPSPropType value (None: a gun, a melee weapon or neither); `closeCallBack`
    // (true) when the advertisement button was pressed.
    void InitUI(int32_t type, FPSShooterWeaponType gun, FPSMeleeWeaponType melee,
                std::function<void(bool)> closeCallBack);

    bool isOpen() const { return open; }
    int32_t offeredCount() const { return count; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnAdClick();
    void OnCloseClick();
    void Close();
    void Wire(bool on);

    std::function<void(bool)> onClose;
    bool adState = false;
    int32_t count = 0;
    bool open = false;
};

} // namespace game
