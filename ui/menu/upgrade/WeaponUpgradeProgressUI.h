#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "ui/menu/upgrade/WeaponUpgradeItem.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// The pooled weapon experience pop-up after a battle: one row per equipment slot. Skip puts every
// bar at its end; close goes on to the profile's rank tab when the rank rose, else answers.
class WeaponUpgradeProgressUI : public engine::Behaviour {
public:
    // authored
    engine::Ref<engine::Button> hideAni;
    engine::Ref<engine::Button> close;
    // one per slot: the rows among the children, in child order
    std::vector<engine::Ref<WeaponUpgradeItem>> weaponUpgradeItems;

    static constexpr auto Fields() {
        using T = WeaponUpgradeProgressUI;
        return std::tuple{engine::Field<&T::hideAni>("hideAni"), engine::Field<&T::close>("close")};
    }

    std::function<void()> closeEvent;

    void InitUI(bool isOpen);
    void OnClickHideAni();
    void OnClickCloseButton();

    bool isShown() const { return open; }
    bool skipResponds() const { return hideAni && hideAni->interactable; }

    void OnDisable() override;
    void OnDestroy() override { weaponUpgradeItems.clear(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnItemAniEnd();
    void Wire(bool on);

    bool isOpen = false;
    bool open = false;
    int32_t aniEndIndex = 0;
};

} // namespace game
