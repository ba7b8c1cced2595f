#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ButtonHandlers.h"
#include "ui/menu/store/StoreAreas.h"
#include "ui/menu/store/StoreTapInfo.h"
#include "ui/menu/store/StoreTapType.h"
#include "ui/menu/widgets/GoldRootUI.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The store: one vertical scroll of three sections (daily rewards, guns for gold, guns for
// advertisements), a tab for each that scrolls to it and shows which sections are in view, and
// the countdown to the next local midnight, when the daily claims start again. A pooled screen
// living from Init to CloseUI; the countdown runs while it is open.
class StoreUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "StoreUI";
    static constexpr const char* TemplatePath = "UI/StoreUI";

    // authored
    engine::Ref<StoreTapInfo> rewardAd, weaponGold, weaponAd;
    engine::Ref<engine::ScrollRect> scroller;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> countDownTime;
    engine::Ref<StoreRewardAdArea> storeRewardAdArea;
    engine::Ref<StoreWeaponGoldArea> storeWeaponGoldArea;
    engine::Ref<StoreWeaponAdArea> storeWeaponAdArea;
    engine::Ref<GoldRootUI> goldRootUI;

    float debugNormalizedPosition = 1.0f; // the last scroll position seen
    std::function<void()> onCloseEvt;

    void Init(std::function<void()> onClose, StoreTapType openType);
    void OnEnable() override;
    void OnDisable() override;

    void OnRewardTap() { ScrollerTo(rewardAd); }
    void OnWeaponGoldTap() { ScrollerTo(weaponGold); }
    void OnWeaponAdTap() { ScrollerTo(weaponAd); }
    void ScrollerChange();
    void StartUpdateRewardTime();
    void StopRewardTime();
    void CloseUI();

    static constexpr auto Fields() {
        using S = StoreUI;
        using engine::Field;
        return std::tuple{Field<&S::rewardAd>("rewardAd"),
                          Field<&S::weaponGold>("weaponGold"),
                          Field<&S::weaponAd>("weaponAd"),
                          Field<&S::scroller>("scroller"),
                          Field<&S::closeBtn>("closeBtn"),
                          Field<&S::countDownTime>("countDownTime"),
                          Field<&S::storeRewardAdArea>("storeRewardAdArea"),
                          Field<&S::storeWeaponGoldArea>("storeWeaponGoldArea"),
                          Field<&S::storeWeaponAdArea>("storeWeaponAdArea"),
                          Field<&S::goldRootUI>("goldRootUI")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void ScrollerTo(const engine::Ref<StoreTapInfo>& tab);
    // Stacks the sections down the scroll content by their heights and gives each tab the
    // scroll position of its section's top and the range between its neighbours' positions.
    void LayoutAreas();
    engine::Routine UpdateRewardTime();

    ButtonHandlers handlers;
    engine::ListenerId scrollListener = 0;
    engine::Coroutine nextRewardSecond;
    bool counting = false;
};

} // namespace game
