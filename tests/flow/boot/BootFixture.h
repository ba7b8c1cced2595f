#pragma once

#include "battle/FPSBattleControl.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/preload/AssetsData.h"
#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScreenJournal.h"
#include "ui/menu/hub/SceneUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace game::testing_boot {

// The whole game started headless from the splash, on the build tree's packaged data, with a
// fresh save folder per test and a fixed date. Owns the engine state it sets up.
class BootTest : public ::testing::Test {
protected:
    BootTest() : clock(1'700'000'000, 0) { ResetAll(); }
    ~BootTest() override {
        engine::Input::Reset();
        ResetAll();
        engine::Log::SetEnabled(true);
    }

    static std::filesystem::path PackagedData() { return std::filesystem::path(FPS_BINARY_DIR) / "content"; }

    // Starts the game on `data` (default: the packaged data) and the save folder.
    void Launch(std::filesystem::path data = PackagedData()) { LaunchWith(std::move(data), save.Path()); }
    void LaunchWith(std::filesystem::path data, std::filesystem::path saveFolder) {
        engine::Application::SetIsEditor(inEditor);
        engine::Resources::ClearRegistry();
        engine::SceneManager::ClearRegistry();
        GameLauncher::Folders folders{data, PackagedData(), saveFolder};
        GameLauncher::Start(folders, input, seed);
    }
    // A later start of the application on the same save folder.
    void Relaunch() {
        Stop();
        Launch();
    }
    // The application ends (pause hook, then the process is gone).
    void Stop() {
        GameLauncher::Suspend();
        ResetAll();
    }

    // Runs frames until `done` holds after a frame (at most `seconds` of frames); true when it did.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60.0) {
        driver.RunUntil(done, static_cast<int64_t>(seconds / driver.realStep()) + 1);
        return done();
    }
    void RunSeconds(double seconds) { driver.RunSeconds(seconds); }
    static double Now() { return engine::Time::timeAsDouble(); }

    // A saved value as the next start reads it from disk.
    template <class T> T OnDisk(std::string_view key, T fallback) {
        return engine::SaveStore(save.File(Global::SaveFileName)).Load<T>(key, fallback);
    }

    static bool MenuShown() {
        return FPSGameControl::Instance && FPSGameControl::Instance->sceneUI->isShown();
    }
    static bool BattleRunning() { return FPSBattleControl::Instance()->IsInitialised(); }
    // What a mode or the pause screen reports to the battle controller.
    static void ReportToBattle(GameOverState state) {
        vp_GlobalEvent<GameOverState>::Send(FPSBattleControl::CheckGameOverEvent, state);
    }

    engine::ScopedClock clock;
    testing_support::ScratchFolder save;
    engine::HeadlessDriver driver;
    std::shared_ptr<engine::InputSource> input;
    std::optional<int32_t> seed; // none: drawn from the (fixed) clock
    // In the editor the publisher's kit (and its thread) is not started.
    bool inEditor = false;
    testing_support::ScreenJournal screens;

private:
    static void ResetAll() {
        engine::Runtime::Reset();
        Global::ResetStatics();
        FPSGameControl::Instance = nullptr;
        AssetsData::Reset();
        engine::Application::SetIsEditor(false);
        engine::Application::ClearQuitRequest();
    }
};

} // namespace game::testing_boot
