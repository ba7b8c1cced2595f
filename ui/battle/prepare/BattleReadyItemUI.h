#pragma once

#include "data/enums/FPSPropType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <functional>
#include <string_view>

namespace game {

// One prop row of the battle-ready screen: the prop's picture and the saved count, drawn in the
// warning colours when none is left; its button asks the screen for more of the prop. Part of
// the screen's tree, bound from `InitUI` to `DisposeUI`.
class BattleReadyItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleReadyItemUI";

    // authored
    FPSPropType type = FPSPropType::Grenade;
    engine::Ref<engine::Text> count;
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btn;
    engine::Color nomral{0.14f, 0.17f, 0.21f, 0.96f};
    engine::Color notEnough{0.45f, 0.12f, 0.1f, 0.96f};
    engine::Color nomralCount{0.92f, 0.93f, 0.95f, 1.0f};
    engine::Color notEnoughCount{0.9f, 0.22f, 0.2f, 1.0f};

    std::function<void(FPSPropType)> onClick;

    void InitUI(std::function<void(FPSPropType)> clickEvent);
    // Redraws the saved count of the row's prop.
    void UpdateCount();
    void DisposeUI();

    static constexpr auto Fields() {
        using S = BattleReadyItemUI;
        using engine::Field;
        return std::tuple{Field<&S::type>("type"),
                          Field<&S::count>("count"),
                          Field<&S::back>("back"),
                          Field<&S::icon>("icon"),
                          Field<&S::btn>("btn"),
                          Field<&S::nomral>("nomral"),
                          Field<&S::notEnough>("notEnough"),
                          Field<&S::nomralCount>("nomralCount"),
                          Field<&S::notEnoughCount>("notEnoughCount")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId clickListener = 0;
};

} // namespace game
