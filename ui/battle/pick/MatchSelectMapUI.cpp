/*
 * Lets the player mark one map and ends by running the start or the close callback. Awake ties the
 * authored maps to the child entries, and InitUI needs those ties, since it skips a map without an
 * entry. Clicks come back through each entry's onSelect into OnItemSelect, which moves the mark
 * held in currentItem. Both ways out take their callback, drop the other one, go through Release
 * and only then call.
 */
#include "ui/battle/pick/MatchSelectMapUI.h"

#include "core/framework/audio/AudioManager.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/results/ScreenSpawn.h"

#include <string>
#include <utility>

namespace game {

namespace {

constexpr int32_t SoundChannels = 254;

} // namespace

engine::Ref<MatchSelectMapUI> MatchSelectMapUI::Open(std::function<void(SceneType)> startMatch,
                                                     std::function<void()> closeUI) {
    engine::Ref<MatchSelectMapUI> screen = SpawnScreen<MatchSelectMapUI>(TemplatePath);
    if (!screen) {
        return nullptr;
    }
    FPSUIControl::LogOpened(std::string(typeName));
    screen->onStartMatch = std::move(startMatch);
    screen->onCloseUI = std::move(closeUI);
    screen->InitUI(false);
    return screen;
}

// An entry without a map entry to show it, or a map entry without an authored map, is left out
// (logged).
void MatchSelectMapUI::Awake() {
    const std::vector<engine::Ref<MatchSelectMapItem>> shown =
        GetComponentsInChildren<MatchSelectMapItem>(true);
    if (shown.size() != items.size()) {
        engine::Log::Game(engine::LogLevel::Error, "map picker \"" + gameObject()->name() +
                                                       "\": " + std::to_string(items.size()) + " maps for " +
                                                       std::to_string(shown.size()) + " entries");
    }
    // Pairs by position. With 5 maps and 3 entries, maps 3 and 4 get null and InitUI passes over
    // them; with 3 maps and 5 entries, the loop below hides entries 3 and 4.
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].item = i < shown.size() ? shown[i] : nullptr;
    }
    for (std::size_t i = items.size(); i < shown.size(); ++i) {
        shown[i]->gameObject()->SetActive(false);
    }
}

void MatchSelectMapUI::InitUI(bool isZombieLevel) {
    (void)isZombieLevel;
    isOpen = true;
    if (rootAni) {
        rootAni->Play(OpenClip);
    }
    // A pooled picker can still hold the list and the mark of its last use; without this the list
    // would grow with each opening.
    mapTypes.clear();
    currentItem = nullptr;
    for (const MatchSelectMapItemData& entry : items) {
        if (!entry.item) {
            continue;
        }
        const bool random = entry.mapType == SceneType::GameMain;
        entry.item->InitItem(entry, random);
        // With no random entry bound, currentItem stays null and OnStartPvp does nothing until a
        // map is clicked.
        if (random) {
            currentItem = entry.item;
        }
        entry.item->onSelect = [this](engine::Ref<MatchSelectMapItem> item) {
            OnItemSelect(std::move(item));
        };
        mapTypes.push_back(entry.mapType);
    }
}

void MatchSelectMapUI::OnItemSelect(engine::Ref<MatchSelectMapItem> item) {
    PlaySelectClip();
    if (currentItem) {
        currentItem->UpdateItem(false);
    }
    currentItem = std::move(item);
    if (currentItem) {
        currentItem->UpdateItem(true);
    }
}

void MatchSelectMapUI::OnStartPvp() {
    if (!isOpen || !currentItem) {
        return;
    }
    // The map and the callback go into locals before Release, because a callback that opens the
    // picker again may be given this same pooled object with its members set anew.
    const SceneType map = currentItem->data.mapType;
    std::function<void(SceneType)> callback = std::exchange(onStartMatch, nullptr);
    onCloseUI = nullptr;
    Release();
    if (callback) {
        callback(map);
    }
}

void MatchSelectMapUI::OnClosePvp() {
    // Release lowers isOpen, so a second tap on either button ends here and no callback runs
    // twice.
    if (!isOpen) {
        return;
    }
    PlaySelectClip();
    std::function<void()> callback = std::exchange(onCloseUI, nullptr);
    onStartMatch = nullptr;
    Release();
    if (callback) {
        callback();
    }
}

SceneType MatchSelectMapUI::GetCurrMapType() const {
    if (!currentItem) {
        return SceneType::GameMain;
    }
    if (currentItem->data.mapType != SceneType::GameMain) {
        return currentItem->data.mapType;
    }
    // Drawn afresh on each call, so two calls can differ while the random entry stays marked. With
    // the random entry and two maps listed, the draw is over indices 0 and 1.
    std::vector<SceneType> maps;
    for (SceneType map : mapTypes) {
        if (map != SceneType::GameMain) {
            maps.push_back(map);
        }
    }
    if (maps.empty()) {
        return SceneType::GameMain;
    }
    return maps[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(maps.size())))];
}

void MatchSelectMapUI::PlaySelectClip() const {
    if (selectClip) {
        AudioManager::Instance()->PlayClip(selectClip, SoundChannels, false, 1.0f);
    }
}

// Closes before the callback runs, so a callback that opens the picker again gets a fresh one.
void MatchSelectMapUI::Release() {
    isOpen = false;
    // The entries' handlers hold a bare pointer to this picker, so they are dropped before it goes
    // back to the pool.
    for (const MatchSelectMapItemData& entry : items) {
        if (entry.item) {
            entry.item->onSelect = nullptr;
        }
    }
    GameLog::Step("screen closed: MatchSelectMapUI");
    PoolManager::ReleaseObject(gameObject());
}

void MatchSelectMapUI::OnEnable() {
    handlers.Attach(startBtn, [this] { OnStartPvp(); });
    handlers.Attach(closeBtn, [this] { OnClosePvp(); });
}

void MatchSelectMapUI::OnDisable() {
    handlers.DetachAll();
}

} // namespace game
