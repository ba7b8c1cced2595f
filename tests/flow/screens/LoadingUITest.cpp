/*
 * Checks both uses of the loading text: dots that step with game time, and a percentage set by the
 * caller. Each test gets a fresh runtime and a screen whose child holds the text. The timing tests
 * drive it frame by frame, mostly through TextsOver.
 */
#include "flow/screens/LoadingUI.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class LoadingUITest : public ::testing::Test {
protected:
    LoadingUITest() {
        engine::Runtime::Reset();
        screen = engine::GameObject::Create("LoadingUI");
        // The child and its Text stand ready before LoadingUI is added, so it can find them from
        // the start.
        engine::Ref<engine::GameObject> label = engine::GameObject::Create("ProgressText");
        label->transformRef().SetParent(screen->transform(), false);
        label->AddComponent<engine::Text>();
        loading = screen->AddComponent<LoadingUI>();
    }
    ~LoadingUITest() override {
        // The time scale is shared, and one test leaves it at 0, which would stop the clock for
        // the next.
        engine::Time::SetTimeScale(1.0f);
        engine::Runtime::Reset();
    }
    // The text after each frame, one entry per change, over `seconds`.
    std::vector<std::string> TextsOver(double seconds) {
        // Starting from the current text gives a single entry when nothing changes, and back()
        // always has one to read.
        std::vector<std::string> texts{loading->text()};
        const int frames = static_cast<int>(seconds / driver.realStep());
        for (int i = 0; i < frames; ++i) {
            driver.RunFrames(1);
            if (loading->text() != texts.back()) {
                texts.push_back(loading->text());
            }
        }
        return texts;
    }

    engine::HeadlessDriver driver;
    engine::Ref<engine::GameObject> screen;
    engine::Ref<LoadingUI> loading;
};

TEST_F(LoadingUITest, TheTextStepsThroughTheDotsEveryHalfSecond) {
    // The half-second marks at 0.5, 1.0, 1.5 and 2.0 give four changes. The spare 0.3 s allows for
    // changes a frame late and still ends before 2.5.
    EXPECT_EQ(TextsOver(2.3),
              (std::vector<std::string>{"加载中...", "Loading", "Loading.", "Loading..", "Loading..."}));
}

TEST_F(LoadingUITest, TheFirstChangeComesInTheFirstFrameAfterHalfASecond) {
    int frames = 0;
    // The limit of 100 frames ends the loop if the text never changes; the checks below then fail.
    while (loading->text() == LoadingUI::ShowingText && frames < 100) {
        driver.RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(loading->text(), "Loading");
    EXPECT_EQ(frames, 31) << "0.5 s is 30 frames; the change needs more than that";
}

TEST_F(LoadingUITest, ThePausedGameKeepsTheText) {
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(TextsOver(2.0), std::vector<std::string>{"加载中..."});
}

TEST_F(LoadingUITest, EachShowingStartsAgain) {
    // Two changes are over by 1.2 s, so the text has left its opening form before the screen is
    // hidden.
    TextsOver(1.2);
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(loading->text(), LoadingUI::ShowingText);
    EXPECT_EQ(TextsOver(0.6).back(), "Loading");
}

TEST_F(LoadingUITest, ProgressMapsIntoTheRangeAndRoundsHalvesToEven) {
    struct Row {
        float start, end, progress;
        const char* shown;
    };
    // 12.5 goes down to the even 12 and 13.5 up to the even 14; rounding halves up would show 13%
    // for the first.
    const Row rows[] = {{0, 1, 0.125f, "12%"},
                        {0, 1, 0.135f, "14%"},
                        {0.2f, 0.8f, 0.5f, "50%"},
                        {1, 0, 0.25f, "25%"},
                        {0, 1, 1, "100%"}};
    for (const Row& row : rows) {
        loading->InitProgress(row.start, row.end);
        loading->UpdateProgress(row.progress);
        EXPECT_EQ(loading->text(), row.shown) << row.start << ".." << row.end << " at " << row.progress;
    }
}

} // namespace
} // namespace game
