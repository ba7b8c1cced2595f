#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"

namespace engine {
class Material;
}

namespace game {

// Makes a material blink while the player cannot be hurt: its colour property `surfaceName`
// fades from `balckColor` to `defaultColor` over `immortalDuration` seconds, then back, and so
// on, from after the frame's updates; switched off it shows `defaultColor`. The material is the
// instance handed to Init by the component that made it, which owns it.
class ImmortalEffect : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "ImmortalEffect";

    std::string surfaceName = "_BaseColor";
    float immortalDuration = 0.5f; // seconds of one fade
    engine::Color defaultColor = engine::Color::white();
    engine::Color balckColor = engine::Color::black();

    void Init(const engine::Ref<engine::Material>& mat);
    void SetImmortal(bool able);
    bool IsImmortal() const { return immortalAble; }
    engine::Color CurrentColor() const { return currentColor; }

    void LateUpdate() override;
    void OnDestroy() override { updateMat = nullptr; }

    static constexpr auto Fields() {
        using E = ImmortalEffect;
        return std::tuple{engine::Field<&E::surfaceName>("surfaceName"),
                          engine::Field<&E::immortalDuration>("immortalDuration"),
                          engine::Field<&E::defaultColor>("defaultColor"),
                          engine::Field<&E::balckColor>("balckColor")};
    }

private:
    void Show(const engine::Color& color);

    bool immortalAble = false;
    float immortalDt = 0.0f;
    bool fadeIn = false;
    engine::Ref<engine::Material> updateMat;
    engine::Color currentColor = engine::Color::white();
};

} // namespace game
