#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// The tower's panel on the home screen: the saved floor of the floor count ("Floor n/m", n in
// red), the tower mode's description, and the button that opens the floor reward list. Part of
// the menu's tree: the menu calls `InitUI` when it is enabled and `UnInit` when it is disabled.
class TowerRootUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "TowerRootUI";

    // authored
    engine::Ref<engine::Button> awardBtn;
    engine::Ref<engine::Text> currentFloor;
    engine::Ref<engine::Text> des;

    void InitUI();
    void UpdateUI();
    void UnInit();

    static constexpr auto Fields() {
        using S = TowerRootUI;
        using engine::Field;
        return std::tuple{Field<&S::awardBtn>("awardBtn"), Field<&S::currentFloor>("currentFloor"),
                          Field<&S::des>("des")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId awardListener = 0;
};

} // namespace game
