/*
 * Runs a pending screen from opening to a single end, reached by its delayed answer or by an early
 * Close. The open flag and the answer handle are the shared state: Open raises the flag, and the
 * delayed call and Close both test it, so the first to arrive wins and the other does nothing.
 */
#include "ui/battle/pending/PendingScreen.h"

#include "core/framework/log/GameLog.h"
#include "core/framework/singletons/Game.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/GameObject.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/opener/OpenedScreenMark.h"

#include <utility>

namespace game {

PendingScreen::Answers& PendingScreen::answers() {
    static Answers settings;
    return settings;
}

engine::Ref<PendingScreen> PendingScreen::Open(std::string component,
                                               PreCreatedObject PreCreatedUIAssets::*entry,
                                               std::string_view entryName) {
    // Before the catalogue is loaded the entry cannot be read, so its name is logged in place of
    // the path, as in "uiAssets.storeUI".
    const std::string path = AssetsData::Prefabs ? (AssetsData::Prefabs->uiAssets.*entry).prefab.path
                                                 : "uiAssets." + std::string(entryName);
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(component + " (pending)");
    engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<OpenedScreenMark>()->Arm(component);
    engine::Ref<PendingScreen> screen = object->AddComponent<PendingScreen>();
    screen->open = true;
    FPSUIControl::LogOpened(component);
    GameLog::Step("screen pending: " + path);
    return screen;
}

void PendingScreen::AnswerAfter(float seconds, std::function<void()> answer) {
    // A second call replaces the first: the earlier answer is cancelled and never runs.
    Game::CancelCall(answerCor);
    engine::Ref<PendingScreen> self = engine::Ref<PendingScreen>::From(this);
    // On the persistent host, so that closing (which deactivates this object) cannot cut the
    // answer short once it runs.
    answerCor = Game::DelayedCall(
        [self, answer = std::move(answer)] {
            if (!self || !self->open) {
                return;
            }
            // Cleared first, so that Close does not cancel the very call it is running in.
            self->answerCor = {};
            self->Close();
            if (answer) {
                answer();
            }
        },
        seconds);
}

void PendingScreen::AnswerLater(std::function<void()> answer) {
    AnswerAfter(answers().closeSeconds, std::move(answer));
}

void PendingScreen::Close() {
    if (!open) {
        return;
    }
    // Lowered before the object is deactivated, so a nested Close returns at the check above.
    open = false;
    Game::CancelCall(answerCor);
    answerCor = {};
    engine::Ref<engine::GameObject> object = gameObject();
    object->SetActive(false); // logs the closing
    engine::Object::Destroy(object);
}

} // namespace game
