#pragma once

#include "data/enums/WeaponAttributeType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game {

struct WeaponUpgradeSingleData;

// One attribute bar of the weapon screen: the current value's bar over the next level's bar,
// the value, the added value of the next level, the attribute's icon and name. The current bar
// glides to a new value at `animationSpeed` bar widths per second (a routine of the bar's, ended
// by the next value or by the bar's end).
class ProtertyItemUI : public engine::Behaviour {
public:
    float animationSpeed = 2.0f;
    engine::Ref<engine::Image> image;  // the current value
    engine::Ref<engine::Image> image2; // the next level, behind it
    engine::Ref<engine::Text> protertyValue;
    engine::Ref<engine::Text> addedValueText;
    engine::Ref<engine::Text> descValue;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> arrow; // beside the added value
    float defaultWidth = 0.0f;             // the full bar, taken from `image` when 0

    static constexpr auto Fields() {
        using T = ProtertyItemUI;
        return std::tuple{engine::Field<&T::animationSpeed>("animationSpeed"),
                          engine::Field<&T::image>("image"),
                          engine::Field<&T::image2>("image2"),
                          engine::Field<&T::protertyValue>("protertyValue"),
                          engine::Field<&T::addedValueText>("addedValueText"),
                          engine::Field<&T::descValue>("descValue"),
                          engine::Field<&T::icon>("icon"),
                          engine::Field<&T::arrow>("arrow"),
                          engine::Field<&T::defaultWidth>("defaultWidth")};
    }

    // progress and addedProgress are fractions of the full bar (0..1); an added text shows
    // only for an unlocked weapon with something to add. With `anim` the current bar glides to
    // `progress`, else it jumps there.
    void UpdateUI(bool isUnlock, WeaponAttributeType type, float progress, float addedProgress,
                  const std::string& addedValue, const std::string& value, bool anim);
    float CurrentProgress() const { return currProgress; }
    float TargetProgress() const { return targetProgress; }
    bool IsAnimating() const { return animating; }

    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    float FullWidth();
    void DrawCurrent();
    engine::Routine MoveBar();
    float currProgress = 0.0f;
    float targetProgress = 0.0f;
    bool animationToRight = false;
    bool animating = false;
    engine::Coroutine progressCor;
};

// The look of a slot tab: the selected mark and the label's colour.
class WeaponTabItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> selectImg;
    engine::Ref<engine::Text> des;
    engine::Color selectColor{1.0f, 0.78f, 0.2f, 1.0f};
    engine::Color normalColor{0.92f, 0.93f, 0.95f, 1.0f};

    static constexpr auto Fields() {
        using T = WeaponTabItemUI;
        return std::tuple{engine::Field<&T::selectImg>("selectImg"), engine::Field<&T::des>("des"),
                          engine::Field<&T::selectColor>("selectColor"),
                          engine::Field<&T::normalColor>("normalColor")};
    }

    void UpdateData(bool isSelect);
    bool IsSelected() const { return selected; }

    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    bool selected = false;
};

// The upgrade level panel: "Lv.N", the experience toward the next level and its bar.
class WeaponLevelInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> exp;
    engine::Ref<engine::Image> progressRect;
    float defaultWidth = 0.0f; // the full bar, taken from `progressRect` when 0

    static constexpr auto Fields() {
        using T = WeaponLevelInfo;
        return std::tuple{engine::Field<&T::level>("level"), engine::Field<&T::exp>("exp"),
                          engine::Field<&T::progressRect>("progressRect"),
                          engine::Field<&T::defaultWidth>("defaultWidth")};
    }

    // Draws an upgrade record (the weapon's saved level and kills).
    void UpdateInfo(WeaponUpgradeSingleData& record);

    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
