#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "progression/screens/ListPage.h"
#include "progression/screens/PagedList.h"
#include "progression/screens/TowerAwardUIItem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The tower's floor reward list: one row per TowerReward row (floor = position + 1), a page of
// rows at a time, opened at the page of the saved current floor. It only reads: the floor
// rewards are paid by the tower result. A pooled screen opened by `Open`; the banner is hidden
// while it is open. Closing shows the banner again, tells the menu to redraw its function
// buttons, runs the close callback once and gives the screen back.
class TowerAwardUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "TowerAwardUI";
    static constexpr const char* TemplatePath = "UI/TowerAewardUI";

    // authored
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> previousBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> pageText;
    // the rows, in child order (gathered when the screen first wakes)
    std::vector<engine::Ref<TowerAwardUIItem>> rows;

    std::vector<TowerAwardUIItemData> datas;
    ListPage page;
    std::function<void()> onClose;

    // Null when the template is missing (logged).
    static engine::Ref<TowerAwardUI> Open(std::function<void()> onClose);
    // One entry per TowerReward row, in table order.
    static std::vector<TowerAwardUIItemData> BuildDatas();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitUI();
    void ShowPage(ListPage shown);
    void OnCloseUI();

    static constexpr auto Fields() {
        using S = TowerAwardUI;
        using engine::Field;
        return std::tuple{Field<&S::closeBtn>("closeBtn"), Field<&S::previousBtn>("previousBtn"),
                          Field<&S::nextBtn>("nextBtn"), Field<&S::title>("title"),
                          Field<&S::pageText>("pageText")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    ButtonHandlers handlers;
};

} // namespace game
