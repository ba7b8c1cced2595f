#pragma once

#include "actors/triggers/MineClearPanel.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game {

// The mine-clearing panel ("DynamicTrigger/MineClearUI") a mine trigger shows while the player
// stands on its mine: two half circles fill from red to green as the clear runs, over a
// countdown, with a ticking sound; at the end the panel plays its closing clip, tells the trigger
// and hides a second later. Pooled and held by its trigger.
class MineClearUI : public MineClearPanel {
public:
    static constexpr const char* ShowClip = "MineClearUIC4Ani";
    static constexpr const char* EndClip = "MainClearUIC4DisappearAni";
    static constexpr float HideAfterSeconds = 1.0f;

    engine::Ref<engine::Animation> uiAni;
    engine::Ref<engine::RectTransform> aniRoot;
    engine::Ref<engine::CanvasGroup> aniGroup;
    engine::Ref<engine::GameObject> clearRoot;
    engine::Ref<engine::Image> circleLeft, circleRight;
    engine::Ref<engine::Text> countDown;
    engine::Color redColor = engine::Color(0.9f, 0.25f, 0.2f, 1.0f);
    engine::Color greenColor = engine::Color(0.45f, 0.8f, 0.25f, 1.0f);
    float clipDuration = 0.6f; // seconds between ticks
    engine::Ref<engine::AudioClip> clearClip, clearingClip, clearEndClip;

    static constexpr auto Fields() {
        using T = MineClearUI;
        using engine::Field;
        return std::tuple{Field<&T::uiAni>("uiAni"),
                          Field<&T::aniRoot>("aniRoot"),
                          Field<&T::aniGroup>("aniGroup"),
                          Field<&T::clearRoot>("clearRoot"),
                          Field<&T::circleLeft>("circleLeft"),
                          Field<&T::circleRight>("circleRight"),
                          Field<&T::countDown>("countDown"),
                          Field<&T::redColor>("redColor"),
                          Field<&T::greenColor>("greenColor"),
                          Field<&T::clipDuration>("clipDuration"),
                          Field<&T::clearClip>("clearClip"),
                          Field<&T::clearingClip>("clearingClip"),
                          Field<&T::clearEndClip>("clearEndClip")};
    }

    void SetAble(bool able, float clearTime) override;
    bool isClearing() const override { return clearAble; }
    float clearedSeconds() const { return clearDt; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Paint(float t);
    void StepClear(float dt);
    static void Play(const engine::Ref<engine::AudioClip>& clip);

    bool clearAble = false;
    float clearDt = 0.0f;
    float clearDuration = 1.0f;
    float clipDt = 0.0f;
    float completeAniDt = 0.0f;
    bool completeAniAble = false;
};

} // namespace game
