/*
 * Runs the kill feed's list of lines. Both Show methods take a line from SpawnItem, which makes
 * room, fetches a pooled copy and appends it, and then fill that line. Lines leave through their
 * onRelease callback: ReleaseNow on a line calls OnItemRelease, which drops it from the list and
 * closes the gap. Nothing is shown until SetActive(true), as isActive starts false.
 */
#include "ui/battle/display/KillInfoUI.h"

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/display/KillInfoItem.h"

#include <algorithm>

namespace game {

void KillInfoUI::ShowKillInfo(FactionType deathFaction, const std::string& killer, const std::string& killed,
                              bool headShot, KillWeaponType killType) {
    if (!isActive) {
        return;
    }
    if (engine::Ref<KillInfoItem> item = SpawnItem()) {
        item->ShowKillItem(deathFaction, killer, killed, headShot, killType);
    }
}

void KillInfoUI::ShowMessage(std::string_view senderName, std::string_view info) {
    if (!isActive) {
        return;
    }
    if (engine::Ref<KillInfoItem> item = SpawnItem()) {
        item->ShowPlayerMessage(senderName, info);
    }
}

void KillInfoUI::SetActive(bool able) {
    isActive = able;
    // Each release removes its line from the list.
    while (!items.empty()) {
        engine::Ref<KillInfoItem> oldest = items.front();
        // ReleaseNow does nothing on a line that is not shown, so such an entry, or a null one, is
        // erased here; otherwise the loop would never end.
        if (oldest && oldest->isShown()) {
            oldest->ReleaseNow();
        } else {
            items.erase(items.begin());
            --count;
        }
    }
    count = 0;
}

engine::Ref<KillInfoItem> KillInfoUI::SpawnItem() {
    // With a limit of 4, a fifth line releases the oldest, whose callback brings count from 4 to 3
    // before the new one is added.
    if (count >= maxKillInfoCount && !items.empty()) {
        items.front()->ReleaseNow();
    }
    engine::Ref<engine::GameObject> prefab =
        FPSUIControl::UITemplate(&PreCreatedUIAssets::killItem, "killItem", "KillInfoUI");
    if (!prefab) {
        return nullptr;
    }
    engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(prefab);
    engine::Ref<KillInfoItem> item = copy->GetComponent<KillInfoItem>();
    if (!item) {
        PoolManager::ReleaseObject(copy);
        return nullptr;
    }
    copy->transform()->SetParent(transform(), false);
    copy->transform()->SetAsLastSibling();
    copy->transform()->SetLocalScale(engine::Vector3::one());
    item->onRelease = [this](KillInfoItem& line) { OnItemRelease(line); };
    // A copy that is still listed must not be added twice, or count and the layout would include
    // it twice.
    if (std::find(items.begin(), items.end(), item) == items.end()) {
        items.push_back(item);
        ++count;
    }
    Layout();
    return item;
}

void KillInfoUI::OnItemRelease(KillInfoItem& line) {
    auto found = std::find_if(items.begin(), items.end(),
                              [&line](const engine::Ref<KillInfoItem>& item) { return item.get() == &line; });
    if (found != items.end()) {
        items.erase(found);
        --count;
    }
    Layout();
}

// The oldest line on top, each newer one a line lower.
void KillInfoUI::Layout() {
    for (size_t i = 0; i < items.size(); ++i) {
        if (auto rect = items[i]->gameObject()->GetComponent<engine::RectTransform>()) {
            // At a spacing of 42 the third line, i = 2, sits at y = -84.
            rect->SetAnchoredPosition({0.0f, -lineSpacing * static_cast<float>(i)});
        }
    }
}

} // namespace game
