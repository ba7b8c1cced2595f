/*
 * Links the sliders, switches and step buttons of the settings tab to the live input record and
 * the audio. InitData must run to bring saved values in; it pushes them through the same change
 * handlers that user input reaches, so display, working value and live setting change together.
 * Step buttons move a slider silently and then call its handler themselves. Nothing is written to
 * the save until CloseUI or SaveSetting, which store the working values the handlers have kept up
 * to date.
 */
#include "ui/menu/profile/SettingUI2.h"

#include "core/framework/audio/AudioManager.h"
#include "core/language/MultiLanguage.h"
#include "data/global/GlobalData.h"
#include "data/input/FPSInputData.h"
#include "data/save/LocalData.h"
#include "ui/battle/ScreenWidgets.h"

#include <cmath>
#include <string>
#include <utility>

namespace game {

namespace {

// A float that should stand on a whole step (0.57 volume, 16 sensitivity) may lie a hair below
// it; the shown number is cut toward zero after that hair is taken back.
constexpr float ShownTolerance = 1e-4f;

int32_t CutTowardZero(float value) {
    return static_cast<int32_t>(value + (value >= 0.0f ? ShownTolerance : -ShownTolerance));
}

void SetWord(const engine::Ref<engine::Text>& text, int32_t word) {
    widgets::SetText(text, MultiLanguage::Instance().GetWord(word));
}

void ShowSwitch(const engine::Ref<engine::Image>& box, bool isOn) {
    if (box) {
        box->SetEnabled(isOn);
    }
}

} // namespace

void SettingUI2::Awake() {
    // The table holds addresses of the members, so the loop reads the references as they stand now
    // without copying them.
    const std::pair<const engine::Ref<engine::Text>*, int32_t> labels[] = {
        {&Sensitivity, 1022},   {&SensitivityDesc, 1023}, {&SniperSensitivity, 1024},
        {&SniperDesc, 1025},    {&FireSensitivity, 1181}, {&FireDesc, 1182},
        {&MusicVolume, 1027},   {&MusicDesc, 1183},       {&AutoShoot, 1028},
        {&AutoShootDesc, 1029}, {&AutoLock, 1030},        {&AutoLockDesc, 1031}};
    for (const auto& [text, word] : labels) {
        SetWord(*text, word);
    }
}

void SettingUI2::OnEnable() {
    Wire(true);
}

void SettingUI2::OnDisable() {
    Wire(false);
}

// Each listener is removed before it may be added, so repeated calls with true leave one
// registration, not several that would run a handler twice per change. Widgets the template leaves
// unset are skipped. The object and member pointer identify the listener, so both calls must name
// the same handler.
void SettingUI2::Wire(bool on) {
    const std::pair<const engine::Ref<engine::Slider>*, Handler> sliders[] = {
        {&rotateSlider, &SettingUI2::OnRotateChange},
        {&sniperSlider, &SettingUI2::OnSniperChange},
        {&fireSlider, &SettingUI2::OnFireRotateChange},
        {&musicSlider, &SettingUI2::OnMusicChange}};
    for (const auto& [slider, handler] : sliders) {
        if (*slider) {
            (*slider)->onValueChanged.RemoveListener(this, handler);
            if (on) {
                (*slider)->onValueChanged.AddListener(this, handler);
            }
        }
    }
    const std::pair<const engine::Ref<engine::Toggle>*, void (SettingUI2::*)(bool)> toggles[] = {
        {&autoToggle, &SettingUI2::OnAutoChange}, {&autoLockToggle, &SettingUI2::OnAutoLockChange}};
    for (const auto& [toggle, handler] : toggles) {
        if (*toggle) {
            (*toggle)->onValueChanged.RemoveListener(this, handler);
            if (on) {
                (*toggle)->onValueChanged.AddListener(this, handler);
            }
        }
    }
    const std::pair<const engine::Ref<engine::Button>*, void (SettingUI2::*)()> steps[] = {
        {&SensitivityAdd, &SettingUI2::SensitivityAddEvent},
        {&SensitivityReduce, &SettingUI2::SensitivityReduceEvent},
        {&SniperAdd, &SettingUI2::SniperAddEvent},
        {&SniperReduce, &SettingUI2::SniperReduceEvent},
        {&FireAdd, &SettingUI2::FireAddEvent},
        {&FireReduce, &SettingUI2::FireReduceEvent},
        {&MusicAdd, &SettingUI2::MusicAddEvent},
        {&MusicReduce, &SettingUI2::MusicReduceEvent}};
    for (const auto& [button, handler] : steps) {
        if (*button) {
            (*button)->onClick.RemoveListener(this, handler);
            if (on) {
                (*button)->onClick.AddListener(this, handler);
            }
        }
    }
}

// With no save record the working values stay as they are, and they are still pushed to the
// widgets and the live settings.
void SettingUI2::InitData() {
    if (const LocalData* saved = GlobalData::localData) {
        rotateSpeed = saved->rotateSpeed;
        sniperSpeed = saved->sniperSpeed;
        fireRotateSpeed = saved->fireRotateSpeed;
        musicVolume = saved->musicVolume;
        isAutoFire = saved->autoFire;
        isAutoLock = saved->autoLock;
    }
    // A saved value outside a slider's range goes live as the slider shows it, clamped.
    const std::pair<const engine::Ref<engine::Slider>*, std::pair<float, Handler>> sliders[] = {
        {&rotateSlider, {rotateSpeed, &SettingUI2::OnRotateChange}},
        {&sniperSlider, {sniperSpeed, &SettingUI2::OnSniperChange}},
        {&fireSlider, {fireRotateSpeed, &SettingUI2::OnFireRotateChange}},
        {&musicSlider, {musicVolume, &SettingUI2::OnMusicChange}}};
    // The slider is set silently and the handler called directly, so each setting is applied once,
    // even when the slider already stood at that value or is missing. The handler also writes the
    // clamped value back into the working value, which is what the next save stores.
    for (const auto& [slider, entry] : sliders) {
        float value = entry.first;
        if (*slider) {
            (*slider)->SetValueWithoutNotify(value);
            value = (*slider)->value();
        }
        (this->*entry.second)(value);
    }
    if (autoToggle) {
        autoToggle->SetIsOnWithoutNotify(isAutoFire);
    }
    if (autoLockToggle) {
        autoLockToggle->SetIsOnWithoutNotify(isAutoLock);
    }
    // Setting the toggles silently skips the listeners, so the boxes and input states need these
    // direct calls.
    OnAutoChange(isAutoFire);
    OnAutoLockChange(isAutoLock);
}

// `stored` is one of the working values. It keeps the fraction that the text drops: 16.7 is stored
// and later saved as 16.7 but shown as 16.
void SettingUI2::ShowSensitivity(float& stored, const engine::Ref<engine::Text>& text, float value) {
    stored = value;
    widgets::SetText(text, std::to_string(CutTowardZero(value)));
}

void SettingUI2::OnRotateChange(float value) {
    ShowSensitivity(rotateSpeed, rotateSliderTxt, value);
    FPSInputData::RotateSpeed = value;
}

void SettingUI2::OnSniperChange(float value) {
    ShowSensitivity(sniperSpeed, sniperSliderTxt, value);
    FPSInputData::SniperRotateSpeed = value;
}

void SettingUI2::OnFireRotateChange(float value) {
    ShowSensitivity(fireRotateSpeed, fireSliderTxt, value);
    FPSInputData::AttackRotateSpeed = value;
}

// The volume is a fraction shown as a percentage, so 0.57 gives "57%". One value drives both music
// and sound.
void SettingUI2::OnMusicChange(float value) {
    musicVolume = value;
    widgets::SetText(musicSliderTxt, std::to_string(CutTowardZero(value * 100.0f)) + "%");
    AudioManager& audio = *AudioManager::Instance();
    audio.SetMusicVolume(value);
    audio.SetSoundVolume(value);
}

void SettingUI2::OnAutoChange(bool isOn) {
    isAutoFire = isOn;
    ShowSwitch(autoBox, isOn);
    FPSInputData::SetButtonState(ButtonInputType::AutoFire, isOn);
}

void SettingUI2::OnAutoLockChange(bool isOn) {
    isAutoLock = isOn;
    ShowSwitch(autoLockBox, isOn);
    FPSInputData::SetButtonState(ButtonInputType::AutoLock, isOn);
}

void SettingUI2::Step(const engine::Ref<engine::Slider>& slider, float delta, Handler handler) {
    if (!slider) {
        return;
    }
    // At the end it is moving towards, the slider stays put and the handler does not run again.
    const float value = slider->value();
    if ((delta > 0.0f && value >= slider->maxValue()) || (delta < 0.0f && value <= slider->minValue())) {
        return;
    }
    // A step lands on a whole number of steps: a hundred volume steps from 1 reach exactly 0, and
    // the sound goes off, where float sums would leave a trace of volume behind.
    const float step = std::fabs(delta);
    // Rounding happens after the step is added, so a slider dragged to 16.6 goes to 18 on plus
    // (17.6 rounded) and to 16 on minus (15.6 rounded). The handler then gets the value read back
    // from the slider, not the computed one, so both agree.
    slider->SetValueWithoutNotify(std::round((value + delta) / step) * step);
    (this->*handler)(slider->value());
}

// Without a save record the changes stay live but are not stored.
void SettingUI2::SaveSetting() {
    LocalData* saved = GlobalData::localData;
    if (saved == nullptr) {
        return;
    }
    saved->SaveInOneBatch([&] {
        saved->SaveRotateSpeed(rotateSpeed);
        saved->SaveSniperSpeed(sniperSpeed);
        saved->SaveFireRotateSpeed(fireRotateSpeed);
        saved->SaveMusicVolume(musicVolume);
        saved->SaveAutoFire(isAutoFire);
        saved->SaveAutoLock(isAutoLock);
    });
}

// Only the save is left to do here, since the handlers have already applied each change.
void SettingUI2::CloseUI() {
    SaveSetting();
}

} // namespace game
