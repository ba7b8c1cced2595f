#pragma once

#include "data/enums/SceneType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <functional>
#include <string_view>
#include <tuple>

namespace game {

class MatchSelectMapItem;

// One authored entry of the map picker: the map and its picture, and the entry on the screen
// that shows it (bound by the picker when it wakes). `SceneType::GameMain` is the random entry.
struct MatchSelectMapItemData {
    SceneType mapType = SceneType::GameMain;
    engine::Ref<engine::Sprite> mapSprite;
    engine::Ref<MatchSelectMapItem> item;

    static constexpr auto Fields() {
        using S = MatchSelectMapItemData;
        return std::tuple{engine::Field<&S::mapType>("mapType"), engine::Field<&S::mapSprite>("mapSprite")};
    }
};

// One map of the map picker: its picture and name, marked while it is the chosen one. Its button
// asks the picker to choose it unless it is chosen already. Lives in the picker's template.
class MatchSelectMapItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MatchSelectMapItem";

    // authored
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> mapImg;
    engine::Ref<engine::Text> mapName;
    engine::Ref<engine::Image> mark;
    engine::Ref<engine::GameObject> lockRoot;
    engine::Color selectColor{1.0f, 0.8f, 0.2f, 1.0f};
    engine::Color unSelectColor{0.92f, 0.93f, 0.95f, 1.0f};
    engine::Ref<engine::Sprite> selectSpr, unSelectSpr;

    MatchSelectMapItemData data;
    bool isSelect = false;
    std::function<void(engine::Ref<MatchSelectMapItem>)> onSelect;

    void InitItem(const MatchSelectMapItemData& entry, bool select);
    void UpdateItem(bool select);
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = MatchSelectMapItem;
        using engine::Field;
        return std::tuple{Field<&S::btn>("btn"),
                          Field<&S::mapImg>("mapImg"),
                          Field<&S::mapName>("mapName"),
                          Field<&S::mark>("mark"),
                          Field<&S::lockRoot>("lockRoot"),
                          Field<&S::selectColor>("selectColor"),
                          Field<&S::unSelectColor>("unSelectColor"),
                          Field<&S::selectSpr>("selectSpr"),
                          Field<&S::unSelectSpr>("unSelectSpr")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
