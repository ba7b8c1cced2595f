// The coin and star bursts that fly to the gold counter and the star button.
#include "data/records/FunctionState.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/animations/FlyIconAni.h"

#include <utility>

namespace game {

void FPSUIControl::PlayGoldAni(bool endRlease) {
    engine::Ref<engine::GameObject> coin =
        UITemplate(&PreCreatedUIAssets::goldItem, "goldItem", "FlyIconAni");
    if (!coin) {
        return;
    }
    engine::Ref<FlyIconAni> burst =
        SpawnScreen<FlyIconAni>(&PreCreatedUIAssets::iconFlyAni, "iconFlyAni", "FlyIconAni");
    if (burst) {
        burst->playEndRlease = endRlease;
        burst->Play(coin);
    }
}

// A locked star function or a missing template spawns nothing and closes at once; a burst of
// no stars ends at once rather than waiting for arrivals that never come.
void FPSUIControl::PlayStarAni(int32_t starCount, engine::Ref<engine::Transform> trans, Callback onClose,
                               bool endRlease) {
    engine::Ref<engine::GameObject> star;
    if (FunctionState::IsUnlockFunction(FunctionType::StarFun)) {
        star = UITemplate(&PreCreatedUIAssets::starItem, "starItem", "FlyIconAni");
    }
    engine::Ref<FlyIconAni> burst =
        star ? SpawnScreen<FlyIconAni>(&PreCreatedUIAssets::starFlyAni, "starFlyAni", "FlyIconAni") : nullptr;
    if (!burst) {
        if (onClose) {
            onClose();
        }
        return;
    }
    burst->playEndRlease = endRlease;
    burst->Complete = std::move(onClose);
    if (starCount <= 0) {
        burst->Stop();
        return;
    }
    burst->Count = static_cast<float>(starCount);
    burst->SetLocalPosEnd(trans);
    burst->Play(star);
}

} // namespace game
