#pragma once

#include "data/enums/FactionType.h"
#include "data/enums/KillWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class KillInfoItem;

// The kill feed of the battle display: a short column of pooled lines (its own transform is their
// parent), newest last. At most `maxKillInfoCount` lines are shown; a further line pushes out the
// oldest at once. Lines are dropped while the feed is switched off, and switching it releases
// every line shown. Owned by the display and lives with it.
class KillInfoUI : public engine::Behaviour {
public:
    int32_t maxKillInfoCount = 4;
    float lineSpacing = 42.0f; // reference pixels from one line down to the next

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&KillInfoUI::maxKillInfoCount>("maxKillInfoCount"),
                          engine::Field<&KillInfoUI::lineSpacing>("lineSpacing")};
    }

    void ShowKillInfo(FactionType deathFaction, const std::string& killer, const std::string& killed,
                      bool headShot, KillWeaponType killType);
    void ShowMessage(std::string_view senderName, std::string_view info);
    void SetActive(bool able);

    const std::vector<engine::Ref<KillInfoItem>>& activeItems() const { return items; }
    int32_t activeCount() const { return count; }

private:
    engine::Ref<KillInfoItem> SpawnItem();
    void OnItemRelease(KillInfoItem& item);
    void Layout();

    std::vector<engine::Ref<KillInfoItem>> items; // oldest first
    int32_t count = 0;
    bool isActive = false;
};

} // namespace game
