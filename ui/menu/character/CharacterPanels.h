#pragma once

#include "data/enums/CharacterModeType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

class WeaponSlot;

// The character screen's buy panel: the price of the selected locked model and the button that
// buys it. Shown and hidden by the screen ("MAIN_CharacterUnlockUIShow"); a pooled panel that
// keeps listening from its creation to its destruction and goes back to its pool when the
// screen closes ("MAIN_CharacterUIClose").
class CharacterUnlockUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "CharacterUnlockUI";
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> goldCost;
    engine::Ref<engine::GameObject> root; // what SetGoActive shows; the panel stays open
    int32_t costNum = 0;
    // The model the price is for.
    CharacterModeType modelType = CharacterModeType::None;

    static constexpr auto Fields() {
        using T = CharacterUnlockUI;
        return std::tuple{engine::Field<&T::mainCanvas>("mainCanvas"),
                          engine::Field<&T::buyButton>("buyButton"), engine::Field<&T::goldCost>("goldCost"),
                          engine::Field<&T::root>("root")};
    }

    void InitUI(int32_t cost);
    void SetGoActive(bool state, int32_t cost, CharacterModeType model);
    bool IsShown() const { return root && root->activeSelf(); }
    // Short of gold: the offer of gold for an advertisement. Otherwise the spend, the unlock and
    // the wear are written together, then "MAIN_CharacterBuy" and "MAIN_CharacterUnlockSuccess".
    // A model unlocked by advertisements plays one instead; each watched one is counted and
    // saved, and the one that reaches the cost unlocks it as a purchase does.
    void OnClickBuy();
    void OnGetGoldEnd(bool success);
    void OnCloseCommon();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void ShowCost(int32_t cost);
    void WatchAdForModel();
    void OnModelAdWatched(CharacterModeType model);
};

// The character screen's weapon panel: one slot button per slot; the selected one is the weapon
// the stage character holds. Shown on the owned-weapons page ("MAIN_CharacterWeaponUIShow");
// listens from its creation to its destruction.
class CharacterWeaponUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "CharacterWeaponUI";
    engine::Ref<engine::Canvas> mainCanvas;
    std::vector<engine::Ref<WeaponSlot>> weaponSlots; // in child order, gathered at wake

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&CharacterWeaponUI::mainCanvas>("mainCanvas")};
    }

    void InitUI();
    // The first slot selected, then every icon drawn.
    void SetEquipmentShow();
    // Selects the slots of `state` and redraws every icon.
    void UpdateSingle(FPSWeaponEquipState state);
    void SetGoActive(bool state);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
