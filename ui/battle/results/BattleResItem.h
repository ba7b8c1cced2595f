#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string_view>

namespace game {

// One line of the campaign result ("kills 3/12"): shown at full alpha with "current/total".
// Part of the result screen's tree.
class BattleResItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleResItem";

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> countText;

    void Init(int32_t current, int32_t total);

    static constexpr auto Fields() {
        using S = BattleResItem;
        return std::tuple{engine::Field<&S::group>("group"), engine::Field<&S::countText>("countText")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
