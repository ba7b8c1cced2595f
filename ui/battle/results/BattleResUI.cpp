/*
 * Settles a campaign battle and plays its result screen. ResetData works out and saves the pay
 * before drawing, so the reveal is only show and stopping it loses no reward. Events in the
 * opening clip drive the start: StartStarClip sounds the stars and StartGameRes begins the reveal,
 * with a timed coroutine stepping in if that event doesn't come. Reveal then runs the count lines,
 * the star bar, the gold and the weapon step in turn and ends by showing the buttons. The three
 * buttons all lead to BtnToClose, which stops what is running, releases the screen and calls back.
 */
#include "ui/battle/results/BattleResUI.h"
#include "ui/battle/ScreenWidgets.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"

#include <algorithm>
#include <array>
#include <memory>

namespace game {

namespace {

using widgets::SetText;
using widgets::Show;

void Play(const engine::Ref<engine::Animation>& animation, const char* clip) {
    if (animation) {
        animation->Play(clip);
    }
}

void Sound(UIAudioClipType type) {
    FPSBattleAudioControl::Instance()->PlayUISound(type);
}

} // namespace

void BattleResUI::Awake() {
    // The static initialiser runs once for the class, so further instances don't register the
    // events again; the button listeners below belong to each instance.
    static const bool registered = [] {
        engine::AnimationEventRegistry::Register<BattleResUI>("StartStarClip", &BattleResUI::StartStarClip);
        engine::AnimationEventRegistry::Register<BattleResUI>("StartGameRes", &BattleResUI::StartGameRes);
        return true;
    }();
    (void)registered;
    // BtnToClose leaves these listeners in place, so they are added here once and not at each
    // opening.
    for (const auto& button : {nextBtn, nextBtnRight}) {
        if (button) {
            button->onClick.AddListener([this] { BtnToClose(); });
        }
    }
    if (upgradeBtnLeft) {
        upgradeBtnLeft->onClick.AddListener([this] { Upgrade(); });
    }
}

void BattleResUI::ResetData(GameOverState state, std::function<void(GameOverState)> callback) {
    AdManager::SetBannerAdVisibled(false);
    onBtnResEnd = std::move(callback);
    isActive = true;
    isResStarted = false;
    starCount = 0;
    result = BattleResSettlement::ComputeCampaign(state);
    // Has to come before InitUI, because it fills in the weapon-energy fields drawn there.
    BattleResSettlement::SettleCampaign(result);
    InitUI();
    // Without the clip the length stays 0, and the fallback starts the reveal almost at once.
    float clipLength = 0.0f;
    if (rootAni && rootAni->Play(OpeningClip)) {
        clipLength = (*rootAni)[OpeningClip]->length;
    }
    fallbackCor = StartCoroutine(RevealAfterClip(clipLength));
}

void BattleResUI::InitUI() {
    ShowButtons(false);
    if (rewardGroup) {
        rewardGroup->alpha = 1.0f;
    }
    if (weaponGroup) {
        weaponGroup->alpha = 0.0f;
    }
    Show(crownBanner, result.currGetCrown);
    Show(crownMark, result.currGetCrown);
    const LevelModeConfigData& mode = GlobalData::GetFunData(LevelType::Mission);
    if (titleText) {
        titleText->SetText(
            MultiLanguage::Instance().GetWord(result.isWin ? mode.winLanguageID : mode.loseLanguageID));
        titleText->color = result.isWin ? mode.winTxtColor : mode.loseTxtColor;
    }
    if (goldText) {
        goldText->SetText("+" + std::to_string(result.gold));
    }
    for (const auto& [item, count] :
         {std::pair{killItem, result.killCount}, std::pair{headshotItem, result.killHeadshot}}) {
        if (item) {
            // Both lines are measured against the level's kill target: 12 kills and 4 head shots
            // with a target of 15 read "12/15" and "4/15".
            item->Init(count, result.killTarget);
        }
        // Hidden here so that Reveal can bring the lines in one after the other.
        Show(item, false);
    }
    DrawWeaponEnergy();
    const std::array<engine::Ref<engine::Image>, 3> stars{startLeft, startCenter, startRight};
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) {
            stars[i]->SetEnabled(result.currGetStar[i]);
        }
    }
    if (starBar) {
        // Takes the marks saved before this battle, not those just earned, so that new boxes open
        // while the bar fills.
        starBar->InitUI(result.prevGetStar[0], result.prevGetStar[1], result.prevGetStar[2],
                        result.prevGetCrown);
    }
    Sound(UIAudioClipType::Score);
}

void BattleResUI::DrawWeaponEnergy() {
    Show(weaponIcon, result.isShowWeaponAni);
    if (!result.isShowWeaponAni) {
        return;
    }
    if (const ShooterWeaponItem* gun = GlobalData::GetWeaponCfg(result.unlockWeaponType);
        gun != nullptr && weaponIcon && !gun->weaponIcon.empty()) {
        weaponIcon->sprite = engine::Resources::Load<engine::Sprite>(gun->weaponIcon.path);
    }
    // At least 1, so a cost of 0 doesn't divide by zero. With 30 energy held and a cost of 120,
    // the slider starts at 0.25.
    const float cost = static_cast<float>(std::max(result.weaponEnergyCost, 1));
    if (energySlider) {
        energySlider->SetValueWithoutNotify(
            std::clamp(static_cast<float>(result.weaponEnergyBefore) / cost, 0.0f, 1.0f));
    }
    if (energyCount) {
        energyCount->SetText(std::to_string(result.weaponEnergyBefore));
    }
    if (energyTotal) {
        energyTotal->SetText(" / " + std::to_string(result.weaponEnergyCost));
    }
}

void BattleResUI::StartStarClip() {
    // Each call stands for the next star, earned or not. With only the left and centre stars
    // earned, the first two calls sound and the third is silent; later calls only raise the count.
    const int32_t mark = starCount++;
    const std::array<engine::Ref<engine::Image>, 3> stars{startLeft, startCenter, startRight};
    if (mark < 3 && stars[static_cast<size_t>(mark)] && stars[static_cast<size_t>(mark)]->enabled()) {
        Sound(UIAudioClipType::Star);
    }
}

void BattleResUI::StartGameRes() {
    // An animation event that arrives after closing must not start a reveal on a released screen.
    if (!isActive) {
        return;
    }
    // With the flag set and the fallback stopped, the reveal isn't started a second time when the
    // clip's event came first.
    isResStarted = true;
    StopCoroutine(fallbackCor);
    if (result.isWin && result.currGetCrown) {
        Sound(UIAudioClipType::Star);
        Play(rootAni, "BattleResUICrownRound");
    }
    // If the event fires again, the reveal starts over instead of running twice side by side.
    StopCoroutine(revealCor);
    revealCor = StartCoroutine(Reveal());
}

engine::Routine BattleResUI::RevealAfterClip(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    co_await engine::NextFrame(); // the clip's own end event, when it has one, comes first
    if (isActive && !isResStarted) {
        StartGameRes();
    }
}

engine::Routine BattleResUI::Reveal() {
    Show(killItem, true);
    co_await engine::WaitForSeconds(0.2f);
    Sound(UIAudioClipType::Star);
    Show(headshotItem, true);
    co_await engine::WaitForSeconds(0.2f);
    Sound(UIAudioClipType::Star);
    // A loss, or a battle with no total score, skips the bar together with its one-second wait.
    if (result.isWin && BattleData::Settlement.KillTargetTotalScore > 0 && starBar) {
        const int32_t earned =
            static_cast<int32_t>(std::count(result.currGetStar.begin(), result.currGetStar.end(), true)) +
            (result.currGetCrown ? 1 : 0);
        // Each mark is worth 0.3, which lands just past the matching threshold in BattleResReward:
        // 1 gives 0.3 (over 0.264), 2 give 0.6 (over 0.515), 3 give 0.9 (over 0.757), and 4 are
        // cut from 1.2 to 1.0, the crown's threshold. Change the step and the thresholds together.
        starBar->PlaySliderAni(std::min(0.3f * static_cast<float>(earned), 1.0f), 1.0f);
        co_await engine::WaitForSeconds(1.0f);
    }
    // The gold was already saved in ResetData; the event is held back until here so the counters
    // move after the stars.
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, true);
    co_await engine::WaitForSeconds(1.0f);
    if (result.isShowWeaponAni) {
        Play(rewardAni, "HideCanvasUIAni");
        co_await engine::WaitForSeconds(0.6f);
        // The alphas are set directly after the wait, so the groups swap even when their
        // animations are unset.
        if (rewardGroup) {
            rewardGroup->alpha = 0.0f;
        }
        if (weaponGroup) {
            weaponGroup->alpha = 1.0f;
        }
        Play(weaponAni, "ShowCanvasAni");
        co_await engine::WaitForSeconds(1.0f);
        co_await CountEnergy();
        co_await engine::WaitForSeconds(0.6f);
    }
    if (result.isUnlockWeapon) {
        // the buttons wait for the items-received pop-up of the unlocked gun
        auto shown = std::make_shared<bool>(false);
        // The callback shares ownership of the flag because it may run after this coroutine has
        // been stopped, when a plain local would be gone.
        FPSUIControl::Instance()->ShowUnlockUI(
            result.unlockWeaponType, [shown] { *shown = true; }, -1, 0.0f);
        while (!*shown) {
            co_await engine::NextFrame();
        }
    }
    ContinueGame();
}

engine::Routine BattleResUI::CountEnergy() {
    const float fromValue = energySlider ? energySlider->value() : 0.0f;
    const int32_t fromCount = result.weaponEnergyBefore;
    // Runs for about a second with t staying below 1, so the exact end values are set after the
    // loop. Counting from 40 to 70, t = 0.5 shows 55; fractions are cut off.
    for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime()) {
        if (energySlider) {
            energySlider->SetValue(fromValue + (result.weaponPrgsTargetMax - fromValue) * t);
        }
        if (energyCount) {
            const float count = static_cast<float>(fromCount) +
                                static_cast<float>(result.weaponPrgsTargetCount - fromCount) * t;
            energyCount->SetText(std::to_string(static_cast<int32_t>(count)));
        }
        co_await engine::NextFrame();
    }
    if (energySlider) {
        energySlider->SetValue(result.weaponPrgsTargetMax);
    }
    if (energyCount) {
        energyCount->SetText(std::to_string(result.weaponPrgsTargetCount));
    }
}

void BattleResUI::ContinueGame() {
    ShowButtons(true);
    Play(rootAni, "BattleResUIBtn");
}

void BattleResUI::ShowButtons(bool shown) {
    // A win offers the single next button; a loss replaces it with the upgrade button and the
    // right-hand next button.
    Show(nextBtn, shown && result.isWin);
    Show(upgradeBtnLeft, shown && !result.isWin);
    Show(nextBtnRight, shown && !result.isWin);
}

bool BattleResUI::AreButtonsShown() const {
    const auto shown = [](const engine::Ref<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    };
    return shown(nextBtn) || shown(upgradeBtnLeft) || shown(nextBtnRight);
}

void BattleResUI::Upgrade() {
    // Set before closing, because the callback that runs inside BtnToClose may already need it.
    BattleData::Settlement.IsPopUpUpgrade = true;
    BtnToClose();
}

void BattleResUI::BtnToClose() {
    // A second tap finds isActive false, so the release and the callback happen once per
    // ResetData.
    if (!isActive) {
        return;
    }
    isActive = false;
    AdManager::SetBannerAdVisibled(true);
    for (const auto& animation : {rewardAni, weaponAni, rootAni}) {
        if (animation) {
            animation->Stop();
        }
    }
    if (starBar) {
        // Stops the fill and detaches its listener, so no mark lights up after the screen has gone
        // back to the pool.
        starBar->DisposeUI();
    }
    StopCoroutine(revealCor);
    StopCoroutine(fallbackCor);
    // Taken out before the release, since the pooled screen may be opened again, and called last,
    // when this opening has nothing left to clean up.
    auto callback = std::move(onBtnResEnd);
    onBtnResEnd = nullptr;
    // Any state other than VBWin was stored as a loss, so it is reported here as TERWin.
    const GameOverState chosen = result.isWin ? GameOverState::VBWin : GameOverState::TERWin;
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback(chosen);
    }
}

// Stops the coroutines of a screen switched off without going through BtnToClose; after a normal
// close this only repeats the stops made there.
void BattleResUI::OnDisable() {
    StopCoroutine(revealCor);
    StopCoroutine(fallbackCor);
}

} // namespace game
