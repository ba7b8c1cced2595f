// The progression screens on the opener: the task lists, the star track, the rank reward list and
// progress pop-up, the tower's floor rewards and the function fly-in.
#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "progression/MilitaryRank.h"
#include "progression/screens/FunctionUnlockUI.h"
#include "progression/screens/MilitaryRankProgressUI.h"
#include "progression/screens/MilitaryRankRewardUI.h"
#include "progression/screens/StarRewardUI.h"
#include "progression/screens/TaskUI.h"
#include "progression/screens/TowerAwardUI.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

void PlayButtonSound() {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
}

// The banner is hidden while the screen is open and shown again when it closes.
FPSUIControl::Callback ShowBannerThen(FPSUIControl::Callback onClose) {
    AdManager::SetBannerAdVisibled(false);
    return [onClose = std::move(onClose)] {
        AdManager::SetBannerAdVisibled(true);
        if (onClose) {
            onClose();
        }
    };
}

} // namespace

void FPSUIControl::OpenStarReward(Callback onClose, bool) {
    PlayButtonSound();
    StarRewardUI::Open(std::move(onClose));
}

// A period outside the three lists opens the daily one.
void FPSUIControl::OpenTaskUI(Callback onClose, int32_t taskTime, GoodsType goodsType) {
    PlayButtonSound();
    const bool known = taskTime >= static_cast<int32_t>(TaskTimeEnum::daily) &&
                       taskTime <= static_cast<int32_t>(TaskTimeEnum::permanent);
    const TaskTimeEnum period = known ? static_cast<TaskTimeEnum>(taskTime) : TaskTimeEnum::daily;
    if (!TaskUI::Open(period, ShowBannerThen(onClose), goodsType)) {
        AdManager::SetBannerAdVisibled(true);
        if (onClose) {
            onClose();
        }
    }
}

void FPSUIControl::ShowMilitaryRankRewardUI() {
    PlayButtonSound();
    MilitaryRankRewardUI::Open(nullptr);
}

// On close the rank pop-up hands the callback on to the weapon experience pop-up, told whether
// the last battle's kills raised the rank.
void FPSUIControl::ShowMilitaryRankProgressUI(Callback closeEvent) {
    const int32_t kills = GlobalData::localData != nullptr ? GlobalData::localData->killCount : 0;
    const auto added = static_cast<int32_t>(BattleData::BattleEndTask.killEnemyDatas.size());
    const bool isUpgrade =
        MilitaryRank::BarAt(kills).rank > MilitaryRank::BarAt(std::max(kills - added, 0)).rank;
    MilitaryRankProgressUI::Show(added, [isUpgrade, closeEvent = std::move(closeEvent)] {
        FPSUIControl::Instance()->ShowWeaponUpgradeProgressUI(isUpgrade, closeEvent);
    });
}

void FPSUIControl::ShowTowerRewardUI() {
    PlayButtonSound();
    TowerAwardUI::Open(nullptr);
}

void FPSUIControl::ShowUnlockFunctionAni(FunctionType type, engine::Ref<engine::Transform> targetTransform,
                                         Callback callback) {
    FunctionUnlockUI::Play(type, targetTransform, std::move(callback));
}

} // namespace game
