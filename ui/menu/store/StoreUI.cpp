/*
 * Runs the store screen. ShowStoreUI spawns it and calls Init, which lays out the sections,
 * scrolls to the requested one and starts the countdown. Tab presses and scroll events both end in
 * ScrollerChange, where the scroll position decides which tab shows as current. A coroutine
 * refreshes the countdown and has the rewards redrawn when the claims' day rolls over. CloseUI
 * stops it, gives the screen back to the pool and then runs the caller's callback.
 */
#include "ui/menu/store/StoreUI.h"

#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/Utils.h"
#include "core/language/MultiLanguage.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/routine/Waits.h"
#include "progression/screens/ScreenSpawn.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

constexpr int32_t ResetsInWord = 3761; // "New rewards in {0}"

// Outside every scroll position: the first tab keeps the top end, the last the bottom end.
constexpr float BeyondTop = 2.0f;
constexpr float BeyondEnd = -1.0f;

} // namespace

void StoreUI::Init(std::function<void()> onClose, StoreTapType openType) {
    if (goldRootUI) {
        goldRootUI->UpdateGoldWhitAni(false, false);
    }
    onCloseEvt = std::move(onClose);
    // Must come before the tap below, which scrolls to the position stored in the tab here.
    // Heights are counted from the areas' item lists, so the areas must already have been enabled
    // and filled.
    LayoutAreas();
    for (auto [tab, type] :
         {std::pair{rewardAd, StoreTapType::RewardAd}, std::pair{weaponGold, StoreTapType::WeaponGold},
          std::pair{weaponAd, StoreTapType::WeaponAd}}) {
        if (tab) {
            tab->ResetState(type == openType);
        }
    }
    // Opening goes through the same handlers as a press, so it also plays the button sound, and
    // ScrollerChange then sets the tab states again from the scroll position.
    switch (openType) {
    case StoreTapType::RewardAd:
        OnRewardTap();
        break;
    case StoreTapType::WeaponGold:
        OnWeaponGoldTap();
        break;
    case StoreTapType::WeaponAd:
        OnWeaponAdTap();
        break;
    }
    StartUpdateRewardTime();
}

void StoreUI::OnEnable() {
    auto attach = [this](const engine::Ref<StoreTapInfo>& tab, void (StoreUI::*tap)()) {
        if (tab) {
            handlers.Attach(tab->btn, [this, tap] { (this->*tap)(); });
        }
    };
    attach(rewardAd, &StoreUI::OnRewardTap);
    attach(weaponGold, &StoreUI::OnWeaponGoldTap);
    attach(weaponAd, &StoreUI::OnWeaponAdTap);
    handlers.Attach(closeBtn, [this] { CloseUI(); });
    if (scroller && scrollListener == 0) {
        scrollListener = scroller->onValueChanged.AddListener([this](engine::Vector2) { ScrollerChange(); });
    }
}

void StoreUI::OnDisable() {
    handlers.DetachAll();
    if (scroller && scrollListener != 0) {
        scroller->onValueChanged.RemoveListener(scrollListener);
    }
    scrollListener = 0;
}

void StoreUI::ScrollerTo(const engine::Ref<StoreTapInfo>& tab) {
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::Btn);
    if (scroller && tab) {
        scroller->SetVerticalNormalizedPosition(tab->NormalizePos());
    }
    // Called directly so that the tabs are brought up to date even if setting the position raises
    // no change event.
    ScrollerChange();
}

void StoreUI::ScrollerChange() {
    if (scroller) {
        debugNormalizedPosition = scroller->verticalNormalizedPosition();
    }
    for (const engine::Ref<StoreTapInfo>& tab : {rewardAd, weaponGold, weaponAd}) {
        if (tab) {
            tab->UpdateState(debugNormalizedPosition);
        }
    }
}

void StoreUI::LayoutAreas() {
    if (!scroller || !scroller->content) {
        return;
    }
    struct Section {
        engine::Ref<engine::RectTransform> rect;
        float height = 0.0f;
        engine::Ref<StoreTapInfo> tab;
    };
    // A missing area yields an empty section: it has no height, so the next one moves up, and no
    // tab, so that tab's range is left as it was.
    auto section = [](const auto& area, const engine::Ref<StoreTapInfo>& tab) {
        return area ? Section{engine::RectTransform::Of(area->gameObject()), area->Height(), tab} : Section{};
    };
    const std::array<Section, 3> sections{section(storeRewardAdArea, rewardAd),
                                          section(storeWeaponGoldArea, weaponGold),
                                          section(storeWeaponAdArea, weaponAd)};
    std::array<float, 3> tops{};
    float total = 0.0f;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        tops[i] = total;
        if (sections[i].rect) {
            sections[i].rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            sections[i].rect->SetPivot({0.5f, 1.0f});
            sections[i].rect->SetSizeDelta({0.0f, sections[i].height});
            sections[i].rect->SetAnchoredPosition({0.0f, -total});
        }
        total += sections[i].height;
    }
    const engine::Ref<engine::RectTransform>& content = scroller->content;
    content->SetSizeDelta({content->sizeDelta().x, total});
    const engine::Ref<engine::RectTransform> view =
        scroller->viewport ? scroller->viewport : engine::RectTransform::Of(scroller->gameObject());
    // The distance the content can scroll. With heights 600, 800 and 1000 in a view of 400, total
    // is 2400 and range 2000; the tops 0, 600 and 1400 then give positions 1, 0.7 and 0.3.
    const float range = total - view->rect().height;
    std::array<float, 3> positions{};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // A range of 0 or less means everything fits, so nothing is divided and each position is
        // 1. The clamp holds at 0 a section too near the end to reach the top of the view.
        positions[i] = range > 0.0f ? std::clamp(1.0f - tops[i] / range, 0.0f, 1.0f) : 1.0f;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (const engine::Ref<StoreTapInfo>& tab = sections[i].tab) {
            tab->normalizedPosition = positions[i];
            // Neighbouring tabs meet halfway between their positions: with 1, 0.7 and 0.3 that is
            // at 0.85 and 0.5, so the middle tab covers 0.5 to 0.85.
            tab->normalizedPositionMax = i == 0 ? BeyondTop : (positions[i - 1] + positions[i]) / 2.0f;
            tab->normalizedPositionMin =
                i + 1 == sections.size() ? BeyondEnd : (positions[i] + positions[i + 1]) / 2.0f;
        }
    }
}

void StoreUI::StartUpdateRewardTime() {
    // Stops a countdown left from an earlier call, so a second Init does not leave two running.
    StopRewardTime();
    counting = true;
    nextRewardSecond = StartCoroutine(UpdateRewardTime());
}

void StoreUI::StopRewardTime() {
    if (counting) {
        StopCoroutine(nextRewardSecond);
        counting = false;
    }
}

// Each second of game time: the time to the next midnight of the device's whole-hour offset,
// and once the saved claims' day has ended, the claims start again and the rewards redraw.
// Ends with the store (closed or disabled).
engine::Routine StoreUI::UpdateRewardTime() {
    while (true) {
        const int32_t seconds =
            Utils::GetNextClockZeroDisTime(Utils::GetTimeStamp(true), Utils::GetTimeZone());
        if (countDownTime) {
            countDownTime->SetText(
                MultiLanguage::Instance().GetWord(ResetsInWord, Utils::GetCountDownFormat(seconds, true)));
        }
        // The roll stands before the area test, so the day is rolled even in a store without a
        // reward section.
        if (GlobalData::localData != nullptr && GlobalData::localData->RollStoreRewardDay() &&
            storeRewardAdArea) {
            storeRewardAdArea->UpdateItem();
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

void StoreUI::CloseUI() {
    StopRewardTime();
    // Emptied before the release, so the pooled screen keeps no stale callback and a second
    // CloseUI cannot run it again; the local copy is called once the screen has been given back.
    std::function<void()> callback = std::exchange(onCloseEvt, nullptr);
    FPSUIControl::LogClosed("StoreUI");
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback();
    }
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, false, false);
}

void FPSUIControl::ShowStoreUI(Callback onClose, int32_t type) {
    engine::Ref<StoreUI> screen = game::SpawnScreen<StoreUI>();
    if (!screen) {
        // There is no screen to close, yet the callback still runs, so a caller waiting for the
        // store to close can go on.
        if (onClose) {
            onClose();
        }
        return;
    }
    // A type of 2 opens the advertisement guns, while -1 or 3 lies outside the tabs and falls back
    // to the rewards.
    const StoreTapType openType = type >= 0 && type <= static_cast<int32_t>(StoreTapType::WeaponAd)
                                      ? static_cast<StoreTapType>(type)
                                      : StoreTapType::RewardAd;
    screen->Init(std::move(onClose), openType);
}

} // namespace game
