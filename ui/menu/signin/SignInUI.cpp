/*
 * Runs the sign-in screen from spawn to release. ShowSignIn spawns it, stores the close callback
 * and calls ResetUI, which loads the saved state and draws the tiles and the button. A click
 * claims through sign_in::ClaimNext, reloads the state, redraws, shows the reward and starts the
 * countdown. CloseUI undoes what ResetUI set up, tells the main screen to refresh and hands the
 * object back to the pool.
 */
#include "ui/menu/signin/SignInUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/utils/Utils.h"
#include "core/language/MultiLanguage.h"
#include "data/config/Config.h"
#include "data/global/GlobalData.h"
#include "platform/engine/routine/Waits.h"
#include "progression/screens/ScreenSpawn.h"
#include "services/ads/AdManager.h"
#include "ui/menu/hub/SceneUI.h"

#include <utility>

namespace game {

namespace {

constexpr int32_t SignInWord = 1121;
constexpr int32_t RewardTimeWord = 1120;
constexpr int32_t HaveReceivedWord = 1091;
constexpr int32_t ClaimWord = 1161;   // "Claim {0}{1}{2}"
constexpr int32_t ClaimedWord = 1701; // "Claimed"
constexpr int32_t DayWord = 1088;     // "Day {0}"

} // namespace

void SignInUI::Awake() {
    // The list is kept once filled, and its order decides which row each tile shows.
    if (items.empty()) {
        items = GetComponentsInChildren<SignInItem>(true);
    }
    if (title) {
        title->SetText(MultiLanguage::Instance().GetWord(SignInWord));
    }
    rewardTimeStr = MultiLanguage::Instance().GetWord(RewardTimeWord);
}

void SignInUI::OnEnable() {
    // An id of 0 means not registered, which keeps a repeated enable from adding a second
    // listener.
    if (closeBtn && closeListener == 0) {
        closeListener = closeBtn->onClick.AddListener([this] { CloseUI(); });
    }
    if (normalBtn && claimListener == 0) {
        claimListener = normalBtn->onClick.AddListener([this] { OnNormalClick(); });
    }
}

void SignInUI::OnDisable() {
    if (closeBtn && closeListener != 0) {
        closeBtn->onClick.RemoveListener(closeListener);
    }
    if (normalBtn && claimListener != 0) {
        normalBtn->onClick.RemoveListener(claimListener);
    }
    // Clearing the ids lets the next OnEnable register again when the screen is reused.
    closeListener = 0;
    claimListener = 0;
}

// The state has to be loaded before UpdateUI, which draws from it. Once all days are claimed there
// is no next reward to wait for, so no countdown starts here.
void SignInUI::ResetUI() {
    AdManager::SetBannerAdVisibled(false);
    state = sign_in::Load();
    UpdateUI();
    if (state.claimedToday && state.progress < SceneUI::rules.signInRewardMax) {
        StartCountdown();
    }
}

void SignInUI::UpdateUI() {
    const std::vector<SignInRewardsDefine> none;
    const auto& rows = GlobalData::tableData ? GlobalData::tableData->SignInRewards : none;
    for (std::size_t i = 0; i < items.size() && !rows.empty(); ++i) {
        // The index wraps, so with seven rows an eighth tile would repeat the first row instead of
        // reading past the end.
        const SignInRewardsDefine& row = rows[i % rows.size()];
        // With progress 2, the tiles with ID 1 and 2 are marked claimed and the one with ID 3
        // pulses, even if today's day is already taken.
        items[i]->UpdateUI(row, state.progress >= row.ID);
        items[i]->SetPulsing(row.ID == state.progress + 1);
    }
    if (nextRewardTimeTxt) {
        nextRewardTimeTxt->SetText("");
    }
    DrawClaimLabel();
}

// "Claim Day 3" while a day waits; "Claimed" once today's day is taken (or all seven are).
void SignInUI::DrawClaimLabel() {
    engine::Ref<engine::Text> label = normalBtn ? normalBtn->GetComponentInChildren<engine::Text>() : nullptr;
    if (!label) {
        return;
    }
    const MultiLanguage& words = MultiLanguage::Instance();
    // The second test also covers a missing save record, where the day is not marked claimed but
    // there is no row to name.
    if (state.claimedToday || state.next == nullptr) {
        label->SetText(words.GetWord(ClaimedWord));
        return;
    }
    const std::string day = words.GetWord(DayWord, std::to_string(state.next->ID));
    label->SetText(words.GetWord(ClaimWord, day, "", ""));
}

void SignInUI::OnNormalClick() {
    const std::optional<sign_in::DayGrant> grant = sign_in::ClaimNext();
    if (!grant) {
        FPSUIControl::Instance()->ShowTipsUI(MultiLanguage::Instance().GetWord(HaveReceivedWord));
        return;
    }
    // The claim changed the save, not this copy, so it is loaded again before drawing.
    state = sign_in::Load();
    UpdateUI();
    if (grant->kind == GoodsClassType::Gold) {
        // The counters behind the screen show the new gold now, not when the screen closes.
        vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    }
    sign_in::ShowGrant(*grant);
    StartCountdown();
}

void SignInUI::StartCountdown() {
    // Any running countdown is stopped first, so two never write the same text.
    if (counting) {
        StopCoroutine(countdown);
    }
    counting = true;
    countdown = StartCoroutine(Countdown());
}

engine::Routine SignInUI::Countdown() {
    while (true) {
        // The remaining time is worked out from the clock on each pass, not counted down, so late
        // wake-ups do not add up. The loop has no exit of its own; it runs until the coroutine is
        // stopped.
        const int32_t seconds =
            Utils::GetNextClockZeroDisTime(Utils::GetTimeStamp(true), Utils::GetTimeZone());
        if (nextRewardTimeTxt) {
            nextRewardTimeTxt->SetText(rewardTimeStr + " " + Utils::GetCountDownFormat(seconds, true));
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

void SignInUI::CloseUI() {
    AdManager::SetBannerAdVisibled(true);
    if (counting) {
        StopCoroutine(countdown);
        counting = false;
    }
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
    vp_GlobalEvent<>::Send(EventData::MAIN_UpdateFunction);
    // The callback is moved out before the release, because the pooled object may be reused and
    // must not keep it. It runs last, so it can open another screen or even this one again.
    std::function<void()> callback = std::exchange(onClose, nullptr);
    GameLog::Step("screen closed: SignInUI");
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback();
    }
}

void FPSUIControl::ShowSignIn(Callback onClose) {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    engine::Ref<SignInUI> screen = game::SpawnScreen<SignInUI>();
    if (!screen) {
        // With no screen to close, the callback runs straight away so that the caller's flow
        // continues.
        if (onClose) {
            onClose();
        }
        return;
    }
    screen->onClose = std::move(onClose);
    screen->ResetUI();
}

} // namespace game
