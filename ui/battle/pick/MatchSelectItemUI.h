#pragma once

#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"

#include <functional>
#include <string_view>

namespace game {

// One slot tab of the arena weapon pick. Its button switches to its slot unless it is the
// selected tab already.
class MatchSelectItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MatchSelectItemUI";

    // authored
    FPSWeaponEquipState currentState = FPSWeaponEquipState::UnEquip;
    engine::Ref<engine::Button> tabBtn;
    engine::Ref<engine::GameObject> select; // the selected look

    bool currentIsSelect = false;
    std::function<void(engine::Ref<MatchSelectItemUI>)> onSwitch;

    void UpdateItem(bool isSelect);
    void OnTab();

    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = MatchSelectItemUI;
        using engine::Field;
        return std::tuple{Field<&S::currentState>("currentState"), Field<&S::tabBtn>("tabBtn"),
                          Field<&S::select>("select")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
