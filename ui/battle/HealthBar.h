#pragma once

#include <cstdint>
#include <string>

#include "actors/CharacterHealthBar.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"

namespace engine {
class Animation;
class Image;
class Slider;
class Text;
} // namespace engine

namespace kit {
class HealthControllerBase;
}

namespace game {

// The world-space bar over a computer-controlled character or a practice target (template
// "UI/HealthBar"), a part of the character linked to its health (the nearest health component
// above the bar unless the character's template links one): a health slider in the side's colour,
// the flag and name in the arena modes, a head-shot mark for 2 s after the player's head shot,
// and a ring counting down to a soldier's next shot outside the arena modes. Each frame a shown
// part faces the player's camera and is scaled by its distance to it. A hit refreshes the bar;
// the character's death hides it.
class HealthBar : public CharacterHealthBar {
public:
    static constexpr const char* TemplatePath = "UI/HealthBar";
    static constexpr const char* HeadshotClip = "HeadshotAni";

    // authored
    engine::Vector2 lerpDistanceRange{5.0f, 30.0f};     // near, far camera distance (metres)
    engine::Vector2 lerpScaleRange{1.0f, 3.0f};         // bar and mark scale at 0 and at far
    engine::Vector2 lerpScaleProgressRange{1.0f, 3.0f}; // the same for the fire ring
    engine::Color targetColor = engine::Color::red();
    engine::Color teamColor = engine::Color::green();
    engine::Color neutralColor = engine::Color::white();
    float headshotFxTime = 2.0f; // seconds the mark shows
    // links
    engine::Ref<kit::HealthControllerBase> healthCtrl;
    engine::Ref<engine::GameObject> healthRoot;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Transform> healthTrans;
    engine::Ref<engine::Image> healthImg;
    engine::Ref<engine::GameObject> headshotRoot;
    engine::Ref<engine::Animation> headshotAni;
    engine::Ref<engine::Transform> headshotTrans;
    engine::Ref<engine::GameObject> progressRoot;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> progressTxt;
    engine::Ref<engine::Transform> progressTrans;
    engine::Ref<engine::GameObject> infoRoot;
    engine::Ref<engine::Image> countryImage;
    engine::Ref<engine::Text> nameText;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using H = HealthBar;
        return std::tuple{engine::Field<&H::lerpDistanceRange>("lerpDistanceRange"),
                          engine::Field<&H::lerpScaleRange>("lerpScaleRange"),
                          engine::Field<&H::lerpScaleProgressRange>("lerpScaleProgressRange"),
                          engine::Field<&H::targetColor>("targetColor"),
                          engine::Field<&H::teamColor>("teamColor"),
                          engine::Field<&H::neutralColor>("neutralColor"),
                          engine::Field<&H::headshotFxTime>("headshotFxTime"),
                          engine::Field<&H::healthCtrl>("healthCtrl"),
                          engine::Field<&H::healthRoot>("healthRoot"),
                          engine::Field<&H::healthSlider>("healthSlider"),
                          engine::Field<&H::healthTrans>("healthTrans"),
                          engine::Field<&H::healthImg>("healthImg"),
                          engine::Field<&H::headshotRoot>("headshotRoot"),
                          engine::Field<&H::headshotAni>("headshotAni"),
                          engine::Field<&H::headshotTrans>("headshotTrans"),
                          engine::Field<&H::progressRoot>("progressRoot"),
                          engine::Field<&H::progressFill>("progressFill"),
                          engine::Field<&H::progressTxt>("progressTxt"),
                          engine::Field<&H::progressTrans>("progressTrans"),
                          engine::Field<&H::infoRoot>("infoRoot"),
                          engine::Field<&H::countryImage>("countryImage"),
                          engine::Field<&H::nameText>("nameText")};
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // which parts show
    bool healthAble = false;
    bool headshotAble = false;
    bool fireProgressAble = false;
    // clocks, seconds
    float headshotDt = 0.0f;
    float fireProgressDt = 0.0f;
    float fireProgressDtOld = 0.0f; // when the ring's text last changed
    float fireProgressDuration = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // CharacterHealthBar
    void ResetData(const std::string& displayName, FactionType faction, int32_t country) override;
    void HeadShot() override { SetHeadshotActive(true); }
    // Nothing for a delay of 0 or less, a dead character or in the arena modes.
    void EnabledFireProgress(float fireDelayTime) override;
    void SetFireProgressActive(bool active) override;
    void UpdateHealthValue() override { SetHealthActive(true); }

    void SetHealthActive(bool active);
    void SetHeadshotActive(bool active);

    // The colour of a character of `faction` in the current battle.
    engine::Color SideColor(FactionType faction) const;
    // s0 + (s1 - s0) x (d / far), the fraction kept in 0..1, with d the distance to the player's
    // camera (3 without a camera) clamped into lerpDistanceRange.
    float DistanceScale(const engine::Vector2& scales) const;

private:
    void OnReceiveDamage(const kit::DamageInfo& damage);
    void UpdateFireProgress(float dt);
    void RefreshSlider();
    // The player's camera, or null.
    static engine::Ref<engine::Transform> CameraTrans();

    engine::Ref<engine::Transform> cacheTrans;
    engine::ListenerId damageListener = 0;
};

} // namespace game
