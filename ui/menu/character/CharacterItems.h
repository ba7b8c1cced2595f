#pragma once

#include "data/enums/CharacterModeType.h"
#include "data/enums/CharacterType.h"
#include "data/enums/FactionType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/lists/ScrollListCell.h"
#include "ui/lists/ScrollListContext.h"
#include "ui/lists/ScrollListView.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

class WeaponScrollItemData;

// One model of the character grid: a `CharacterFaction` row joined with its character's price.
struct CharacterItemData {
    CharacterType characterType{};
    FactionType factionType{};
    CharacterModeType characterModeType = CharacterModeType::None;
    bool isSelect = false;
    int32_t cost = 0; // the character's UnlockCost
};

// What the character screen's grids share with their cells: the selection and the two taps.
struct CharacterItemContext : ScrollListContext {
    std::function<void(int32_t index)> OnCellClick;
    std::function<void(int32_t index)> OnOnEquipClick;
};
struct OwnedWeaponItemContext : CharacterItemContext {};

// A cell of the character grid: icon, name, lock, side badge, the selected and equipped marks,
// and an equip button while the model is unlocked and its side wears another.
class CharacterItem : public ScrollGridCell<CharacterItemData, CharacterItemContext> {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> characterName;
    engine::Ref<engine::GameObject> selectGo;
    engine::Ref<engine::GameObject> lockGo;
    engine::Ref<engine::GameObject> equipedObj;
    engine::Ref<engine::GameObject> vbBadgeGo;
    engine::Ref<engine::GameObject> tBadgeGo;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Button> equipButton;
    bool isEquip = false;

    static constexpr auto Fields() {
        using T = CharacterItem;
        return std::tuple{engine::Field<&T::icon>("icon"),
                          engine::Field<&T::characterName>("characterName"),
                          engine::Field<&T::selectGo>("selectGo"),
                          engine::Field<&T::lockGo>("lockGo"),
                          engine::Field<&T::equipedObj>("equipedObj"),
                          engine::Field<&T::vbBadgeGo>("vbBadgeGo"),
                          engine::Field<&T::tBadgeGo>("tBadgeGo"),
                          engine::Field<&T::selectButton>("selectButton"),
                          engine::Field<&T::equipButton>("equipButton")};
    }

    void Initialize() override;
    void UpdateContent(const CharacterItemData& item) override;
    void UpdatePosition(float position, engine::Vector2 local) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OnSelect();
    void OnEquip();
};

// A cell of the owned-weapon grid: the weapon's icon and name, its equipped mark, and an equip
// button while another weapon holds its slot.
class OwnedWeaponItem : public ScrollGridCell<WeaponScrollItemData*, OwnedWeaponItemContext> {
public:
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> itemButton;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::GameObject> equipedGo;
    bool isEquip = false;

    static constexpr auto Fields() {
        using T = OwnedWeaponItem;
        return std::tuple{
            engine::Field<&T::equipButton>("equipButton"), engine::Field<&T::itemButton>("itemButton"),
            engine::Field<&T::weaponIcon>("weaponIcon"), engine::Field<&T::weaponName>("weaponName"),
            engine::Field<&T::equipedGo>("equipedGo")};
    }

    void Initialize() override;
    void UpdateContent(WeaponScrollItemData* const& item) override;
    void UpdatePosition(float position, engine::Vector2 local) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OnItem();
    void OnEquip();
};

class CharacterScrollView : public ScrollListView<CharacterItemData, CharacterItemContext, CharacterItem> {
public:
    static constexpr std::string_view typeName = "CharacterScrollView";
    void OnCellClicked(std::function<void(int32_t)> callback) { Context().OnCellClick = std::move(callback); }
    void OnEquipClicked(std::function<void(int32_t)> callback) {
        Context().OnOnEquipClick = std::move(callback);
    }
    // Selects `index` when it is an entry; anything else changes nothing.
    void SelectCell(int32_t index);
};

class OwnedWeaponScrollView
    : public ScrollListView<WeaponScrollItemData*, OwnedWeaponItemContext, OwnedWeaponItem> {
public:
    static constexpr std::string_view typeName = "OwnedWeaponScrollView";
    void OnCellClicked(std::function<void(int32_t)> callback) { Context().OnCellClick = std::move(callback); }
    void OnEquipClicked(std::function<void(int32_t)> callback) {
        Context().OnOnEquipClick = std::move(callback);
    }
};

// The look of a character-screen tab: the selected image on the chosen tab only, the label in
// the selected or plain colour.
class CharacterTabItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "CharacterTabItem";
    engine::Ref<engine::Image> selectImg;
    engine::Ref<engine::Image> normalImg;
    engine::Ref<engine::Text> des;
    engine::Color selectColor{1.0f, 0.78f, 0.2f, 1.0f};
    engine::Color unselectColor{0.92f, 0.93f, 0.95f, 1.0f};

    static constexpr auto Fields() {
        using T = CharacterTabItem;
        return std::tuple{engine::Field<&T::selectImg>("selectImg"),
                          engine::Field<&T::normalImg>("normalImg"), engine::Field<&T::des>("des"),
                          engine::Field<&T::selectColor>("selectColor"),
                          engine::Field<&T::unselectColor>("unselectColor")};
    }

    void UpdateData(bool isSelect);
    bool IsSelected() const { return selected; }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    bool selected = false;
};

} // namespace game
