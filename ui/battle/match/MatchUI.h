#pragma once

#include "battle/MatchData.h"
#include "data/enums/FactionType.h"
#include "data/enums/LevelType.h"
#include "data/enums/SceneType.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/match/MatchItemUI.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

// Match-making before an arena battle: the player picks a side, the roster is built
// (MatchData::InitData) and every slot matches for a random time; a versus clip follows and the
// screen hands the level and the side to the opener's start handler. Cancel while matching
// starts over; cancel before leaves for the arena list ("MAIN_BackMainUI") with no start.
// A pooled screen living from InitData to its start or its leave.
class MatchUI : public engine::Behaviour {
public:
    enum class MatchState : int32_t { normal = 0, match = 1 };
    using StartCallback = std::function<void(int32_t, FactionType)>;

    static constexpr std::string_view typeName = "MatchUI";
    static constexpr const char* TemplatePath = "UI/MatchUI";
    static constexpr const char* OpeningClip = "MatchUIAni";

    // authored
    engine::Ref<engine::Animation> uiAni;
    engine::Ref<engine::Text> title, tip;
    engine::Ref<engine::Button> cancelButton, blueStartButton, redStartButton;
    engine::Ref<engine::GameObject> leftStartGo, rightStartGo, leftContainer, rightContainer;

    // per opening
    PVPMatchMode mode = PVPMatchMode::FiveVFive;
    SceneType map{};
    LevelType modeType = LevelType::PVPTeam;
    StartCallback callback, onStartPvp;
    MatchState currentState = MatchState::normal;
    bool isMatching = false;
    FactionType selectFaction = FactionType::Neutral;
    BotsDefine playerInfo;
    std::vector<BotsDefine> blueInfos, redInfos;
    std::vector<engine::Ref<MatchItemUI>> blueItems, redItems;

    void InitData(PVPMatchMode matchMode, SceneType scene, LevelType levelType, StartCallback onStart);
    void OnSelectBulwark() { Select(FactionType::VB); }
    void OnSelectTerrorist() { Select(FactionType::T); }
    void CancelMatch();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = MatchUI;
        using engine::Field;
        return std::tuple{Field<&S::uiAni>("uiAni"),
                          Field<&S::title>("title"),
                          Field<&S::tip>("tip"),
                          Field<&S::cancelButton>("cancelButton"),
                          Field<&S::blueStartButton>("blueStartButton"),
                          Field<&S::redStartButton>("redStartButton"),
                          Field<&S::leftStartGo>("leftStartGo"),
                          Field<&S::rightStartGo>("rightStartGo"),
                          Field<&S::leftContainer>("leftContainer"),
                          Field<&S::rightContainer>("rightContainer")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void Select(FactionType faction);
    void BuildMatch();
    void ResetSlots();
    void ShowChoice(bool choosing);
    bool IsOpening() const;
    void Leave();
    engine::Routine StartMatch(float wait);

    engine::Coroutine startCor;
};

} // namespace game
