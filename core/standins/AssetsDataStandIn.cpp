/*
 * Loads scenes in a coroutine and keeps the template catalogue, the requested scene and a busy
 * flag in one state shared by the whole run. StartLoadingScene records the scene and starts
 * LoadSceneRoutine on the Game host; the routine polls the engine's operation frame by frame,
 * waits, clears the flag and then calls the completion callback.
 */
#include "core/standins/AssetsDataStandIn.h"

#include "core/singletons/Game.h"
#include "data/enums/EnumNames.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Log.h"

#include <memory>
#include <string>
#include <utility>

namespace game {

namespace {

struct State {
    engine::Ref<PreCreatedInfo> catalogue;
    // Set when a load is requested, not when it ends; empty before the first request.
    std::optional<SceneType> currentScene;
    bool isWorking = false;
};

State& state() {
    static State instance;
    return instance;
}

// Ends when the load is done and the wait after it is over; the load is the engine's.
engine::Routine LoadSceneRoutine(std::string name, float waitTime, std::function<void()> complete,
                                 std::function<void(float)> update) {
    state().isWorking = true;
    co_await engine::NextFrame();
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name);
    if (!operation) {
        state().isWorking = false;
        engine::Log::Game(engine::LogLevel::Error, "scene \"" + name + "\" is not known; it is not loaded");
        co_return;
    }
    // Progress is passed on once per frame while the load is open and not after it is done, so a
    // listener may never see 1 and should rely on the completion callback.
    while (!operation->isDone()) {
        if (update) {
            update(operation->progress());
        }
        co_await engine::NextFrame();
    }
    if (waitTime > 0.0f) {
        co_await engine::WaitForSeconds(waitTime);
    }
    co_await engine::NextFrame();
    // Cleared before the callback, so that it sees an idle loader and this routine does not touch
    // the flag again after the callback has started something new.
    state().isWorking = false;
    if (complete) {
        complete();
    }
}

} // namespace

void AssetsDataStandIn::Init(engine::Ref<PreCreatedInfo> catalogue) {
    state().catalogue = std::move(catalogue);
}

const engine::Ref<PreCreatedInfo>& AssetsDataStandIn::Catalogue() {
    return state().catalogue;
}

void AssetsDataStandIn::PreLoad(LevelType mode, std::function<void()> complete, bool isWarm) {
    (void)mode;
    (void)isWarm;
    Game::WaitNextFrameCallback(std::move(complete));
}

void AssetsDataStandIn::StartLoadingScene(SceneType scene, float waitTime, std::function<void()> complete,
                                          std::function<void(float)> update) {
    // An empty optional equals no scene, so the first request after start or Reset takes the
    // loading path.
    if (state().currentScene == scene) {
        if (update) {
            update(1.0f);
        }
        if (complete) {
            complete();
        }
        return;
    }
    state().currentScene = scene;
    // The name and both callbacks move into the coroutine's own parameters, because it runs on
    // after this call has returned.
    Game::Instance()->StartCoroutine(
        LoadSceneRoutine(EnumName(scene), waitTime, std::move(complete), std::move(update)));
}

std::optional<SceneType> AssetsDataStandIn::CurrentScene() {
    return state().currentScene;
}

bool AssetsDataStandIn::IsWorking() {
    return state().isWorking;
}

void AssetsDataStandIn::Reset() {
    state() = State{};
}

} // namespace game
