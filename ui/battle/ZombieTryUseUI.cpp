/*
 * Runs the timed offer of zombie types and turns a tap into a battle restart. Show wires the items
 * to OnClickItem and starts CountDown; a tap then leads to Switch, either directly or through the
 * advertisement's callback. Close is the shared exit of CountDown and Switch, and it undoes the
 * wiring made by Show.
 */
#include "ui/battle/ZombieTryUseUI.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleControl.h"
#include "battle/MatchData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"
#include "ui/battle/FPSUIControl.h"

#include <string>

namespace game {

void ZombieTryUseUI::Awake() {
    if (zombieTryUseItems.empty()) {
        zombieTryUseItems = GetComponentsInChildren<ZombieTryUseItem>(true);
    }
}

void ZombieTryUseUI::Show() {
    gameObject()->SetActive(true);
    for (const engine::Ref<ZombieTryUseItem>& item : zombieTryUseItems) {
        item->OnClickAD = [this](FPSMeleeWeaponType type) { OnClickItem(type); };
        item->Init();
    }
    // A second Show while the panel is open would otherwise leave two countdowns writing to the
    // same text.
    StopAllCoroutines();
    StartCoroutine(CountDown());
}

void ZombieTryUseUI::Close() {
    for (const engine::Ref<ZombieTryUseItem>& item : zombieTryUseItems) {
        item->OnClickAD = nullptr;
    }
    gameObject()->SetActive(false);
}

engine::Routine ZombieTryUseUI::CountDown() {
    co_await engine::NextFrame();
    for (int32_t left = CountDownSeconds; left > 0; --left) {
        if (countDownNum) {
            countDownNum->SetText(std::to_string(left));
        }
        co_await engine::WaitForSeconds(1.0f);
    }
    if (countDownNum) {
        countDownNum->SetText("0");
    }
    Close();
}

void ZombieTryUseUI::OnClickItem(FPSMeleeWeaponType type) {
    fPSMeleeWeaponType = type;
    engine::Ref<ZombieTryUseItem> tapped;
    for (const engine::Ref<ZombieTryUseItem>& item : zombieTryUseItems) {
        tapped = item->type == type ? item : tapped;
    }
    if (tapped && tapped->IsFree()) {
        // Tapping the free type already in play changes nothing, and the panel stays open with its
        // countdown running.
        if (type != MatchData::CurrentMeleeWeapon) {
            Switch(type);
        }
        return;
    }
    // The panel may be gone by the time the advertisement ends.
    engine::Ref<ZombieTryUseUI> self = engine::Ref<ZombieTryUseUI>::From(this);
    FPSUIControl::Instance()->TryShowRewardAd(
        LogAdType::TryPVPWeaponAd,
        [self, type](bool success) {
            if (!success || !self) {
                return;
            }
            // Recorded before the items are refreshed, because IsFree depends on it and Init
            // redraws from the state at that moment.
            BattleData::Player.AddAdTyrWeapon(type); // tried through an advertisement now
            for (const engine::Ref<ZombieTryUseItem>& item : self->zombieTryUseItems) {
                item->Init();
            }
            self->Switch(type);
        },
        true, true);
}

// The type is stored before the reset and the restart, so whatever they read from MatchData is
// already the new one.
void ZombieTryUseUI::Switch(FPSMeleeWeaponType type) {
    MatchData::CurrentMeleeWeapon = type;
    BattleData::Player.ResetWeaponData();
    FPSBattleControl::Instance()->StartBattle(false, false);
    vp_GlobalEvent<FPSMeleeWeaponType>::Send(EventData::MODE_SetZombieChange, type);
    Close();
}

} // namespace game
