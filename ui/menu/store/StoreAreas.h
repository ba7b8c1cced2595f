#pragma once

#include "data/enums/WeaponUnlockType.h"
#include "ui/menu/store/StoreItemArea.h"
#include "ui/menu/store/StoreRewardAdItem.h"
#include "ui/menu/store/StoreWeaponItems.h"

#include <string_view>

namespace game {

// The daily rewards: one item per StoreReward row, in table order.
class StoreRewardAdArea : public StoreItemArea<StoreRewardAdItem> {
public:
    static constexpr std::string_view typeName = "StoreRewardAdArea";

    void OnEnable() override;
    // Redraws every row (claims counted anew, e.g. after midnight).
    void UpdateItem();

    static constexpr auto Fields() { return AreaFields<StoreRewardAdArea>(); }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

// The guns of one unlock kind that the weapon data holds, in table order.
template <class Item, WeaponUnlockType Kind> class StoreWeaponArea : public StoreItemArea<Item> {
public:
    void OnEnable() override;
};

// Guns sold for gold (UnlockType Energy).
class StoreWeaponGoldArea : public StoreWeaponArea<StoreWeaponGoldItem, WeaponUnlockType::Energy> {
public:
    static constexpr std::string_view typeName = "StoreWeaponGoldArea";
    static constexpr auto Fields() { return AreaFields<StoreWeaponGoldArea>(); }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

// Guns earned by advertisements (UnlockType Ad).
class StoreWeaponAdArea : public StoreWeaponArea<StoreWeaponAdItem, WeaponUnlockType::Ad> {
public:
    static constexpr std::string_view typeName = "StoreWeaponAdArea";
    static constexpr auto Fields() { return AreaFields<StoreWeaponAdArea>(); }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
