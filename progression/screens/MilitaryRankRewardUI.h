#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "progression/MilitaryRank.h"
#include "progression/screens/ListPage.h"
#include "progression/screens/MilitaryRankAwardUIItem.h"
#include "progression/screens/PagedList.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The rank reward list: one row per MilitaryRank row with rewards, a page of rows at a time
// (the page buttons move it), opened at the first claimable row, else the last claimed one. A
// claim grants and marks the row claimed in one transaction, shows what it granted, and the
// rows are drawn again. A pooled screen opened by `Open`; closing tells the menu to redraw its
// function buttons, runs the close callback once and gives the screen back.
class MilitaryRankRewardUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MilitaryRankRewardUI";
    static constexpr const char* TemplatePath = "UI/MilitaryRankRewardUI";

    // authored
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> previousBtn;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> rankText; // "Lv.n" of the saved kills
    engine::Ref<engine::Text> pageText; // "page/pages"
    // the rows, in child order (gathered when the screen first wakes)
    std::vector<engine::Ref<MilitaryRankAwardUIItem>> rows;

    std::vector<MilitaryRankAwardUIItemData> currentDatas;
    ListPage page;
    std::function<void()> onClose;

    // Null when the template is missing (logged).
    static engine::Ref<MilitaryRankRewardUI> Open(std::function<void()> onClose);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitUI();
    void ShowPage(ListPage shown);
    void OnClickGetReward(int32_t level);
    void OnCloseUI();

    // Claims the row (grant and claimed mark in one save), shows what it granted and tells the
    // gold counters; false, with nothing done, when the row is not claimable.
    static bool ClaimAndShow(int32_t level);
    // Where the list opens: the first claimable row, else the last claimed one, else the top.
    static int32_t JumpIndex(const std::vector<MilitaryRankAwardUIItemData>& datas);

    static constexpr auto Fields() {
        using S = MilitaryRankRewardUI;
        using engine::Field;
        return std::tuple{Field<&S::closeBtn>("closeBtn"), Field<&S::previousBtn>("previousBtn"),
                          Field<&S::nextBtn>("nextBtn"),   Field<&S::title>("title"),
                          Field<&S::rankText>("rankText"), Field<&S::pageText>("pageText")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    ButtonHandlers handlers;
};

} // namespace game
