/*
 * Boots the game for window tests and takes its static state down again afterwards.
 */
#pragma once

#include "flow/boot/GameLauncher.h"
#include "flow/boot/Global.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Clock.h"
#include "tests/platform/frontend/WindowFixture.h"
#include "tests/support/ScratchFolder.h"

namespace engine::testing_window {

// The game started from its splash in a window, on a fresh save folder.
class GameWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the game
        // would start with no window.
        if (IsSkipped()) {
            return;
        }
        game::Global::ResetStatics();
        Application::SetIsEditor(true);
        Resources::ClearRegistry();
        SceneManager::ClearRegistry();
        const std::filesystem::path data = std::filesystem::path(FPS_BINARY_DIR) / "content";
        game::GameLauncher::Start({data, data, save.Path()}, nullptr);
    }
    void TearDown() override {
        WindowTest::TearDown();
        game::Global::ResetStatics();
        Application::SetIsEditor(false);
    }

    // As members, the clock and save folder exist before SetUp starts the game and outlive
    // TearDown.
    ScopedClock clock{1'700'000'000, 0};
    testing_support::ScratchFolder save;
};

} // namespace engine::testing_window
