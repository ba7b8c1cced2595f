/*
 * Declares a menu tab that keeps its selected and unlocked state and turns the two into images and
 * one shared tint. The caller supplies both states; IsOpenNow answers from functionType alone and
 * does not touch the stored ones.
 */
#pragma once

#include "data/enums/FunctionType.h"
#include "data/enums/LevelType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// The look of one mode tab of the menu: selected or not, open or locked.
class SceneTapItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "SceneTapItemUI";

    // authored
    engine::Ref<engine::Image> selectImg, normalImg, icon;
    engine::Ref<engine::Text> des;
    // One of these three colors at a time tints both the icon and the text.
    engine::Color selectColor{0.95f, 0.96f, 0.98f, 1.0f};
    engine::Color unselectColor{0.7f, 0.72f, 0.76f, 1.0f};
    engine::Color lockColor{0.35f, 0.36f, 0.4f, 1.0f};
    LevelType levelType = LevelType::None;
    FunctionType functionType = FunctionType::None; // None: always open

    // The states last passed in. They are left out of Fields, unlike the authored members.
    bool isUnlock = true;
    bool isSelect = false;

    void UpdateData(bool selected, bool unlocked);
    // Changes the lock alone and recolors with the stored selection, so the tab need not be
    // selected again.
    void UpdateIsUnlock(bool unlocked);
    // Open now: no function, or its function is open.
    bool IsOpenNow() const;

    static constexpr auto Fields() {
        using S = SceneTapItemUI;
        using engine::Field;
        return std::tuple{Field<&S::selectImg>("selectImg"),
                          Field<&S::normalImg>("normalImg"),
                          Field<&S::icon>("icon"),
                          Field<&S::des>("des"),
                          Field<&S::selectColor>("selectColor"),
                          Field<&S::unselectColor>("unselectColor"),
                          Field<&S::lockColor>("lockColor"),
                          Field<&S::levelType>("levelType"),
                          Field<&S::functionType>("functionType")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
