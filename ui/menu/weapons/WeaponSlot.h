#pragma once

#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

#include <string_view>

namespace game {

// One slot button of the character screen's weapon panel: the icon of the weapon equipped in its
// slot, a selected look, and a press that asks the panel to show the character holding it
// ("MAIN_CharacterChangeWeaponEquip" with the slot).
class WeaponSlot : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "WeaponSlot";
    FPSWeaponEquipState state = FPSWeaponEquipState::UnEquip;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Button> changeWeaponButton;
    engine::Color selectColor{1.0f, 0.78f, 0.2f, 1.0f};
    engine::Color normalColor{0.18f, 0.2f, 0.25f, 1.0f};

    static constexpr auto Fields() {
        using T = WeaponSlot;
        return std::tuple{engine::Field<&T::state>("state"),
                          engine::Field<&T::icon>("icon"),
                          engine::Field<&T::bg>("bg"),
                          engine::Field<&T::changeWeaponButton>("changeWeaponButton"),
                          engine::Field<&T::selectColor>("selectColor"),
                          engine::Field<&T::normalColor>("normalColor")};
    }

    // The icon of the gun (slots 1 to 3) or melee weapon (slot 4) equipped in the slot; none for
    // other slots.
    void Init();
    // A selected slot puts the stage character's weapon to the slot's weapon.
    void SetSelect(bool isSelect);
    bool IsSelected() const { return selected; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OnChange();
    bool selected = false;
};

} // namespace game
