#pragma once

#include "data/enums/LevelType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// Stand-in for the menu's weapon panel until the weapon screen lands: it keeps what the menu
// hands it (the mode and level about to start) and its back button closes it through `onClose`.
class WeaponUIStandIn : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "WeaponUIStandIn";

    engine::Ref<engine::Button> backBtn; // authored

    std::function<void()> onClose;
    LevelType mode = LevelType::None;
    int32_t level = 0;
    int32_t resetCount = 0;        // ResetData calls (advertisement trials ended)
    int32_t weaponDataUpdates = 0; // UpdateWeaponData calls

    void ResetData() { ++resetCount; }
    void ResetState(LevelType modeType, int32_t selectLevel) {
        mode = modeType;
        level = selectLevel;
    }
    void UpdateWeaponData() { ++weaponDataUpdates; }

    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() { return std::tuple{engine::Field<&WeaponUIStandIn::backBtn>("backBtn")}; }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId backListener = 0;
    bool listening = false;
};

} // namespace game
