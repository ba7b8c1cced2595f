#pragma once

#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// One entry of an arena mode's map list: a map, or the random entry (map `GameMain`).
struct PvPItemData {
    SceneType mapType = SceneType::GameMain;
    LevelType levelType = LevelType::None;
    bool isSelect = false;
    bool isUnlock = false;
    int32_t unlockLevel = 0;     // the campaign level that opens the map
    int32_t UnlcokGoldCount = 0; // the gold that opens it earlier
};

// Shared by the map list and its cells.
struct PvPItemContext {
    int32_t SelectedIndex = -1;
    std::function<void(int32_t)> OnCellClick;
    std::function<void(int32_t)> OnUnlcokClock; // a map was bought
};

// One map of the list: icon, name, and for a locked map its unlock level and price button.
class PvPItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PvPItem";
    static constexpr int32_t UnlockLevelWord = 1221;

    // authored
    engine::Ref<engine::Button> itemBtn;
    engine::Ref<engine::Image> mapIcon;
    engine::Ref<engine::GameObject> selectIcon;
    engine::Ref<engine::Text> mapTxt, unlockText, goldCount;
    engine::Ref<engine::GameObject> lockGo, unlockButtonGo;
    engine::Ref<engine::Button> unlockButton;

    int32_t Index = -1;
    std::shared_ptr<PvPItemContext> Context;
    PvPItemData curentData;

    void Initialize(std::shared_ptr<PvPItemContext> context);
    void UpdateContent(const PvPItemData& entry);
    void UpdateItem();
    void OnClickItem();
    // Buys a locked map: not enough gold shows the toast and changes nothing.
    void OnClickUnlockItem();
    void OnDestroy() override;

    static constexpr auto Fields() {
        using S = PvPItem;
        using engine::Field;
        return std::tuple{Field<&S::itemBtn>("itemBtn"),
                          Field<&S::mapIcon>("mapIcon"),
                          Field<&S::selectIcon>("selectIcon"),
                          Field<&S::mapTxt>("mapTxt"),
                          Field<&S::unlockText>("unlockText"),
                          Field<&S::goldCount>("goldCount"),
                          Field<&S::lockGo>("lockGo"),
                          Field<&S::unlockButtonGo>("unlockButtonGo"),
                          Field<&S::unlockButton>("unlockButton")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners;
};

// The map grid on a fixed set of authored cells (every mode lists at most as many maps).
class PvPScrollView : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PvPScrollView";

    std::vector<engine::Ref<PvPItem>> cells; // the child cells in order, gathered on waking
    std::function<void(int32_t)> onSelectionChanged;

    void Awake() override;
    void UpdateData(std::vector<PvPItemData> entries);
    void OnCellClicked(std::function<void(int32_t)> callback) { context->OnCellClick = std::move(callback); }
    void OnUnlockButtonClicked(std::function<void(int32_t)> callback) {
        context->OnUnlcokClock = std::move(callback);
    }
    void SelectCell(int32_t index);
    void UpdateSelection(int32_t index);
    void RefreshItem();
    const std::vector<PvPItemData>& Items() const { return items; }

private:
    void GatherCells();
    std::shared_ptr<PvPItemContext> context = std::make_shared<PvPItemContext>();
    std::vector<PvPItemData> items;
};

// The menu's map panel for an arena mode: the random entry, the open maps, then the locked ones.
class PvPUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PvPUI";

    // authored
    engine::Ref<PvPScrollView> pvpScrollView;
    engine::Ref<engine::Text> des; // the mode's description

    std::vector<PvPItemData> currentData;
    SceneType selectSceneType = SceneType::GameMain; // the map start will use
    LevelType currentType = LevelType::None;
    int32_t maxUnlockCount = 0; // the random entry plus the open maps
    bool randomChosen = true;   // the random entry is the one marked

    void InitUI(LevelType type);
    void InitData(LevelType type);
    void UpdateScrollView();
    void SelectCell(int32_t index);
    void OnUnlockClicked(int32_t index);
    SceneType GetCurrMapType() const { return selectSceneType; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&PvPUI::pvpScrollView>("pvpScrollView"),
                          engine::Field<&PvPUI::des>("des")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
