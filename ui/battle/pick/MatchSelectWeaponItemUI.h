#pragma once

#include "data/enums/FPSMeleeWeaponType.h"
#include "data/enums/FPSShooterWeaponType.h"
#include "data/enums/FPSWeaponEquipState.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/pick/MatchWeaponSelectData.h"
#include "ui/lists/ScrollListCell.h"

#include <string_view>

namespace game {

// One weapon of the arena pick's grid. A weapon the player has not unlocked and not tried in this
// battle shows its lock; pressing it offers an advertisement that lets it be tried for the rest of
// the battle. Pressing a usable weapon makes it the match's weapon of its slot.
class MatchSelectWeaponItemUI : public ScrollGridCell<MatchWeaponScrollItemData, MatchWeaponScrollContext> {
public:
    static constexpr std::string_view typeName = "MatchSelectWeaponItemUI";
    static constexpr const char* EquipWord = "Equip";
    static constexpr const char* EquipedWord = "Equiped";

    // authored
    engine::Ref<engine::Button> itemBtn;
    engine::Ref<engine::Image> selectImg, weaponIcon;
    engine::Ref<engine::Text> weaponName, lockTxt, unLockTxt;
    engine::Ref<engine::GameObject> lockRoot, equipRoot, unlockRoot;

    bool isSelect = false;
    bool isLock = false;
    FPSShooterWeaponType currentType = FPSShooterWeaponType::None;
    FPSMeleeWeaponType currentMeleeType = FPSMeleeWeaponType::None;
    FPSWeaponEquipState fPSWeaponEquipState = FPSWeaponEquipState::UnEquip;

    void Initialize() override;
    void UpdateContent(const MatchWeaponScrollItemData& data) override;
    void UpdateItem(bool select, bool adUnlock);
    void OnSelectWeapon();

    // Records the weapon as tried in this battle and makes it the match's weapon of its slot.
    static void SetEquipWeapon(FPSWeaponEquipState slot, FPSShooterWeaponType gun, FPSMeleeWeaponType melee);

    static constexpr auto Fields() {
        using S = MatchSelectWeaponItemUI;
        using engine::Field;
        return std::tuple{Field<&S::itemBtn>("itemBtn"),       Field<&S::selectImg>("selectImg"),
                          Field<&S::weaponIcon>("weaponIcon"), Field<&S::weaponName>("weaponName"),
                          Field<&S::lockTxt>("lockTxt"),       Field<&S::unLockTxt>("unLockTxt"),
                          Field<&S::lockRoot>("lockRoot"),     Field<&S::equipRoot>("equipRoot"),
                          Field<&S::unlockRoot>("unlockRoot")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void Chosen();
};

} // namespace game
