// The battle display's screens until their issue lands (the battle display, the pause panel, the
// arena scoreboard and the floating widgets): pending screens that draw nothing.
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

namespace game {

namespace {

// How long each floating widget lives before it gives itself back (seconds of game time).
constexpr float DamageValueSeconds = 1.0f;
constexpr float ExpValueSeconds = 1.0f;
constexpr float CostPropSeconds = 1.1f;

void Hide(engine::Ref<PendingScreen>& held) {
    if (held) {
        held->Close();
    }
    held = nullptr;
}

} // namespace

void FPSUIControl::ShowBattleStateUI() {
    HideBattleStateUI();
    battleStateUI =
        PendingScreen::Open("BattleUI", &PreCreatedUIAssets::killStateUIPrefab, "killStateUIPrefab");
}

void FPSUIControl::HideBattleStateUI() {
    Hide(battleStateUI);
}

// The pending display draws nothing, so there is nothing to switch on or off.
void FPSUIControl::SetBattleStateUIActive(bool) {}

void FPSUIControl::ShowSettingUI() {
    HideSettingUI(SettingCloseType::None);
    tempSettingObj =
        PendingScreen::Open("BattlePauseUI", &PreCreatedUIAssets::battleSettingUI, "battleSettingUI");
}

// The pending panel has not paused the game and acts on no close type: it only closes.
void FPSUIControl::HideSettingUI(SettingCloseType) {
    Hide(tempSettingObj);
}

void FPSUIControl::ShowPVPBattleInfoUI() {
    PendingScreen::Open("BattleInfoUI", &PreCreatedUIAssets::pvpBattleInfoUI, "pvpBattleInfoUI")
        ->AnswerLater({});
}

void FPSUIControl::ShowDamageValueUI(engine::Ref<engine::Transform>, int32_t, bool) {
    PendingScreen::Open("DamageValueUI", &PreCreatedUIAssets::damageUI, "damageUI")
        ->AnswerAfter(DamageValueSeconds, {});
}

void FPSUIControl::ShowExpValueUI(engine::Ref<engine::Transform>, int32_t) {
    PendingScreen::Open("ExpValueUI", &PreCreatedUIAssets::expUI, "expUI")->AnswerAfter(ExpValueSeconds, {});
}

void FPSUIControl::ShowCostPropUI(engine::Ref<engine::Transform>, int32_t, bool, int32_t) {
    PendingScreen::Open("CostMoneyUI", &PreCreatedUIAssets::costMoneyUI, "costMoneyUI")
        ->AnswerAfter(CostPropSeconds, {});
}

} // namespace game
