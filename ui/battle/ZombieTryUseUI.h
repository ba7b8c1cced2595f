#pragma once

#include "core/framework/utils/ExecutionOrder.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ZombieTryUseItem.h"

#include <string_view>
#include <vector>

namespace game {

// The overlay's zombie type panel: shown to a zombie player when the claws come out, it offers
// every zombie type for five seconds. A free type (unlocked and tried through an advertisement in
// this battle) is taken at once; any other asks for a rewarded advertisement first. Taking a type
// restarts the battle in place as that zombie. Part of the overlay's tree; its countdown dies
// when the panel closes.
class ZombieTryUseUI : public engine::Behaviour {
public:
    static constexpr int32_t executionOrder = ExecutionOrder::Screens;
    static constexpr std::string_view typeName = "ZombieTryUseUI";
    static constexpr int32_t CountDownSeconds = 5;

    // authored
    engine::Ref<engine::Text> countDownNum;
    engine::Ref<engine::Button> closeBtn; // the template may bind it; the panel does not
    // the zombie types: the items under the panel, in child order (gathered when it first wakes)
    std::vector<engine::Ref<ZombieTryUseItem>> zombieTryUseItems;

    FPSMeleeWeaponType fPSMeleeWeaponType = FPSMeleeWeaponType::None; // the type last tapped

    void Awake() override;
    void OnDestroy() override { zombieTryUseItems.clear(); }

    // Opens the panel: every item reports its taps here and shows its type's state; the
    // countdown starts.
    void Show();
    // Closes the panel: the items stop reporting and the panel goes inactive.
    void Close();
    // A tap on a type's item.
    void OnClickItem(FPSMeleeWeaponType type);

    static constexpr auto Fields() {
        using S = ZombieTryUseUI;
        using engine::Field;
        return std::tuple{Field<&S::countDownNum>("countDownNum"), Field<&S::closeBtn>("closeBtn")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    // One frame, then 5, 4, ... 0 a second apart; at 0 the panel closes.
    engine::Routine CountDown();
    // Plays `type` from now on: the battle restarts in place with it.
    void Switch(FPSMeleeWeaponType type);
};

} // namespace game
