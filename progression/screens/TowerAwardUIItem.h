#pragma once

#include "data/enums/GoodsType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/results/GoodsIconItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One tower floor as the floor reward list shows it.
struct TowerAwardUIItemData {
    int32_t level = 0; // the floor
    std::vector<GoodsType> goodsType;
    std::vector<int32_t> goodsCount;
};

// One row of the floor reward list: "Floor n" (the current floor's number in red on its own
// background), up to six rewards, and the cleared mark over floors below the current one. Part of
// the list screen's tree.
class TowerAwardUIItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "TowerAwardUIItem";
    static constexpr std::size_t MaxIcons = 6;

    // authored
    engine::Ref<engine::Text> level;
    engine::Ref<engine::GameObject> bg1; // the current floor's background
    engine::Ref<engine::GameObject> bg2; // every other floor's
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> received;
    engine::Color nomarlColor{0.92f, 0.93f, 0.95f, 1.0f};
    engine::Color redColor{0.9f, 0.22f, 0.2f, 1.0f};
    engine::Color textSpecialColor{1.0f, 0.8f, 0.2f, 1.0f};
    // the reward icons, in child order (gathered when the row first wakes)
    std::vector<engine::Ref<GoodsIconItem>> icons;

    TowerAwardUIItemData currData;

    void Awake() override;
    // Shows a floor against the saved current floor; `Hide` empties the row's place.
    void UpdateContent(const TowerAwardUIItemData& data, int32_t currentFloor);
    void Hide();
    // The level text: word 1222 with the floor, the current floor's number highlighted.
    std::string LevelText(int32_t floor, bool isCurrent) const;

    static constexpr auto Fields() {
        using S = TowerAwardUIItem;
        using engine::Field;
        return std::tuple{Field<&S::level>("level"),       Field<&S::bg1>("bg1"),
                          Field<&S::bg2>("bg2"),           Field<&S::mask>("mask"),
                          Field<&S::received>("received"), Field<&S::nomarlColor>("nomarlColor"),
                          Field<&S::redColor>("redColor"), Field<&S::textSpecialColor>("textSpecialColor")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
