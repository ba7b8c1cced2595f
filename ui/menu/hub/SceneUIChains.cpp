// The two chains the menu runs each time it is shown: the fly-ins of functions opened since the
// last showing, then the pop-ups, each handing on to the next through its close callback.
#include "ui/menu/hub/SceneUI.h"

#include "battle/BattleData.h"
#include "data/global/GlobalData.h"
#include "data/records/FunctionState.h"
#include "data/records/RateAppState.h"
#include "data/save/LocalData.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/ScreenWidgets.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The target is a pointer to member, so the table can be a compile-time constant and each step
// looks up the button on the menu that runs it.
struct UnlockStep {
    FunctionType function;
    engine::Ref<engine::Button> SceneUI::*target;
};

// The function-unlock chain's fly-ins in order; the star animation follows the star button.
constexpr std::array<UnlockStep, 11> FlyIns{{
    {FunctionType::WeaponFun, &SceneUI::weaponBtn},
    {FunctionType::PVPMode, &SceneUI::pvpModeBtn},
    {FunctionType::ZombieMode, &SceneUI::zombieModeBtn},
    {FunctionType::MeleeMode, &SceneUI::meleeModeBtn},
    {FunctionType::SniperMode, &SceneUI::sniperModeBtn},
    {FunctionType::EliminationMode, &SceneUI::eliminaModeBtn},
    {FunctionType::SkyscraperMode, &SceneUI::towerModeBtn},
    {FunctionType::PersonalMode, &SceneUI::personalModeBtn},
    {FunctionType::BlastingMode, &SceneUI::blastingModeBtn},
    {FunctionType::StoreFun, &SceneUI::giftPackBtn},
    {FunctionType::StarFun, &SceneUI::starRewardBtn},
}};
// The later steps are numbered from the table's size: 11 rows take steps 0 to 10, then stars are
// 11, the character 12 and the task tip 13. Adding a row moves them along without further edits,
// apart from the array size.
constexpr std::size_t StarAniStep = FlyIns.size();
constexpr std::size_t CharacterStep = StarAniStep + 1;
constexpr std::size_t TaskTipStep = CharacterStep + 1;

// A button that is not set gives a null target, which makes CheckUnlockFunCommon pass straight on.
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? button->gameObject() : nullptr;
}

} // namespace

void SceneUI::CheckFunction() {
    const LocalData* saved = GlobalData::localData;
    // On this path neither chain runs, so isFirstOpenUI is cleared here instead of by
    // CheckLevelGuide at the chain's end.
    if (saved == nullptr || saved->isFirstEnter) {
        isFirstOpenUI = false;
        return;
    }
    RunUnlockStep(0);
}

void SceneUI::ShowFunctionButtons() {
    widgets::Show(weaponBtn, FunctionState::IsUnlockFunction(FunctionType::WeaponFun));
    for (const engine::Ref<SceneTapItemUI>& tab : sceneTapItemUIs) {
        if (tab) {
            tab->UpdateIsUnlock(tab->IsOpenNow());
        }
    }
    widgets::Show(giftPackBtn, FunctionState::IsUnlockFunction(FunctionType::StoreFun));
    widgets::Show(starRewardBtn, FunctionState::IsUnlockFunction(FunctionType::StarFun));
    widgets::Show(characterBtn, FunctionState::IsUnlockFunction(FunctionType::CharacterFun));
}

void SceneUI::CheckUnlockFunCommon(FunctionType function, const engine::Ref<engine::GameObject>& target,
                                   std::function<void()> next) {
    // `next` has to be called or handed on in every branch, or the chain stops here and the later
    // pop-ups do not come.
    if (!FunctionState::IsNewlyOpened(function) || !target) {
        next();
        return;
    }
    if (function == FunctionType::StarFun) {
        BattleData::Settlement.IsPopUpStarReward = true;
    }
    FPSUIControl::Instance()->ShowUnlockFunctionAni(function, target->transform(), std::move(next));
}

// Runs one step and passes on a callback for the next. A step that opens something returns at once
// and the chain waits; a skipped step calls `next` directly. The menu link is tested again when
// the callback runs.
void SceneUI::RunUnlockStep(std::size_t step) {
    engine::Ref<SceneUI> self = engine::Ref<SceneUI>::From(this);
    auto next = [self, step] {
        if (self) {
            self->RunUnlockStep(step + 1);
        }
    };
    if (step == 0) {
        // the function buttons and tab looks as they stand, so each fly-in has its target
        ShowFunctionButtons();
    }
    if (step < FlyIns.size()) {
        CheckUnlockFunCommon(FlyIns[step].function, ObjectOf(this->*FlyIns[step].target), next);
        return;
    }
    if (step == StarAniStep) {
        const int32_t stars = BattleData::Settlement.StarCount;
        if (stars == 0) {
            next();
            return;
        }
        // Cleared before the animation so that the next showing does not play the same stars
        // again.
        BattleData::Settlement.StarCount = 0;
        FPSUIControl::Instance()->PlayStarAni(stars, starRewardBtn ? starRewardBtn->transform() : nullptr,
                                              next, true);
        return;
    }
    if (step == CharacterStep) {
        CheckUnlockFunCommon(FunctionType::CharacterFun, ObjectOf(characterBtn), next);
        return;
    }
    if (step == TaskTipStep) {
        ShowTaskTip();
        // ShowTaskTip has just decided whether the tip is visible, so it is filled only when it
        // shows.
        if (taskUITips && taskUITips->gameObject()->activeSelf()) {
            taskUITips->InitUI();
        }
        CheckUnlockFunCommon(FunctionType::TaskFun, taskUITips ? taskUITips->gameObject() : nullptr, next);
        return;
    }
    // Any step past the task tip ends the fly-ins; red dots are refreshed before the pop-ups
    // begin.
    UpdateFunctionState();
    CheckPopUpChain();
}

void SceneUI::CheckPopUpChain() {
    RunPopUpStep(0);
}

void SceneUI::RunPopUpStep(int32_t step) {
    engine::Ref<SceneUI> self = engine::Ref<SceneUI>::From(this);
    auto next = [self, step] {
        if (self) {
            self->RunPopUpStep(step + 1);
        }
    };
    LocalData* saved = GlobalData::localData;
    FPSUIControl& opener = *FPSUIControl::Instance();
    // Worked out afresh in each step, since the panel may have changed while the previous pop-up
    // was open.
    const bool onMap = curClickState == ClickState::Map;
    // A case that opens a pop-up returns and waits for its close callback; one that breaks moves
    // on to the next step immediately.
    switch (step) {
    case 0:
        if (BattleData::Settlement.IsPopUpUpgrade &&
            FunctionState::IsUnlockFunction(FunctionType::CharacterFun)) {
            // Cleared before opening, so one upgrade brings the pop-up up once.
            BattleData::Settlement.IsPopUpUpgrade = false;
            opener.ShowPlayerCharacterUI(2, next);
            return;
        }
        break;
    case 1:
        // isFirstOpenUI limits the sign-in pop-up to the first showing. With the default maximum
        // of 7, progress 6 still qualifies and 7 does not.
        if (saved != nullptr && saved->signInRewardProgress < rules.signInRewardMax && onMap &&
            FunctionState::IsUnlockFunction(FunctionType::SignInFun) && isFirstOpenUI &&
            !saved->isGetSignInRewardToday) {
            opener.ShowSignIn(next);
            return;
        }
        break;
    case 2:
        // The rule is tested before it is called, because calling an empty std::function throws.
        if (saved != nullptr && onMap && rules.isShowRateApp && rules.isShowRateApp() &&
            !RateAppState::IsRateLevel(saved->currLevel)) {
            // Recorded before the pop-up opens, so the same level does not ask again.
            RateAppState::RateLevel(saved->currLevel);
            opener.OpenGradeAppUI(next);
            return;
        }
        break;
    case 3:
        // Strictly above the limit: with the default of 5, level 6 is the first to qualify, and
        // only with kills to report.
        if (saved != nullptr && saved->currLevel > rules.showMilitaryRankProgressLevel &&
            !BattleData::BattleEndTask.killEnemyDatas.empty()) {
            // the rank pop-up hands on to the weapon experience pop-up, which calls `next`
            opener.ShowMilitaryRankProgressUI(next);
            return;
        }
        break;
    default:
        // Reached once all pop-ups are done. It clears isFirstOpenUI, which the sign-in step must
        // still see set.
        CheckLevelGuide();
        return;
    }
    next();
}

void SceneUI::CheckLevelGuide() {
    if (rules.isGuideLevel && rules.isGuideLevel(currentMode) && startGameBtn) {
        engine::Ref<SceneUI> self = engine::Ref<SceneUI>::From(this);
        FPSUIControl::Instance()->ShowGuideHand(FunGuideOpenState::Level, startGameBtn->gameObject(),
                                                [self](bool pressed) {
                                                    // A hand dismissed without a press starts nothing; a
                                                    // press acts just like the start button.
                                                    if (self && pressed) {
                                                        self->OnStartGameBtn();
                                                    }
                                                });
    }
    // Cleared whether or not the hand was shown.
    isFirstOpenUI = false;
}

} // namespace game
