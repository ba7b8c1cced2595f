#pragma once

#include "battle/GameOverState.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/results/BattleResItem.h"
#include "ui/battle/results/BattleResReward.h"
#include "ui/battle/results/BattleResSettlement.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// The campaign result: pays and settles the battle while opening (one transaction), then plays
// its opening clip, whose marks light the stars (StartStarClip) and whose end starts the reveal
// (StartGameRes): the kill and head-shot lines, the star bar, the weapon-energy step, then the
// buttons. Should the clip raise no StartGameRes (missing or damaged content), the reveal starts
// once the clip's length has passed, so the battle can always be left. A pooled screen: it lives
// from ResetData to its first button, which calls the callback once with VBWin after a win and
// TERWin after a loss.
class BattleResUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleResUI";
    static constexpr const char* TemplatePath = "UI/KillBattleResPrefab";
    static constexpr const char* OpeningClip = "BattleResUIAni";

    // authored
    engine::Ref<engine::Animation> rootAni;
    engine::Ref<engine::Animation> rewardAni;
    engine::Ref<engine::Animation> weaponAni;
    engine::Ref<engine::CanvasGroup> rewardGroup;
    engine::Ref<engine::CanvasGroup> weaponGroup;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> upgradeBtnLeft;
    engine::Ref<engine::Button> nextBtnRight;
    engine::Ref<engine::GameObject> crownBanner;
    engine::Ref<engine::GameObject> crownMark;
    engine::Ref<BattleResItem> killItem;
    engine::Ref<BattleResItem> headshotItem;
    engine::Ref<engine::Image> startLeft, startCenter, startRight;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Slider> energySlider;
    engine::Ref<engine::Text> energyCount;
    engine::Ref<engine::Text> energyTotal;
    engine::Ref<BattleResReward> starBar;

    // per opening
    CampaignResult result;
    bool isActive = false;
    int32_t starCount = 0; // star sounds the opening clip has asked for
    std::function<void(GameOverState)> onBtnResEnd;

    void ResetData(GameOverState state, std::function<void(GameOverState)> callback);
    // the opening clip's events
    void StartStarClip();
    void StartGameRes();
    // every button; acts once
    void BtnToClose();
    bool AreButtonsShown() const;

    void Awake() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        using S = BattleResUI;
        using engine::Field;
        return std::tuple{Field<&S::rootAni>("rootAni"),
                          Field<&S::rewardAni>("rewardAni"),
                          Field<&S::weaponAni>("weaponAni"),
                          Field<&S::rewardGroup>("rewardGroup"),
                          Field<&S::weaponGroup>("weaponGroup"),
                          Field<&S::nextBtn>("nextBtn"),
                          Field<&S::upgradeBtnLeft>("upgradeBtnLeft"),
                          Field<&S::nextBtnRight>("nextBtnRight"),
                          Field<&S::crownBanner>("crownBanner"),
                          Field<&S::crownMark>("crownMark"),
                          Field<&S::killItem>("killItem"),
                          Field<&S::headshotItem>("headshotItem"),
                          Field<&S::startLeft>("startLeft"),
                          Field<&S::startCenter>("startCenter"),
                          Field<&S::startRight>("startRight"),
                          Field<&S::titleText>("titleText"),
                          Field<&S::goldText>("goldText"),
                          Field<&S::weaponIcon>("weaponIcon"),
                          Field<&S::energySlider>("energySlider"),
                          Field<&S::energyCount>("energyCount"),
                          Field<&S::energyTotal>("energyTotal"),
                          Field<&S::starBar>("starBar")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void InitUI();
    void DrawWeaponEnergy();
    void ShowButtons(bool shown);
    void ContinueGame();
    void Upgrade();
    engine::Routine Reveal();
    engine::Routine RevealAfterClip(float seconds);
    engine::Routine CountEnergy();

    bool isResStarted = false;
    engine::Coroutine revealCor;
    engine::Coroutine fallbackCor;
};

} // namespace game
