/*
 * Animates the kill bar from the total before a battle to the total after it, then closes the
 * pop-up. Show stores addedCount before it calls InitUI, which works out the starting total from
 * it and starts RunBar; RunBar redraws through ShowKills each frame. closeAble is false while the
 * bar runs, turns true at its end and is cleared by the first close, so the button and the timer
 * cannot both release the object.
 */
#include "progression/screens/MilitaryRankProgressUI.h"

#include "core/framework/log/GameLog.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/Waits.h"
#include "progression/MilitaryRank.h"
#include "progression/screens/ScreenSpawn.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace game {

engine::Ref<MilitaryRankProgressUI> MilitaryRankProgressUI::Show(int32_t addedCount,
                                                                 std::function<void()> closeEvent) {
    engine::Ref<MilitaryRankProgressUI> popup = SpawnScreen<MilitaryRankProgressUI>();
    if (!popup) {
        // With no pop-up to close later, the callback runs at once, so a caller waiting for it
        // still carries on.
        if (closeEvent) {
            closeEvent();
        }
        return nullptr;
    }
    popup->closeEvent = std::move(closeEvent);
    popup->addedCount = std::max(addedCount, 0);
    popup->InitUI(GlobalData::localData != nullptr ? GlobalData::localData->killCount : 0);
    return popup;
}

void MilitaryRankProgressUI::InitUI(int32_t kills) {
    // With 120 kills saved and 20 added the bar starts at 100. The clamp keeps the start from
    // going below 0.
    previousKillCount = std::max(kills - addedCount, 0);
    levelUps = 0;
    closeAble = false;
    ShowKills(previousKillCount);
    // Stops a run left from before, so that two routines never drive the same bar.
    StopCoroutine(running);
    running = StartCoroutine(RunBar());
}

void MilitaryRankProgressUI::ShowKills(int32_t kills) {
    const MilitaryRankBar bar = MilitaryRank::BarAt(kills);
    shownKills = kills;
    if (slider) {
        slider->SetValueWithoutNotify(bar.Fill());
    }
    if (progressText) {
        progressText->SetText(std::to_string(bar.currentExp) + "/" + std::to_string(bar.expNext));
    }
    if (levelText1) {
        levelText1->SetText("Lv." + std::to_string(bar.rank));
    }
    if (levelText2) {
        // At the last rank there is no next one to show.
        levelText2->SetText(bar.isLastRank ? "" : "Lv." + std::to_string(bar.rank + 1));
    }
}

// Ends when the pop-up closes (by itself after the bar, by the close button, or disabled).
engine::Routine MilitaryRankProgressUI::RunBar() {
    const int32_t from = previousKillCount;
    const int32_t to = previousKillCount + addedCount;
    int32_t rank = MilitaryRank::BarAt(from).rank;
    // A totalTime of zero skips the loop: the end total is drawn at once and levelUps stays 0.
    for (float elapsed = 0.0f; elapsed < totalTime;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        const float done = std::min(elapsed / totalTime, 1.0f);
        // As done is capped at 1, the last step lands exactly on the end total. Halfway from 100
        // to 120 gives 100 + lround(0.5 * 20) = 110.
        const int32_t kills = from + static_cast<int32_t>(std::lround(done * static_cast<float>(to - from)));
        ShowKills(kills);
        const int32_t now = MilitaryRank::BarAt(kills).rank;
        // Adds the difference, not 1, because one frame can pass several ranks: going from 3 to 5
        // adds 2.
        levelUps += now - rank;
        rank = now;
    }
    ShowKills(to);
    closeAble = true;
    co_await engine::WaitForSecondsRealtime(delayTime);
    OnClickCloseButton();
}

void MilitaryRankProgressUI::OnEnable() {
    if (close && closeListener == 0) {
        closeListener = close->onClick.AddListener([this] { OnClickCloseButton(); });
    }
}

void MilitaryRankProgressUI::OnDisable() {
    if (close && closeListener != 0) {
        close->onClick.RemoveListener(closeListener);
    }
    closeListener = 0;
}

void MilitaryRankProgressUI::OnClickCloseButton() {
    if (!closeAble) {
        return;
    }
    closeAble = false;
    StopCoroutine(running);
    GameLog::Step("screen closed: MilitaryRankProgressUI");
    // Emptied before the release, so the pooled object keeps no old callback; the local copy runs
    // last, when the pop-up has been given back.
    std::function<void()> callback = std::exchange(closeEvent, nullptr);
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback();
    }
}

} // namespace game
