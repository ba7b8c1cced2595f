/*
 * Declares the settings tab as a set of template widgets, a working copy of the six settings, and
 * the handlers that tie them together. A slider or toggle change enters through an On...Change
 * handler, which updates the working copy, the display and the live setting. The plus and minus
 * buttons go through Step and end in the same handlers. InitData fills the working copy from the
 * save and SaveSetting writes it back, so the save is out of date between a change and the close.
 */
#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <string_view>

namespace game {

// The settings tab of the profile screen: the three look sensitivities, the volume (music and
// sound together) and the auto-fire and auto-lock switches. A change goes live at once (the input
// record, the audio); the six values are saved together when the tab closes. The slider ranges
// are the template's. Part of the profile screen's tree.
class SettingUI2 : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "SettingUI2";
    // One step equals one unit of the whole number shown beside the slider.
    static constexpr float SensitivityStep = 1.0f;
    // One hundredth is one percent of the volume as shown.
    static constexpr float VolumeStep = 0.01f;

    // authored
    engine::Ref<engine::Slider> rotateSlider, sniperSlider, fireSlider, musicSlider;
    // Readouts beside the sliders, rewritten by the change handlers.
    engine::Ref<engine::Text> rotateSliderTxt, sniperSliderTxt, fireSliderTxt, musicSliderTxt;
    engine::Ref<engine::Toggle> autoToggle;
    // Enabled while auto-fire is on and disabled while it is off; OnAutoChange keeps it in step
    // with the toggle.
    engine::Ref<engine::Image> autoBox;
    engine::Ref<engine::Toggle> autoLockToggle;
    engine::Ref<engine::Image> autoLockBox;
    // Captions, filled once in Awake from the language table, as are the descriptions below.
    // MusicVolume here is the caption; musicVolume, with a small m, is the value.
    engine::Ref<engine::Text> Sensitivity, SniperSensitivity, FireSensitivity, MusicVolume, AutoShoot,
        AutoLock;
    engine::Ref<engine::Text> SensitivityDesc, SniperDesc, FireDesc, MusicDesc, AutoShootDesc, AutoLockDesc;
    // Each pair moves the slider of its setting by plus or minus one step.
    engine::Ref<engine::Button> SensitivityAdd, SensitivityReduce, SniperAdd, SniperReduce;
    engine::Ref<engine::Button> FireAdd, FireReduce, MusicAdd, MusicReduce;

    // working values
    float rotateSpeed = 16.0f;
    // These starting values hold until InitData finds a save record; without one they are what
    // goes live.
    float sniperSpeed = 10.0f;
    float fireRotateSpeed = 70.0f;
    float musicVolume = 1.0f;
    // With no save, auto-fire starts off and auto-lock on.
    bool isAutoFire = false;
    bool isAutoLock = true;

    // Sets only the captions; values come from InitData, which has to be called separately.
    void Awake() override;
    // Listeners live only between OnEnable and OnDisable, so a disabled tab does not react to its
    // widgets.
    void OnEnable() override;
    void OnDisable() override;

    // The saved values into the working values, the widgets and the live settings.
    void InitData();
    // Saves the settings but neither hides nor disables the tab.
    void CloseUI();
    // Stores the working values, not the widgets' state, so a value changed past the handlers
    // would not be saved.
    void SaveSetting();

    // change handlers
    void OnRotateChange(float value);
    // Handlers take the value as given, without clamping it; InitData and Step pass what the
    // slider reports when there is one.
    void OnSniperChange(float value);
    void OnFireRotateChange(float value);
    void OnMusicChange(float value);
    // Both switch handlers are also called directly by InitData, so they must work without a
    // toggle event behind them.
    void OnAutoChange(bool isOn);
    void OnAutoLockChange(bool isOn);

    // step buttons
    void SensitivityAddEvent() { Step(rotateSlider, SensitivityStep, &SettingUI2::OnRotateChange); }
    // The sign of the step gives the direction. Slider and handler must belong to the same
    // setting, or the value of one would be stored in another.
    void SensitivityReduceEvent() { Step(rotateSlider, -SensitivityStep, &SettingUI2::OnRotateChange); }
    void SniperAddEvent() { Step(sniperSlider, SensitivityStep, &SettingUI2::OnSniperChange); }
    void SniperReduceEvent() { Step(sniperSlider, -SensitivityStep, &SettingUI2::OnSniperChange); }
    void FireAddEvent() { Step(fireSlider, SensitivityStep, &SettingUI2::OnFireRotateChange); }
    void FireReduceEvent() { Step(fireSlider, -SensitivityStep, &SettingUI2::OnFireRotateChange); }
    void MusicAddEvent() { Step(musicSlider, VolumeStep, &SettingUI2::OnMusicChange); }
    void MusicReduceEvent() { Step(musicSlider, -VolumeStep, &SettingUI2::OnMusicChange); }

    static constexpr auto Fields() {
        using S = SettingUI2;
        using engine::Field;
        // Every authored widget reference above is listed here under its own member name; the
        // working values are not. A renamed member needs its entry changed as well.
        return std::tuple{Field<&S::rotateSlider>("rotateSlider"),
                          Field<&S::sniperSlider>("sniperSlider"),
                          Field<&S::fireSlider>("fireSlider"),
                          Field<&S::musicSlider>("musicSlider"),
                          Field<&S::rotateSliderTxt>("rotateSliderTxt"),
                          Field<&S::sniperSliderTxt>("sniperSliderTxt"),
                          Field<&S::fireSliderTxt>("fireSliderTxt"),
                          Field<&S::musicSliderTxt>("musicSliderTxt"),
                          Field<&S::autoToggle>("autoToggle"),
                          Field<&S::autoBox>("autoBox"),
                          Field<&S::autoLockToggle>("autoLockToggle"),
                          Field<&S::autoLockBox>("autoLockBox"),
                          Field<&S::Sensitivity>("Sensitivity"),
                          Field<&S::SniperSensitivity>("SniperSensitivity"),
                          Field<&S::FireSensitivity>("FireSensitivity"),
                          Field<&S::MusicVolume>("MusicVolume"),
                          Field<&S::AutoShoot>("AutoShoot"),
                          Field<&S::AutoLock>("AutoLock"),
                          Field<&S::SensitivityDesc>("SensitivityDesc"),
                          Field<&S::SniperDesc>("SniperDesc"),
                          Field<&S::FireDesc>("FireDesc"),
                          Field<&S::MusicDesc>("MusicDesc"),
                          Field<&S::AutoShootDesc>("AutoShootDesc"),
                          Field<&S::AutoLockDesc>("AutoLockDesc"),
                          Field<&S::SensitivityAdd>("SensitivityAdd"),
                          Field<&S::SensitivityReduce>("SensitivityReduce"),
                          Field<&S::SniperAdd>("SniperAdd"),
                          Field<&S::SniperReduce>("SniperReduce"),
                          Field<&S::FireAdd>("FireAdd"),
                          Field<&S::FireReduce>("FireReduce"),
                          Field<&S::MusicAdd>("MusicAdd"),
                          Field<&S::MusicReduce>("MusicReduce")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    using Handler = void (SettingUI2::*)(float);
    // Moves the slider by `delta` unless it already stands at that end, then runs `handler`
    // with the slider's value.
    void Step(const engine::Ref<engine::Slider>& slider, float delta, Handler handler);
    // Writes `value` into the working value passed as `stored` and shows its whole part; the
    // caller then sets the live input speed.
    void ShowSensitivity(float& stored, const engine::Ref<engine::Text>& text, float value);

    // Adds the listeners when `on` is true and only removes them otherwise.
    void Wire(bool on);
};

} // namespace game
