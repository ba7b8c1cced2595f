#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "ui/battle/animations/DynamicAlignmentUI.h"

#include <string_view>
#include <vector>

namespace game {

class BattleBuffStateItem;

// The battle display's row of tower buffs and debuffs in force, one pooled icon each, lined up
// by `container`.
class BattleBuffStateUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleBuffStateUI";

    // authored
    engine::Ref<DynamicAlignmentUI> container;

    // One icon per buff of the player's list, in order, replacing the icons of an earlier call.
    void OnInitBuff();
    // Gives every icon back to the pool.
    void OnDisposeBuff();
    int32_t itemCount() const { return static_cast<int32_t>(buffItemList.size()); }

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&BattleBuffStateUI::container>("container")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    std::vector<engine::Ref<BattleBuffStateItem>> buffItemList;
};

} // namespace game
