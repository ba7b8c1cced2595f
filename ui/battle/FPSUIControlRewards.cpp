// The opener's items-received operations: every form of ShowUnlockUI opens the one pop-up with
// a list of goods and their counts.
#include "core/framework/utils/EnumNames.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/popups/ItemGetUI.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// The goods of a gun, melee weapon or prop: the first "GoodsConfig" row of that class and kind.
template <class Match> GoodsType GoodsOf(Match matches, const std::string& what) {
    if (GlobalData::tableData) {
        const auto& rows = GlobalData::tableData->GoodsConfig;
        // The scan runs from the first row and stops at a match, so when two rows fit, the order
        // of the table decides which goods are shown.
        auto found = std::find_if(rows.begin(), rows.end(), matches);
        if (found != rows.end()) {
            return static_cast<GoodsType>(found->ID);
        }
    }
    // A missing table and a missing row both end here. The callers do not stop on None: they pass
    // it on to OpenItemGetUI with its count, so tryEnd is still handed on.
    engine::Log::Game(engine::LogLevel::Error, "ShowUnlockUI: no \"GoodsConfig\" row for " + what);
    return GoodsType::None;
}

} // namespace

// Pairs the two lists by index and adds up repeats, keeping the order of first appearance. Goods
// {Gold, X, Gold} with values {5, 1, 7} give {Gold, 12}, {X, 1}. Values beyond the last goods are
// ignored.
std::vector<std::pair<GoodsType, int32_t>> FPSUIControl::GoodsCounts(const std::vector<GoodsType>& goodsTypes,
                                                                     const std::vector<int32_t>& values) {
    std::vector<std::pair<GoodsType, int32_t>> counts;
    for (std::size_t i = 0; i < goodsTypes.size(); ++i) {
        // With three goods and two values, the third goods is logged and skipped, while the first
        // two still reach the pop-up.
        if (i >= values.size()) {
            engine::Log::Game(engine::LogLevel::Error, "ShowUnlockUI: goods " + EnumName(goodsTypes[i]) +
                                                           " has no count; it is not shown");
            continue;
        }
        auto same =
            std::find_if(counts.begin(), counts.end(), [&](const std::pair<GoodsType, int32_t>& entry) {
                return entry.first == goodsTypes[i];
            });
        if (same != counts.end()) {
            same->second += values[i];
        } else {
            counts.emplace_back(goodsTypes[i], values[i]);
        }
    }
    return counts;
}

// Every overload ends here. The callback goes one of two ways: it is called at once when no pop-up
// can be had, or it is handed to the pop-up as onClose.
void FPSUIControl::OpenItemGetUI(std::vector<std::pair<GoodsType, int32_t>> goods, Callback tryEnd,
                                 float delay) {
    engine::Ref<ItemGetUI> popup =
        SpawnScreen<ItemGetUI>(&PreCreatedUIAssets::ItemGetUI, "ItemGetUI", "ItemGetUI");
    if (!popup) {
        if (tryEnd) {
            tryEnd();
        }
        return;
    }
    // Set before ShowItems, so the callback is in place by the time the pop-up starts its run.
    popup->onClose = std::move(tryEnd);
    popup->ShowItems(goods, delay);
}

// The row's class is tested along with its weapon type, because rows of all classes carry the same
// fields and a value left in WeaponType by another class must not match.
void FPSUIControl::ShowUnlockUI(FPSShooterWeaponType weaponType, Callback tryEnd, int32_t value,
                                float delay) {
    const GoodsType goods = GoodsOf(
        [weaponType](const GoodsConfigDefine& row) {
            return row.Type == GoodsClassType::Weapon && row.WeaponType == weaponType;
        },
        EnumName(weaponType));
    OpenItemGetUI({{goods, value}}, std::move(tryEnd), delay);
}

// Melee weapons are filed under the Zombie class and matched by ZombieType, so a search under
// Weapon would not find them by this type.
void FPSUIControl::ShowUnlockUI(FPSMeleeWeaponType type, Callback tryEnd, int32_t value, float delay) {
    const GoodsType goods = GoodsOf(
        [type](const GoodsConfigDefine& row) {
            return row.Type == GoodsClassType::Zombie && row.ZombieType == type;
        },
        EnumName(type));
    OpenItemGetUI({{goods, value}}, std::move(tryEnd), delay);
}

void FPSUIControl::ShowUnlockUI(FPSPropType propType, Callback tryEnd, int32_t value, float delay) {
    const GoodsType goods = GoodsOf(
        [propType](const GoodsConfigDefine& row) {
            return row.Type == GoodsClassType::Prop && row.PropType == propType;
        },
        EnumName(propType));
    OpenItemGetUI({{goods, value}}, std::move(tryEnd), delay);
}

// The list form needs no table search, as the caller already names the goods. An empty list still
// opens the pop-up, with nothing in it.
void FPSUIControl::ShowUnlockUI(const std::vector<GoodsType>& goodsTypes, Callback tryEnd,
                                const std::vector<int32_t>& values, float delay) {
    OpenItemGetUI(GoodsCounts(goodsTypes, values), std::move(tryEnd), delay);
}

// The value is an amount of gold. The unnamed flag has no effect on the result.
void FPSUIControl::ShowUnlockUI(int32_t value, bool, Callback tryEnd, float delay) {
    OpenItemGetUI({{GoodsType::Gold, value}}, std::move(tryEnd), delay);
}

} // namespace game
