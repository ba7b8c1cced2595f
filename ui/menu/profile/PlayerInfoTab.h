#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/menu/PlayerInfoTabEnum.h"

#include <string_view>

namespace game {

// One tab button of the profile screen: its selected and normal pictures, the label's colour
// and the red point that tells something waits on the tab.
class PlayerInfoTab : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PlayerInfoTab";

    // authored
    engine::Ref<engine::Image> selectImg, normalImg, icon;
    engine::Ref<engine::Text> des;
    engine::Color selectColor{1.0f, 0.78f, 0.2f, 1.0f};
    engine::Color unselectColor{0.92f, 0.93f, 0.95f, 1.0f};
    engine::Color lockColor{0.45f, 0.47f, 0.5f, 1.0f};
    PlayerInfoTabEnum tabEnum = PlayerInfoTabEnum::None;
    engine::Ref<engine::GameObject> redPoint;
    bool isUnlock = true;

    // The select picture on and the normal one off when chosen, the reverse otherwise; an unlocked
    // tab's icon and label take the selected or unselected colour.
    void SetSelect(bool isSelect);
    void SetRedPointState(bool shown);
    bool IsSelected() const { return selected; }

    static constexpr auto Fields() {
        using S = PlayerInfoTab;
        using engine::Field;
        return std::tuple{Field<&S::selectImg>("selectImg"),
                          Field<&S::normalImg>("normalImg"),
                          Field<&S::icon>("icon"),
                          Field<&S::des>("des"),
                          Field<&S::selectColor>("selectColor"),
                          Field<&S::unselectColor>("unselectColor"),
                          Field<&S::lockColor>("lockColor"),
                          Field<&S::tabEnum>("tabEnum"),
                          Field<&S::redPoint>("redPoint"),
                          Field<&S::isUnlock>("isUnlock")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    bool selected = false;
};

} // namespace game
