/*
 * Fills a container with one spawned icon for each buff in the player's list and takes them down
 * again. buffItemList holds the icons on show, so OnDisposeBuff can undo what OnInitBuff did, and
 * OnInitBuff starts with that undo.
 */
#include "ui/battle/display/BattleBuffStateUI.h"

#include "battle/BattleData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/battle/animations/DynamicAlignmentUI.h"
#include "ui/battle/prepare/BattleBuffStateItem.h"
#include "ui/battle/results/ScreenSpawn.h"

namespace game {

void BattleBuffStateUI::OnInitBuff() {
    OnDisposeBuff(); // a second call redraws the strip rather than leaving orphaned icons
    if (!container) {
        return;
    }
    for (const BattleBuffDefine& buff : BattleData::Player.BuffState.GetPlayerBuffList()) {
        engine::Ref<BattleBuffStateItem> item =
            SpawnScreen<BattleBuffStateItem>(BattleBuffStateItem::TemplatePath);
        if (!item) {
            return;
        }
        item->transform()->SetParent(container->transform(), false);
        container->AddChild(item->gameObject(), -1, false);
        item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        item->InitState(buff.ID);
        buffItemList.push_back(item);
    }
    // Runs once after the loop, when the row has its final number of icons.
    container->Realign();
}

void BattleBuffStateUI::OnDisposeBuff() {
    for (const engine::Ref<BattleBuffStateItem>& item : buffItemList) {
        // An icon whose reference has gone null has nothing to detach; the clear below still drops
        // its entry.
        if (!item) {
            continue;
        }
        if (container) {
            // The icon leaves the container's row before Dispose gives it up.
            container->RemoveChild(item->gameObject(), false);
        }
        item->Dispose();
    }
    buffItemList.clear();
}

} // namespace game
