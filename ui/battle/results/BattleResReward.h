#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Sprite.h"

#include <array>
#include <string_view>

namespace game {

// The star and crown bar of the campaign result: a slider that fills towards this battle's
// progress and lights the three stars and the crown as it passes them (0.264, 0.515, 0.757, 1.0),
// each once; a star not earned before also opens its box. The crown lights only while the
// battle's countdown was still running. Part of the result screen's tree.
class BattleResReward : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleResReward";
    static constexpr std::array<float, 4> thresholds{0.264f, 0.515f, 0.757f, 1.0f};

    // authored
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> dot1, dot2, dot3, dot4;
    engine::Ref<engine::Image> box1, box2, box3, box4;
    engine::Ref<engine::Sprite> boxOpen, boxClose;
    engine::Color dotLight = engine::Color::yellow();
    engine::Color dotBlack = engine::Color::gray();

    // earned before this battle; the one-shot lights of this reveal
    std::array<bool, 4> isOpen{};
    std::array<bool, 4> callStar{};

    void InitUI(bool isOpenStar1, bool isOpenStar2, bool isOpenStar3, bool isOpenCrown);
    // Fills the bar to `progress` over `animDuration` seconds of game time.
    void PlaySliderAni(float progress, float animDuration);
    void DisposeUI();
    // Which marks are lit now.
    bool IsLit(size_t mark) const { return lit[mark]; }

    static constexpr auto Fields() {
        using S = BattleResReward;
        using engine::Field;
        return std::tuple{
            Field<&S::slider>("slider"),    Field<&S::dot1>("dot1"),         Field<&S::dot2>("dot2"),
            Field<&S::dot3>("dot3"),        Field<&S::dot4>("dot4"),         Field<&S::box1>("box1"),
            Field<&S::box2>("box2"),        Field<&S::box3>("box3"),         Field<&S::box4>("box4"),
            Field<&S::boxOpen>("boxOpen"),  Field<&S::boxClose>("boxClose"), Field<&S::dotLight>("dotLight"),
            Field<&S::dotBlack>("dotBlack")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void OnValueChanged(float value);
    void Light(size_t mark);
    engine::Routine FillSlider(float target, float duration);
    engine::Ref<engine::Image> Dot(size_t mark) const;
    engine::Ref<engine::Image> Box(size_t mark) const;

    std::array<bool, 4> lit{};
    engine::Coroutine fillCor;
};

} // namespace game
