/*
 * Runs the arena result screen from opening to close. Opening computes the result once, draws the
 * texts and rows from it and starts a timed coroutine, which settles the battle and swaps step one
 * for step two. The buttons end in one close path that stops the coroutine, settles if that has
 * not happened yet, releases the screen to the pool and then calls the owner back. The settled
 * flag and the stored callback are the shared state that keeps settling and closing to once per
 * opening.
 */
#include "ui/battle/results/MatchResUI.h"
#include "ui/battle/ScreenWidgets.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/animation/AnimationEventRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"
#include "services/ads/AdManager.h"

#include <string>

namespace game {

namespace {

using widgets::SetText;
using widgets::Show;

void SetWord(const engine::Ref<engine::Text>& text, int32_t word) {
    if (text) {
        text->SetText(MultiLanguage::Instance().GetWord(word));
    }
}

void SetNumber(const engine::Ref<engine::Text>& text, int32_t value) {
    if (text) {
        text->SetText(std::to_string(value));
    }
}

// A container that is not linked gives an empty list, so DrawRows has nothing to loop over for
// that side.
std::vector<engine::Ref<MatchResItemUI>> Rows(const engine::Ref<engine::GameObject>& container) {
    return container ? container->GetComponentsInChildren<MatchResItemUI>(true)
                     : std::vector<engine::Ref<MatchResItemUI>>{};
}

} // namespace

void MatchResUI::Awake() {
    // A static initialiser runs once however many instances wake, so the clip event is registered
    // a single time for the type.
    static const bool registered = [] {
        engine::AnimationEventRegistry::Register<MatchResUI>("OnAniEnd", &MatchResUI::OnAniEnd);
        return true;
    }();
    (void)registered;
    blueItems = Rows(leftContainer);
    redItems = Rows(rightContainer);
    for (const auto& button : {nextBtn, nextBtnRight}) {
        if (button) {
            button->onClick.AddListener([this] { OnNextCallback(); });
        }
    }
    if (upgradeBtnLeft) {
        upgradeBtnLeft->onClick.AddListener([this] { Upgrade(); });
    }
    const MultiLanguageID& words = MultiLanguage::Config();
    SetWord(blueName, words.Bulwark);
    SetWord(redName, words.Terrorist);
    for (const auto& head : {blueKillHead, redKillHead}) {
        SetWord(head, words.Kill);
    }
    for (const auto& head : {blueGoldHead, redGoldHead}) {
        SetWord(head, words.Gold);
    }
}

void MatchResUI::InitMathchRes(GameOverState state, std::function<void(GameOverState)> onClose) {
    AdManager::SetBannerAdVisibled(false);
    callback = std::move(onClose);
    // The screen is reused, so the flag of the previous opening must be cleared or Settle would
    // skip this battle.
    isSettled = false;
    // Must come before the drawing calls, which read the outcome, the coins and the player's
    // record from result.
    result = BattleResSettlement::ComputeArena(state);
    const bool won = result.matchRes == LogLevelResult::win;
    Show(nextBtn, won);
    Show(nextBtnRight, !won);
    Show(upgradeBtnLeft, !won);
    DrawTexts();
    // Each side's win flag goes into its rows' coin sums. With VBWin the blue rows count as
    // winners and the red ones do not.
    DrawRows(result.blueKDs, blueItems, state == GameOverState::VBWin);
    DrawRows(result.redKDs, redItems, state == GameOverState::TERWin);
    Show(step1, true);
    Show(step2, false);
    if (rootAni) {
        rootAni->Play("MatchResUIStep1Ani");
    }
    // Ends a countdown left from an earlier opening, which could otherwise settle this one before
    // its own wait is over.
    StopCoroutine(stepCor);
    stepCor = StartCoroutine(StepTwo());
}

void MatchResUI::DrawTexts() {
    const SettlementData& settlement = BattleData::Settlement;
    const bool totals = GlobalData::IsFunEnabled(ModeFunctionType::ResEnableTotalInfo, LevelType::None);
    // Elimination is scored in rounds won, so its totals show those; the other modes show each
    // side's kills.
    const bool rounds = BattleData::Mode.playMode == LevelType::PVPElimination;
    for (const auto& total : {blueTotal, redTotal}) {
        if (total) {
            total->gameObject()->SetActive(totals);
        }
    }
    SetNumber(blueTotal, rounds ? settlement.VBWinRound : settlement.PvpVBKillCount);
    SetNumber(redTotal, rounds ? settlement.TWinRound : settlement.PvpTKillCount);
    const int32_t deathWord =
        BattleData::Mode.playMode == LevelType::PVPZombie ? 1270 : MultiLanguage::Config().Dead;
    SetWord(blueDeathHead, deathWord);
    SetWord(redDeathHead, deathWord);
    const LevelModeConfigData& mode = GlobalData::GetFunData(LevelType::None);
    const bool won = result.matchRes == LogLevelResult::win;
    for (const auto& text : {tipResTxt, matchResTxt}) {
        SetWord(text, won ? mode.winLanguageID : mode.loseLanguageID);
    }
    const engine::Color color = won ? mode.winTxtColor : mode.loseTxtColor;
    if (tipResTxt) {
        tipResTxt->color = color;
    }
    if (topImg) {
        topImg->color = color;
    }
    if (goldTxt) {
        goldTxt->SetText("+" + std::to_string(result.goldCount));
    }
}

void MatchResUI::DrawRows(const std::vector<MatchKDData>& records,
                          std::vector<engine::Ref<MatchResItemUI>>& items, bool sideWon) {
    const LocalData& saved = *GlobalData::localData;
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Ref<MatchResItemUI>& item = items[i];
        if (!item) {
            continue;
        }
        // Rows and records pair by index: with 5 records and 8 rows, rows 0 to 4 are filled and 5
        // to 7 hidden. Records beyond the last row are not drawn.
        item->gameObject()->SetActive(i < records.size());
        if (i >= records.size()) {
            continue;
        }
        const MatchKDData& record = records[i];
        // The player is recognised by name alone, so the record's name must match the one in
        // result.player.
        const bool isPlayer = record.name == result.player.name;
        BotsDefine bot;
        if (isPlayer) {
            bot.RobotName = saved.playerName;
            bot.RobotIcon = saved.playerIcon;
            bot.RobotCountry = saved.playerCountry;
        } else {
            // Bot profiles are kept per side. A name not found there leaves a default profile, and
            // the row still shows the record's order, kills and coins.
            const auto& infos = record.isT ? MatchData::tBotsInfo : MatchData::vbBotsInfo;
            if (auto found = infos.find(record.name); found != infos.end()) {
                bot = found->second;
            }
        }
        item->InitItem(isPlayer, bot, record, sideWon);
        // Has to follow InitItem, which writes the death count into this same text; in this mode a
        // word chosen by isZombie replaces it.
        if (BattleData::Mode.IsPVPZombieMode && item->deathTxt) {
            item->deathTxt->SetText(MultiLanguage::Instance().GetWord(record.isZombie ? 1206 : 1269));
        }
    }
}

engine::Routine MatchResUI::StepTwo() {
    co_await engine::WaitForSeconds(StepTwoSeconds);
    // Settles before any of step two is shown.
    Settle();
    if (rootAni) {
        rootAni->Play("MatchResUIStep2Ani");
    }
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Star);
    Show(step1, false);
    Show(step2, true);
}

void MatchResUI::Settle() {
    if (isSettled) {
        return;
    }
    // Set ahead of the call, so a repeated Settle in the same opening returns early.
    isSettled = true;
    BattleResSettlement::SettleArena(result);
}

void MatchResUI::OnAniEnd() {
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, true, true);
}

void MatchResUI::Upgrade() {
    // Raised before closing because OnNextCallback runs the owner's callback, which then finds it
    // already set.
    BattleData::Settlement.IsPopUpUpgrade = true;
    OnNextCallback();
}

void MatchResUI::OnNextCallback() {
    // The stored callback doubles as the open marker. The screen therefore has to be opened with a
    // non-empty one, or its buttons do nothing.
    if (!callback) {
        return; // closed already
    }
    // Stopped first so that step two cannot start on a screen that is being released.
    StopCoroutine(stepCor);
    Settle(); // a tap before step two still settles, once
    AdManager::SetBannerAdVisibled(true);
    if (rootAni) {
        rootAni->Stop();
    }
    // Moved to a local and cleared before the release and the call, so a second tap, or a
    // reopening from inside the callback, does not meet the old one. The explicit null is needed
    // because a moved-from std::function has an unspecified value.
    auto close = std::move(callback);
    callback = nullptr;
    PoolManager::ReleaseObject(gameObject());
    close(result.pvpState);
}

void MatchResUI::OnDisable() {
    // Covers the screen being disabled by something other than its buttons; this path stops the
    // countdown without settling or calling back.
    StopCoroutine(stepCor);
}

} // namespace game
