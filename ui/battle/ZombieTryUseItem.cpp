/*
 * Fills one entry of the zombie try-use list and reports clicks on its ad button. Awake connects
 * the button once, while Init redraws the entry from `type`, the weapon table and the current
 * match.
 */
#include "ui/battle/ZombieTryUseItem.h"

#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/WeaponInfo.h"
#include "data/global/GlobalData.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "weapons/state/FPSWeaponStateRules.h"

namespace game {

namespace {

bool MeleeIsUnlocked(FPSMeleeWeaponType type) {
    const auto& assets = GlobalData::assets;
    // The rules object takes references to all three tables, so each must exist first; otherwise
    // the weapon counts as locked.
    if (GlobalData::localData == nullptr || !GlobalData::tableData || !assets || !assets->weaponData) {
        return false;
    }
    return FPSWeaponStateRules(*GlobalData::localData, *GlobalData::tableData, *assets->weaponData)
        .GetMeleeIsUnlock(type);
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->gameObject()->SetActive(shown);
    }
}

} // namespace

void ZombieTryUseItem::Awake() {
    if (adButton) {
        adButton->onClick.AddListener([this] {
            // `type` and OnClickAD are read at the click, so both may be set after Awake.
            if (OnClickAD) {
                OnClickAD(type);
            }
        });
    }
}

bool ZombieTryUseItem::IsFree() const {
    return MeleeIsUnlocked(type) && BattleData::Player.IsAdTryWeapon(type);
}

void ZombieTryUseItem::Init() {
    const bool free = IsFree();
    if (const MeleeWeaponItem* def =
            GlobalData::assets && GlobalData::assets->weaponData ? GlobalData::GetWeaponCfg(type) : nullptr) {
        if (zombieName) {
            zombieName->SetText(def->weaponName);
        }
        if (icon && !def->weaponIcon.empty()) {
            icon->sprite = engine::Resources::Load<engine::Sprite>(def->weaponIcon.path);
        }
    }
    // The selection mark, ad icon and title are updated even when the weapon has no definition;
    // only name and icon then keep their old content.
    Show(select, type == MatchData::CurrentMeleeWeapon);
    Show(adIcon, free);
    if (titleImage) {
        titleImage->sprite = free ? greenSprite : yellowSprite;
    }
}

} // namespace game
