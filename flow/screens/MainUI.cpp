/*
 * Gates the move from splash to main scene on three conditions that can be met in any order. The
 * boot's hooks, the logo timer and the remote-settings timer each end in CheckStartGame, which
 * does nothing until all conditions hold and then starts the load a single time. Messages from the
 * boot arrive either through the hooks or, if they came before Start, from the texts stored in
 * Global.
 */
#include "flow/screens/MainUI.h"

#include "core/framework/log/GameLog.h"
#include "data/preload/AssetsData.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "services/analytics/GAM.h"

namespace game {

void MainUI::Start() {
    // The hooks live in Global and can outlast the splash, so they hold a Ref and test it before
    // use.
    engine::Ref<MainUI> self = engine::Ref<MainUI>::From(this);
    Global::OnInitEndEvent = [self] {
        if (self) {
            self->CheckStartGame();
        }
    };
    Global::OnRemoteConfigEvent = [self] {
        if (self) {
            self->OnRemoteConfig();
        }
    };
    Global::OnStartUpFailed = [self](const std::string& what) {
        if (self) {
            self->ShowStartUpError(what);
        }
    };
    Global::OnStartUpNotice = [self](const std::string& what) {
        if (self) {
            self->ShowStartUpNotice(what);
        }
    };
    enterGame = false;
    logoAniComplete = false;
    logoAniDt = 0.0f;
    waitDt = 0.0f;
    // The wait applies only when a Global instance exists and asks for it; otherwise this
    // condition counts as met from the start.
    waitRemoteComplete = !(Global::instance && Global::instance->ReleaseIsWaitRemoteConfig);
    if (!Global::StartUpError.empty()) {
        // Catches a failure reported before the hooks above were installed.
        ShowStartUpError(Global::StartUpError);
    }
    if (!Global::StartUpNotice.empty()) {
        ShowStartUpNotice(Global::StartUpNotice);
    }
    // The boot may have completed before the splash started.
    CheckStartGame();
}

void MainUI::Update() {
    if (enterGame) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (!logoAniComplete) {
        logoAniDt += dt;
        if (logoAniDt > logoAniTime + TimeEpsilon) {
            logoAniComplete = true;
            CheckStartGame();
        }
    }
    if (!waitRemoteComplete) {
        waitDt += dt;
        // Gives up on the remote settings. With the default times, a boot done after 1 s and no
        // answer, the logo ends at about 1.5 s but the main scene starts loading only at about 4
        // s.
        if (waitDt > remoteCfgTimeout + TimeEpsilon && !enterGame) {
            waitRemoteComplete = true;
            CheckStartGame();
        }
    }
}

void MainUI::OnDestroy() {
    Global::OnStartUpFailed = nullptr;
    Global::OnStartUpNotice = nullptr;
    Global::OnRemoteConfigEvent = nullptr;
}

void MainUI::CheckStartGame() {
    if (enterGame || !Global::InitComplete || !logoAniComplete || !waitRemoteComplete) {
        return;
    }
    // Set before the load begins, so later hooks and frames cannot start a second one.
    enterGame = true;
    GameLog::Step("splash: loading the main scene");
    // The callback is a static function because it runs when the splash object no longer exists.
    AssetsData::StartLoadingScene(SceneType::GameMain, 0.0f, &MainUI::OnSceneLoadEnd, nullptr);
}

void MainUI::OnRemoteConfig() {
    if (waitRemoteComplete || enterGame) {
        // An answer that comes after the timeout, or when no wait was asked for, changes nothing.
        return;
    }
    waitRemoteComplete = true;
    CheckStartGame();
}

void MainUI::OnSceneLoadEnd() {
    GAM::LogEnterGame();
    GameLog::Step("main scene loaded: entering the game");
    // FPSGameControl sets Instance in its Awake, so the main scene must have created it by now.
    if (FPSGameControl::Instance) {
        FPSGameControl::Instance->FirstEnterGame();
    } else {
        GameLog::Failure("the main scene has no FPSGameControl; the game cannot go on");
    }
}

engine::Ref<engine::Text> MainUI::MakeLine(const char* name) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create(name);
    holder->transformRef().SetParent(transform(), false);
    return holder->AddComponent<engine::Text>();
}

void MainUI::ShowStartUpError(const std::string& what) {
    // The line is made on first use and reused, so a later message replaces the earlier one.
    if (!errorText) {
        errorText = MakeLine("StartUpError");
    }
    errorText->SetText("Start-up failed: " + what);
    errorText->owner().SetActive(true);
}

void MainUI::ShowStartUpNotice(const std::string& what) {
    if (!noticeText) {
        noticeText = MakeLine("StartUpNotice");
    }
    noticeText->SetText(what);
    noticeText->owner().SetActive(true);
}

} // namespace game
