#pragma once

#include "data/enums/FPSWeaponEquipState.h"
#include "data/enums/LevelType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Signal.h"
#include "platform/engine/ui/Text.h"
#include "services/analytics/LogAdType.h"
#include "ui/menu/weapons/WeaponLists.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

class ProtertyItemUI;
class WeaponLevelInfo;
class WeaponModelController;
class WeaponScrollView;
class WeaponTabItemUI;

// The weapon screen: a tab per equipment slot, the slot's weapons in a grid, and the selected
// one's name, attribute bars, upgrade level and buttons (unlock with gold, routes to the screens
// that grant it, a one-battle trial, equip, upgrade), with its model on the model stage. Every
// purchase goes through the list entry's actions, which save it with what it buys.
class WeaponUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "WeaponUI";
    // authored
    engine::Ref<WeaponScrollView> weaponScroll;
    engine::Ref<engine::Button> mainSlotBtn, secSlotBtn, handgunBtn, meleeBtn, specialBtn, propBtn;
    engine::Ref<WeaponTabItemUI> mainTab, secTab, handgunTab, meleeTab, zombieTab, propTab;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> equipBtn;
    engine::Ref<engine::GameObject> equipedBtn; // the equipped marker
    engine::Ref<engine::Button> adTryBtn;
    engine::Ref<engine::Button> adPropBtn; // the selected prop for an advertisement
    engine::Ref<engine::Button> goldUnlockWeapon;
    engine::Ref<engine::Text> goldUnlockTxt;
    engine::Ref<engine::Button> UpgradeWeaponBtn;
    engine::Ref<engine::Text> upgradeGold;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::GameObject> propertyRoot;
    engine::Ref<ProtertyItemUI> damageCell;
    engine::Ref<ProtertyItemUI> ammoCell;
    engine::Ref<ProtertyItemUI> weightCell;
    engine::Ref<ProtertyItemUI> fireRateCell;
    engine::Ref<engine::Text> propDes;
    engine::Ref<WeaponLevelInfo> weaponLevelInfo;

    static constexpr auto Fields() {
        using T = WeaponUI;
        return std::tuple{engine::Field<&T::weaponScroll>("weaponScroll"),
                          engine::Field<&T::mainSlotBtn>("mainSlotBtn"),
                          engine::Field<&T::secSlotBtn>("secSlotBtn"),
                          engine::Field<&T::handgunBtn>("handgunBtn"),
                          engine::Field<&T::meleeBtn>("meleeBtn"),
                          engine::Field<&T::specialBtn>("specialBtn"),
                          engine::Field<&T::propBtn>("propBtn"),
                          engine::Field<&T::mainTab>("mainTab"),
                          engine::Field<&T::secTab>("secTab"),
                          engine::Field<&T::handgunTab>("handgunTab"),
                          engine::Field<&T::meleeTab>("meleeTab"),
                          engine::Field<&T::zombieTab>("zombieTab"),
                          engine::Field<&T::propTab>("propTab"),
                          engine::Field<&T::backBtn>("backBtn"),
                          engine::Field<&T::equipBtn>("equipBtn"),
                          engine::Field<&T::equipedBtn>("equipedBtn"),
                          engine::Field<&T::adTryBtn>("adTryBtn"),
                          engine::Field<&T::adPropBtn>("adPropBtn"),
                          engine::Field<&T::goldUnlockWeapon>("goldUnlockWeapon"),
                          engine::Field<&T::goldUnlockTxt>("goldUnlockTxt"),
                          engine::Field<&T::UpgradeWeaponBtn>("UpgradeWeaponBtn"),
                          engine::Field<&T::upgradeGold>("upgradeGold"),
                          engine::Field<&T::title>("title"),
                          engine::Field<&T::itemName>("itemName"),
                          engine::Field<&T::propertyRoot>("propertyRoot"),
                          engine::Field<&T::damageCell>("damageCell"),
                          engine::Field<&T::ammoCell>("ammoCell"),
                          engine::Field<&T::weightCell>("weightCell"),
                          engine::Field<&T::fireRateCell>("fireRateCell"),
                          engine::Field<&T::propDes>("propDes"),
                          engine::Field<&T::weaponLevelInfo>("weaponLevelInfo")};
    }

    // Called once when the screen closes (back button), then dropped.
    std::function<void()> onClose;

    // Opens on the slot and entry the mode starts with (main gun, sniper, melee or zombie arm).
    void ResetState(LevelType mode, int32_t level);
    // Every trial ends: the menu calls this after each battle.
    void ResetData();
    // Draws the selection again after another screen changed what the player owns.
    void UpdateWeaponData();

    void SelectSlot(FPSWeaponEquipState slot, int32_t index);
    void OnSlotTab(FPSWeaponEquipState slot);
    void OnCellClick(int32_t index);
    void OnEquip();
    void OnGoldUnlockWepaon();
    void OnClickUpgradeBtn();
    void OnAdTryWeapon();
    void OnAdGetProp();
    void CloseCommon();

    FPSWeaponEquipState currentSlotState = FPSWeaponEquipState::UnEquip;
    WeaponScrollItemData* currentData = nullptr;
    WeaponLists& Lists();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    struct Tab {
        FPSWeaponEquipState slot;
        engine::Ref<engine::Button> WeaponUI::*button;
        engine::Ref<WeaponTabItemUI> WeaponUI::*look;
    };
    static const std::array<Tab, 6>& TabsInOrder();
    void Wire(bool on);
    void UpdateWeaponUI();
    void UpdatePurchaseUI();
    void UpdateWeaponStateUI();
    void UpdateWeaponProerpyUI(bool refresh);
    void UpdateWeaponLevelUI();
    void ShowGrid();
    void OfferGold();
    void AskRewardAd(LogAdType reason);
    void AdTryWeaponEnd(bool success);
    WeaponModelController* Stage() const;

    WeaponLists lists;
    std::array<engine::ListenerId, 6> tabListeners{};
    bool built = false;
    LevelType currentSelectMode = LevelType::Mission;
    int32_t currentSelectLevel = 0;
};

} // namespace game
