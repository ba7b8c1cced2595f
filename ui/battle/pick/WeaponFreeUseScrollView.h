#pragma once

#include "ui/battle/pick/MatchSelectWeaponItemUI.h"
#include "ui/battle/pick/MatchWeaponSelectData.h"
#include "ui/lists/ScrollListView.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// The arena pick's weapon grid. A change of the selected cell is reported once to
// onSelectionChanged.
class WeaponFreeUseScrollView
    : public ScrollListView<MatchWeaponScrollItemData, MatchWeaponScrollContext, MatchSelectWeaponItemUI> {
public:
    static constexpr std::string_view typeName = "WeaponFreeUseScrollView";
    static constexpr float SelectSeconds = 0.35f;

    std::function<void(int32_t index)> onSelectionChanged;

    void OnSelectionChanged(std::function<void(int32_t index)> callback) {
        onSelectionChanged = std::move(callback);
    }
    // Selects the cell and glides it to the middle.
    void SelectCell(int32_t index);
    // Selects the cell and shows it at once.
    void JumpToCell(int32_t index, Alignment alignment);
    void RefreshItem() { Refresh(); }

private:
    void ChangeSelection(int32_t index);
};

} // namespace game
