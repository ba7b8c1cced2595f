#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "progression/screens/StarRewardItem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The star track screen: the stars gathered of the track's total and one cell per slot. A free
// reward is claimed at once; an advertisement reward after the advertisement was watched. Every
// claim grants and saves in one transaction and the cells are shown again. A pooled screen
// opened by `Open`; closing tells the menu to redraw its function buttons and gold, runs the
// close callback once and gives the screen back.
class StarRewardUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "StarRewardUI";
    static constexpr const char* TemplatePath = "UI/StarRewardUI";

    // authored
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> starCount;
    // the slots' cells, in child order (gathered when the screen first wakes)
    std::vector<engine::Ref<StarRewardItem>> cells;

    std::function<void()> onClose;

    static engine::Ref<StarRewardUI> Open(std::function<void()> onClose);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitUI();
    void OnGoldGet(int32_t slot);
    // The advertisement's answer for a slot's advertisement reward.
    void OnADPlaySuccessGet(int32_t slot, bool success);
    void OnCloseUI();

    static constexpr auto Fields() {
        using S = StarRewardUI;
        using engine::Field;
        return std::tuple{Field<&S::closeBtn>("closeBtn"), Field<&S::title>("title"),
                          Field<&S::starCount>("starCount")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId closeListener = 0;
};

} // namespace game
