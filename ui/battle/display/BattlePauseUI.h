#pragma once

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/battle/SettingCloseType.h"

#include <string_view>

namespace game {

// The pause panel ("UI/BattleSettingUI") the overlay's pause button opens: the game stands still
// (time scale 0) while it is open; settings, replay (not in the arena modes), home and continue.
// Every way out sets the time scale back to 1 before acting on how it closed. Pooled; held by the
// screen opener from ShowSettingUI to HideSettingUI.
class BattlePauseUI : public engine::Behaviour {
public:
    static constexpr std::string_view TemplatePath = "UI/BattleSettingUI";
    static constexpr const char* PopupClip = "CommonFramePopupAni";
    static constexpr float LockedReplayAlpha = 0.3f;

    engine::Ref<engine::Animation> uiAni;
    engine::Ref<engine::Button> settingBtn, homeBtn, replayBtn, continueBtn;
    engine::Ref<engine::CanvasGroup> replayCanvas;

    static constexpr auto Fields() {
        using T = BattlePauseUI;
        using engine::Field;
        return std::tuple{Field<&T::uiAni>("uiAni"),
                          Field<&T::settingBtn>("settingBtn"),
                          Field<&T::homeBtn>("homeBtn"),
                          Field<&T::replayBtn>("replayBtn"),
                          Field<&T::continueBtn>("continueBtn"),
                          Field<&T::replayCanvas>("replayCanvas")};
    }

    void InitData();
    // Restores the time scale, then: Close refreshes the overlay's fire buttons, Replay and Home
    // ask the battle to end that way, None does nothing more; the panel goes back to its pool.
    void CloseUI(SettingCloseType type);
    bool isOpen() const { return open; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Wire(bool on);
    void OnSetting();
    void OnReplay();
    void OnHome();
    void OnContinue();

    engine::Coroutine uiAniCor;
    bool open = false;
};

} // namespace game
