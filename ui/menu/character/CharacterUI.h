#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ButtonHandlers.h"
#include "ui/menu/PlayerAttributeItemUI.h"
#include "ui/menu/character/CharacterItems.h"
#include "ui/menu/character/CharacterPanels.h"
#include "ui/menu/weapons/WeaponScrollItemData.h"
#include "ui/menu/widgets/GoldRootUI.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The character screen: three pages behind three tabs. Owned weapons (equip one; the weapon
// panel's slot buttons show the character holding each slot's weapon), characters (tap one to see
// its model and talent, equip an unlocked one, buy a locked one on the buy panel) and talents (the
// player attribute rows). The model the VB side wears stands on the model stage. A pooled screen:
// lists are rebuilt on each open and emptied on close.
class CharacterUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "CharacterUI";
    enum Page : int32_t { OwnedWeapons = 0, Characters = 1, Talents = 2 };

    // authored
    engine::Ref<engine::Button> closeBtn, weaponBtn, characterBtn, talentBtn;
    engine::Ref<engine::GameObject> weaponRoot, characterRoot, talentRoot;
    engine::Ref<engine::GameObject> iconBullet, iconDamage;
    engine::Ref<engine::Text> talentText, talentDes;
    engine::Ref<GoldRootUI> goldRootUI;
    engine::Ref<CharacterTabItem> weaponTab, characterTab, talentTab;
    engine::Ref<OwnedWeaponScrollView> ownedWeaponScrollView;
    engine::Ref<CharacterScrollView> characterScrollView;
    engine::Ref<CharacterWeaponUI> weaponPanel;
    std::string greenColor = "F1810D";
    // the talent rows, in child order (gathered when the screen first wakes)
    std::vector<engine::Ref<PlayerAttributeItemUI>> attributes;

    static constexpr auto Fields() {
        using T = CharacterUI;
        using engine::Field;
        return std::tuple{Field<&T::closeBtn>("closeBtn"),
                          Field<&T::weaponBtn>("weaponBtn"),
                          Field<&T::characterBtn>("characterBtn"),
                          Field<&T::talentBtn>("talentBtn"),
                          Field<&T::weaponRoot>("weaponRoot"),
                          Field<&T::characterRoot>("characterRoot"),
                          Field<&T::talentRoot>("talentRoot"),
                          Field<&T::iconBullet>("iconBullet"),
                          Field<&T::iconDamage>("iconDamage"),
                          Field<&T::talentText>("talentText"),
                          Field<&T::talentDes>("talentDes"),
                          Field<&T::goldRootUI>("goldRootUI"),
                          Field<&T::weaponTab>("weaponTab"),
                          Field<&T::characterTab>("characterTab"),
                          Field<&T::talentTab>("talentTab"),
                          Field<&T::ownedWeaponScrollView>("ownedWeaponScrollView"),
                          Field<&T::characterScrollView>("characterScrollView"),
                          Field<&T::weaponPanel>("weaponPanel"),
                          Field<&T::greenColor>("greenColor")};
    }

    // state of one opening
    std::vector<WeaponScrollItemData> ownedWeaponItemDatas;
    std::vector<CharacterItemData> characterDatas;
    int32_t currentSelectIndex = 0;
    int32_t currentPage = OwnedWeapons;
    std::function<void()> onClose;

    // Page 2 the talents, 1 the characters, anything else the owned weapons.
    void InitUI(int32_t pageIndex, std::function<void()> closeCallback);
    void ShowPage(int32_t page);

    // owned weapons
    void OnEquip(int32_t index);
    void OnCellClick(int32_t index);
    // characters
    void OnClickCharacterItem(int32_t index);
    void OnCharacterEquip(int32_t index);
    void UnlockSuccess();
    // talents
    void UpdateGold(bool ani);

    void OnClose();
    void OnCloseCommon();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void BuildOwnedWeapons();
    void BuildCharacters();
    void SelectCharacter(int32_t index);
    void SetTalent();
    void SendBuyPanelState();
    const CharacterItemData* Selected() const;
    void Wire(bool on);

    ButtonHandlers handlers;
    bool isOpen = false;
};

} // namespace game
