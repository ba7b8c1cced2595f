#pragma once

#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/lists/ScrollListCell.h"
#include "ui/lists/ScrollListContext.h"
#include "ui/lists/ScrollListView.h"

namespace game {

class WeaponScrollItemData;

// One cell of the weapon grid: the entry's icon and name, its lock and equipped marks, and the
// selected look; a tap reports the cell's entry to the grid's click callback.
class WeaponCell : public ScrollGridCell<const WeaponScrollItemData*, ScrollGridContext> {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> lockMark;
    engine::Ref<engine::GameObject> equipedMark;
    engine::Ref<engine::Button> button;
    engine::Color selectColor{0.95f, 0.7f, 0.15f, 1.0f};
    engine::Color normalColor{0.18f, 0.2f, 0.25f, 1.0f};

    static constexpr auto Fields() {
        using T = WeaponCell;
        return std::tuple{engine::Field<&T::background>("background"),
                          engine::Field<&T::icon>("icon"),
                          engine::Field<&T::label>("label"),
                          engine::Field<&T::lockMark>("lockMark"),
                          engine::Field<&T::equipedMark>("equipedMark"),
                          engine::Field<&T::button>("button"),
                          engine::Field<&T::selectColor>("selectColor"),
                          engine::Field<&T::normalColor>("normalColor")};
    }

    void Initialize() override;
    void UpdateContent(const WeaponScrollItemData* const& item) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OnTap();
};

// The weapon screen's grid: the entries of the slot shown, owned by the screen's lists.
class WeaponScrollView : public ScrollListView<const WeaponScrollItemData*, ScrollGridContext, WeaponCell> {};

} // namespace game
