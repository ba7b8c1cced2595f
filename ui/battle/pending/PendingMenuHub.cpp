// The menu hub's store until its issue lands: a pending screen that closes as a player who does
// not touch it.
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"

#include <utility>

namespace game {

void FPSUIControl::ShowStoreUI(Callback onClose, int32_t) {
    PendingScreen::Open("StoreUI", &PreCreatedUIAssets::storeUI, "storeUI")->AnswerLater(std::move(onClose));
}

} // namespace game
