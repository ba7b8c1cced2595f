#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// The after-battle rank pop-up: the kill bar runs from the kills before the last battle to the
// kills now over `totalTime`, through every rank gained ("Lv.n" and "Lv.n+1" follow it), then the
// pop-up closes itself `delayTime` later (or at a tap on close once the bar has stopped). Past
// the last MilitaryRank row the bar stops full at the last rank. A pooled pop-up on real time;
// it gives itself back when it closes and runs its callback once.
class MilitaryRankProgressUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MilitaryRankProgressUI";
    static constexpr const char* TemplatePath = "UI/MilitaryRankProgressUI";

    // authored
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> levelText1;
    engine::Ref<engine::Text> levelText2;
    engine::Ref<engine::Button> close;
    float delayTime = 1.5f; // seconds the full bar stays before the pop-up closes
    float totalTime = 2.0f; // seconds the bar runs

    int32_t previousKillCount = 0;
    int32_t addedCount = 0;
    int32_t shownKills = 0;
    int32_t levelUps = 0; // ranks the bar has passed
    bool closeAble = false;
    std::function<void()> closeEvent;

    // Opens the pop-up for a battle that added `addedCount` kills to the saved total.
    static engine::Ref<MilitaryRankProgressUI> Show(int32_t addedCount, std::function<void()> closeEvent);

    void InitUI(int32_t kills);
    void OnEnable() override;
    void OnDisable() override;
    void OnClickCloseButton();

    static constexpr auto Fields() {
        using S = MilitaryRankProgressUI;
        using engine::Field;
        return std::tuple{Field<&S::slider>("slider"),         Field<&S::progressText>("progressText"),
                          Field<&S::levelText1>("levelText1"), Field<&S::levelText2>("levelText2"),
                          Field<&S::close>("close"),           Field<&S::delayTime>("delayTime"),
                          Field<&S::totalTime>("totalTime")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    // Shows the bar at a kill total.
    void ShowKills(int32_t kills);
    // Runs the bar to the saved total, then waits `delayTime` and closes.
    engine::Routine RunBar();
    engine::Coroutine running;
    engine::ListenerId closeListener = 0;
};

} // namespace game
