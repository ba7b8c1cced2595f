#pragma once

#include "data/enums/CountryType.h"
#include "data/enums/PlayerIconType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"

#include <functional>
#include <string_view>

namespace game {

// One pick of the profile's country or head icon list: a picture, its selection frame and the
// button. A tap on an unselected item selects it and tells the list; a tap on the selected one
// does nothing. Pooled: the list spawns and gives back its items.
template <class Item, class Type> class PlayerChoiceItem : public engine::Behaviour {
public:
    // authored
    engine::Ref<engine::Button> iconBtn;
    engine::Ref<engine::Image> selectIcon;
    engine::Ref<engine::Image> picture;

    Type type{};
    bool isSelect = false;
    std::function<void(Item&)> onClickItem;

    void Start() override {
        if (iconBtn) {
            iconBtn->onClick.AddListener(this, &PlayerChoiceItem::OnItemClick);
        }
    }
    void OnDestroy() override {
        if (iconBtn) {
            iconBtn->onClick.RemoveListener(this, &PlayerChoiceItem::OnItemClick);
        }
    }
    // `saved`: the saved choice, which marks its item selected.
    void InitItem(Type itemType, const engine::Ref<engine::Sprite>& sprite, Type saved) {
        type = itemType;
        if (picture) {
            picture->sprite = sprite;
        }
        UpdateItem(itemType == saved);
    }
    void UpdateItem(bool selected) {
        isSelect = selected;
        if (selectIcon) {
            selectIcon->SetEnabled(selected);
        }
    }
    void OnItemClick() {
        if (isSelect) {
            return;
        }
        UpdateItem(true);
        if (onClickItem) {
            onClickItem(static_cast<Item&>(*this));
        }
    }
};

class PlayerCountryItem : public PlayerChoiceItem<PlayerCountryItem, CountryType> {
public:
    static constexpr std::string_view typeName = "PlayerCountryItem";
    static constexpr auto Fields() {
        using S = PlayerCountryItem;
        using engine::Field;
        return std::tuple{Field<&S::iconBtn>("iconBtn"), Field<&S::selectIcon>("selectIcon"),
                          Field<&S::picture>("countryIcon")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

class PlayerIconItem : public PlayerChoiceItem<PlayerIconItem, PlayerIconType> {
public:
    static constexpr std::string_view typeName = "PlayerIconItem";
    static constexpr auto Fields() {
        using S = PlayerIconItem;
        using engine::Field;
        return std::tuple{Field<&S::iconBtn>("iconBtn"), Field<&S::selectIcon>("selectIcon"),
                          Field<&S::picture>("headIcon")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
