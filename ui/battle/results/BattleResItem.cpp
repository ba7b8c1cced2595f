/*
 * Makes a campaign result line fully visible and writes its count as "current/total", skipping
 * unset widgets.
 */
#include "ui/battle/results/BattleResItem.h"

#include <string>

namespace game {

void BattleResItem::Init(int32_t current, int32_t total) {
    if (group) {
        group->alpha = 1.0f;
    }
    if (countText) {
        countText->SetText(std::to_string(current) + "/" + std::to_string(total));
    }
}

} // namespace game
