// The progression screens until their issue lands (star rewards, tasks, the military
// rank, the function fly-in): pending screens that close as a player who does not touch them.
#include "battle/FPSBattleAudioControl.h"
#include "data/records/FunctionState.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

#include <utility>

namespace game {

namespace {

void PlayButtonSound() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
}

} // namespace

void FPSUIControl::OpenStarReward(Callback onClose, bool) {
    PlayButtonSound();
    PendingScreen::Open("StarRewardUI", &PreCreatedUIAssets::starRewardUI, "starRewardUI")
        ->AnswerLater(std::move(onClose));
}

void FPSUIControl::OpenTaskUI(Callback onClose, int32_t, GoodsType) {
    PlayButtonSound();
    PendingScreen::Open("TaskUI", &PreCreatedUIAssets::taskUI, "taskUI")->AnswerLater(std::move(onClose));
}

void FPSUIControl::ShowMilitaryRankRewardUI() {
    PlayButtonSound();
    PendingScreen::Open("MilitaryRankRewardUI", &PreCreatedUIAssets::militaryRankRewardUI,
                        "militaryRankRewardUI")
        ->AnswerLater({});
}

// On close the rank screen hands the callback on to the weapon upgrade progress.
void FPSUIControl::ShowMilitaryRankProgressUI(Callback closeEvent) {
    PendingScreen::Open("MilitaryRankProgressUI", &PreCreatedUIAssets::militaryRankProgressUI,
                        "militaryRankProgressUI")
        ->AnswerLater([closeEvent = std::move(closeEvent)] {
            FPSUIControl::Instance()->ShowWeaponUpgradeProgressUI(true, closeEvent);
        });
}

// The opening counts as shown, saved at once, before the fly-in starts.
void FPSUIControl::ShowUnlockFunctionAni(FunctionType type, engine::Ref<engine::Transform>,
                                         Callback callback) {
    FunctionState::SetIsFirstOpen(type, true);
    PendingScreen::Open("FunctionUnlockUI", &PreCreatedUIAssets::globalUnlockAniPrefab,
                        "globalUnlockAniPrefab")
        ->AnswerLater(std::move(callback));
}

} // namespace game
