#pragma once

#include "data/enums/FPSPropType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// The pop-up that sells one kind of prop for gold or gives it for a rewarded advertisement. A
// purchase saves the spent gold and the props in one transaction (the props are never left for
// the way home). A pooled screen living from InitUI to its close.
class GetPropUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "GetPropUI";
    static constexpr const char* TemplatePath = "UI/GetPropUI";

    // authored
    engine::Ref<engine::Text> propName, propDesc, propGoldCost;
    engine::Ref<engine::Image> propIcon;
    engine::Ref<engine::Button> propGoldBtn, propAdBtn, closeBtn;

    // per opening
    FPSPropType currentType = FPSPropType::None;
    int32_t cost = 0;
    int32_t count = 0;
    std::function<void()> onClose;

    // awardCount 0: the prop's own advertisement count.
    void InitUI(FPSPropType type, std::function<void()> closeCallBack, int32_t awardCount);
    // The gold button; false (a tip, the pop-up stays) without enough gold.
    bool OnBuyWithGold();
    void OnWatchAd();
    void Close();

    static constexpr auto Fields() {
        using S = GetPropUI;
        using engine::Field;
        return std::tuple{Field<&S::propName>("propName"),         Field<&S::propDesc>("propDesc"),
                          Field<&S::propGoldCost>("propGoldCost"), Field<&S::propIcon>("propIcon"),
                          Field<&S::propGoldBtn>("propGoldBtn"),   Field<&S::propAdBtn>("propAdBtn"),
                          Field<&S::closeBtn>("closeBtn")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void GiveProps(bool saveGoldWithThem);
};

} // namespace game
