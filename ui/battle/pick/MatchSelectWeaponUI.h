#pragma once

#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "ui/battle/pick/MatchSelectItemUI.h"
#include "ui/battle/pick/MatchWeaponSelectData.h"
#include "ui/battle/pick/WeaponFreeUseScrollView.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace game {

// The arena weapon pick before each life: one tab per slot the mode allows, a grid of the arena
// weapons of the shown slot, a time bar. The player cannot be hurt while it is open. Confirming
// (the button, or by itself after 15 s of game time) arms the player with the match's weapons and
// starts his spawn protection; the opener's hide closes it without either. Pooled; held by the
// screen opener.
class MatchSelectWeaponUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MatchSelectWeaponUI";
    static constexpr float ConfirmSeconds = 15.0f;

    // the tabs among its children, in the order main, sniper, shotgun, melee
    std::vector<engine::Ref<MatchSelectItemUI>> tabItems;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::GameObject> listRoot;
    engine::Ref<WeaponFreeUseScrollView> weaponFreeUseScrollView;

    std::map<FPSWeaponEquipState, MatchWeaponSelectData> selectWeaponList;
    FPSWeaponEquipState currentState = FPSWeaponEquipState::UnEquip;
    engine::Ref<MatchSelectItemUI> currentSelectTab;
    FPSWeaponEquipState defaultState = FPSWeaponEquipState::UnEquip;
    bool isActive = false;

    void InitSelectUI();
    // Closes without confirming.
    void ReleaseSelectUI() { CommonClose(false); }
    void OnConfirmWeapon() { CommonClose(true); }
    void OnSwitchTab(engine::Ref<MatchSelectItemUI> tabItem);
    void OnSelectChange(int32_t index);
    void SelectCell(int32_t index);
    void ResetSelect(std::vector<MatchWeaponScrollItemData> items);
    // Logs the match's weapons, arms the player with them and starts his spawn protection.
    static void ConfirmLoadout();
    // Game seconds left before it confirms by itself.
    float RemainingSeconds() const { return remaining; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = MatchSelectWeaponUI;
        using engine::Field;
        return std::tuple{Field<&S::progressSlider>("progressSlider"), Field<&S::confirmBtn>("confirmBtn"),
                          Field<&S::listRoot>("listRoot"),
                          Field<&S::weaponFreeUseScrollView>("weaponFreeUseScrollView")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void BuildTabs();
    void AddGuns(bool meleeShown);
    void UpdateAll(FPSWeaponEquipState slot);
    void CommonClose(bool confirm);

    float remaining = 0.0f;
};

} // namespace game
