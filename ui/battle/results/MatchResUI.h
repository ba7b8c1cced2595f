#pragma once

#include "battle/GameOverState.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/results/BattleResSettlement.h"
#include "ui/battle/results/MatchResItemUI.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The arena result: both sides' rows ranked by kills, the player's coins, and the battle's
// result. Step one shows the rows; 2 s later step two settles the battle with the coins (one
// transaction). A button pressed before that settles on the way out, so every arena battle is
// settled exactly once. A pooled screen living from InitMathchRes to its first button, which
// hands back the state it was opened with.
class MatchResUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MatchResUI";
    static constexpr const char* TemplatePath = "UI/PvpBattleResPrefab";
    static constexpr float StepTwoSeconds = 2.0f;

    // authored
    engine::Ref<engine::Animation> rootAni;
    engine::Ref<engine::GameObject> step1, step2;
    engine::Ref<engine::GameObject> leftContainer, rightContainer; // the VB and T rows, in order
    engine::Ref<engine::Button> nextBtn, nextBtnRight, upgradeBtnLeft;
    engine::Ref<engine::Text> tipResTxt, matchResTxt, goldTxt;
    engine::Ref<engine::Text> blueTotal, redTotal, blueName, redName;
    engine::Ref<engine::Text> blueKillHead, redKillHead, blueDeathHead, redDeathHead, blueGoldHead,
        redGoldHead;
    engine::Ref<engine::Image> topImg;

    // per opening
    ArenaResult result;
    bool isSettled = false;
    std::function<void(GameOverState)> callback;
    std::vector<engine::Ref<MatchResItemUI>> blueItems, redItems;

    void InitMathchRes(GameOverState state, std::function<void(GameOverState)> onClose);
    void OnNextCallback();
    // The step-two clip's end.
    void OnAniEnd();

    void Awake() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = MatchResUI;
        using engine::Field;
        return std::tuple{Field<&S::rootAni>("rootAni"),
                          Field<&S::step1>("step1"),
                          Field<&S::step2>("step2"),
                          Field<&S::leftContainer>("leftContainer"),
                          Field<&S::rightContainer>("rightContainer"),
                          Field<&S::nextBtn>("nextBtn"),
                          Field<&S::nextBtnRight>("nextBtnRight"),
                          Field<&S::upgradeBtnLeft>("upgradeBtnLeft"),
                          Field<&S::tipResTxt>("tipResTxt"),
                          Field<&S::matchResTxt>("matchResTxt"),
                          Field<&S::goldTxt>("goldTxt"),
                          Field<&S::blueTotal>("blueTotal"),
                          Field<&S::redTotal>("redTotal"),
                          Field<&S::blueName>("blueName"),
                          Field<&S::redName>("redName"),
                          Field<&S::blueKillHead>("blueKillHead"),
                          Field<&S::redKillHead>("redKillHead"),
                          Field<&S::blueDeathHead>("blueDeathHead"),
                          Field<&S::redDeathHead>("redDeathHead"),
                          Field<&S::blueGoldHead>("blueGoldHead"),
                          Field<&S::redGoldHead>("redGoldHead"),
                          Field<&S::topImg>("topImg")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void Settle();
    void DrawTexts();
    void DrawRows(const std::vector<MatchKDData>& records, std::vector<engine::Ref<MatchResItemUI>>& items,
                  bool sideWon);
    void Upgrade();
    engine::Routine StepTwo();

    engine::Coroutine stepCor;
};

} // namespace game
