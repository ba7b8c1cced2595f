#pragma once

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "flow/boot/Global.h"
#include "flow/control/FPSGameControl.h"
#include "tests/platform/frontend/GameWindowFixture.h"
#include "ui/battle/popups/GlobalHandUI.h"
#include "ui/menu/signin/SignInUI.h"

#include <cstdlib>

namespace engine::testing_window {

// The booted game's menu in a window, its first showing's pop-ups gone. With FPS_SHOT_DIR set
// each shot kept is also written there as a PNG picture, to be looked at.
class MenuWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        driver->RunUntil([] { return game::Global::InitComplete; }, 60 * 5);
        game::GlobalData::localData->isFirstEnter = false;
        driver->RunUntil(
            [] {
                return game::FPSGameControl::Instance && game::FPSGameControl::Instance->sceneUI->isShown();
            },
            60 * 20);
        // The first showing's pop-ups (the sign-in, then the level guide) go first.
        for (int frame = 0; frame < 60 * 5; ++frame) {
            driver->RunUntil([] { return false; }, 1);
            CloseFirstShowingPopUps();
        }
    }
    static void CloseFirstShowingPopUps() {
        for (const auto& signIn : Object::FindObjectsOfType<game::SignInUI>()) {
            if (signIn->gameObject()->activeInHierarchy()) {
                signIn->CloseUI();
            }
        }
        for (const auto& hand : Object::FindObjectsOfType<game::GlobalHandUI>()) {
            if (hand->isOpen()) {
                hand->OnGuideBack();
            }
        }
    }
    static void Keep(const PngImage& shot, const char* name) {
        if (const char* folder = std::getenv("FPS_SHOT_DIR")) {
            shot.Write(std::filesystem::path(folder) / name);
        }
    }
    // Pixels brighter than `level` on every channel in the area (x, y from the top left).
    static int Bright(const PngImage& image, int x, int y, int w, int h, int level) {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = image.At(i, j);
                count += p[0] > level && p[1] > level && p[2] > level ? 1 : 0;
            }
        }
        return count;
    }
};

} // namespace engine::testing_window
