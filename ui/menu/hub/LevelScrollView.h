#pragma once

#include "data/enums/LevelFuncType.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// One campaign level of the menu's level list.
struct LevelScrollItemData {
    int32_t Level = 1; // from 1
    bool isTankLevel = false;
    LevelFuncType funcT = LevelFuncType::None;
};

// Shared by the list and its cells.
struct LevelScrollContext {
    int32_t SelectedIndex = -1;
    std::function<void(int32_t index, bool force)> OnCellClicked;
};

// One level of the list: its number, lock or selection look, and its stars and crown.
class LevelScrollCell : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "LevelScrollCell";
    static constexpr const char* CrownStarClip = "LevelScrollCrownStarAni";

    // authored
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> starLeft, starCenter, starRight, crown;
    engine::Ref<engine::GameObject> funcObj;
    engine::Ref<engine::Animation> starAnimation;
    engine::Color balckColor{0.08f, 0.09f, 0.12f, 1.0f};
    engine::Color grayColor{0.45f, 0.47f, 0.5f, 1.0f};
    engine::Color whiteColor{0.95f, 0.96f, 0.98f, 1.0f};
    engine::Color lockColor{0.2f, 0.21f, 0.24f, 1.0f};
    engine::Color unlockColor{0.7f, 0.72f, 0.76f, 1.0f};
    engine::Color selectColor{0.2f, 0.45f, 0.85f, 1.0f};

    // set by the view
    int32_t Index = -1;
    std::shared_ptr<LevelScrollContext> Context;

    // Wires the button to the context's click callback with this cell's index.
    void Initialize(std::shared_ptr<LevelScrollContext> context);
    void UpdateContent(const LevelScrollItemData& item);
    void OnDestroy() override;

    static constexpr auto Fields() {
        using S = LevelScrollCell;
        using engine::Field;
        return std::tuple{Field<&S::message>("message"),
                          Field<&S::image>("image"),
                          Field<&S::button>("button"),
                          Field<&S::starLeft>("starLeft"),
                          Field<&S::starCenter>("starCenter"),
                          Field<&S::starRight>("starRight"),
                          Field<&S::crown>("crown"),
                          Field<&S::funcObj>("funcObj"),
                          Field<&S::starAnimation>("starAnimation"),
                          Field<&S::balckColor>("balckColor"),
                          Field<&S::grayColor>("grayColor"),
                          Field<&S::whiteColor>("whiteColor"),
                          Field<&S::lockColor>("lockColor"),
                          Field<&S::unlockColor>("unlockColor"),
                          Field<&S::selectColor>("selectColor")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId clickListener = 0;
    bool wired = false;
};

// The campaign level list of the menu. It shows its entries on a fixed row of authored cells,
// the window of entries moved so the selected level sits in the middle, with a previous and a
// next arrow; a selection made by a tap or by the menu moves the window at once.
class LevelScrollView : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "LevelScrollView";

    engine::Ref<engine::Button> prevBtn, nextBtn;    // authored
    std::vector<engine::Ref<LevelScrollCell>> cells; // the child cells in order, gathered on waking

    // called with the entry and whether the selection was forced
    std::function<void(const LevelScrollItemData&, bool)> onSelectionChanged;
    int32_t maxItemCount = 0;

    void Initialize();
    void UpdateData(std::vector<LevelScrollItemData> items);
    void SetTotalCount(int32_t count) { maxItemCount = count; }
    // Fixed rows jump to a selection at once, so the list is never caught moving.
    bool IsScrolling() const { return false; }
    void SelectCell(int32_t index, bool force);
    void SelectNextCell() { SelectCell(context->SelectedIndex + 1, false); }
    void SelectPrevCell() { SelectCell(context->SelectedIndex - 1, false); }
    void UpdateSelection(int32_t index);
    void ForceUpdateSelection(int32_t index);
    void RefreshItem();

    int32_t SelectedIndex() const { return context->SelectedIndex; }
    // The entry index of the first cell.
    int32_t FirstShown() const { return firstShown; }
    const std::vector<LevelScrollItemData>& Items() const { return items; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = LevelScrollView;
        using engine::Field;
        return std::tuple{Field<&S::prevBtn>("prevBtn"), Field<&S::nextBtn>("nextBtn")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void ScrollTo(int32_t index);
    std::shared_ptr<LevelScrollContext> context = std::make_shared<LevelScrollContext>();
    std::vector<LevelScrollItemData> items;
    int32_t firstShown = 0;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
};

} // namespace game
