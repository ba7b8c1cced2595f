#pragma once

#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "platform/frontend/WindowDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace engine::testing_window {

// A 1280 x 720 window on the engine's fixed step, unpaced and silent, with the build tree's
// packaged data. Skips the test (saying why) where no display can be had.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        WidgetSystem::Reset();
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            GTEST_SKIP()
                << "no display (DISPLAY is not set; the tests run under xvfb-run where it is installed)";
        }
        const WindowDriver::Settings settings =
            WindowDriver::Settings::Quiet(std::filesystem::path(FPS_BINARY_DIR) / "content");
        try {
            driver = std::make_unique<WindowDriver>(settings);
        } catch (const WindowError& error) {
            GTEST_SKIP() << "no window: " << error.what();
        }
    }
    void TearDown() override {
        driver.reset();
        Input::Reset();
        WidgetSystem::Reset();
        Runtime::Reset();
    }

    PngImage Frames(int64_t count) {
        driver->RunUntil([] { return false; }, count);
        return driver->Screenshot();
    }

    // One set-up on a fresh engine, where its colour must show (a rectangle from the window's
    // top left) and the share of that rectangle that must show it (0: none of it may).
    struct ShownRow {
        const char* name;
        std::function<void()> build;
        int x, y, w, h;
        uint8_t expected[3];
        int minimumPercent;
    };
    void ExpectShown(const std::vector<ShownRow>& rows);

    std::unique_ptr<WindowDriver> driver;
};

// Counts of what a picture shows, by content rather than exact pixels.
struct PictureCheck {
    // Pixels of the area (x, y from the top left, w x h) within `tolerance` of the colour.
    static int CountNear(const PngImage& image, int x, int y, int w, int h, const uint8_t rgb[3],
                         int tolerance) {
        int count = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = image.At(i, j);
                if (std::abs(p[0] - rgb[0]) <= tolerance && std::abs(p[1] - rgb[1]) <= tolerance &&
                    std::abs(p[2] - rgb[2]) <= tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }
    // The mean brightness (0-255) of an area.
    static double Brightness(const PngImage& image, int x, int y, int w, int h) {
        double sum = 0.0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                const uint8_t* p = image.At(i, j);
                sum += (p[0] + p[1] + p[2]) / 3.0;
            }
        }
        return sum / (static_cast<double>(w) * h);
    }
    // Pixels that differ from the picture's top-left pixel by more than `tolerance`.
    static int Differing(const PngImage& image, int tolerance) {
        const uint8_t* ref = image.At(0, 0);
        int count = 0;
        for (int j = 0; j < image.height; ++j) {
            for (int i = 0; i < image.width; ++i) {
                const uint8_t* p = image.At(i, j);
                if (std::abs(p[0] - ref[0]) + std::abs(p[1] - ref[1]) + std::abs(p[2] - ref[2]) > tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }
    // The right-most column (from the left) in a band of rows with a pixel brighter than `level`.
    static int RightmostBright(const PngImage& image, int y, int h, int level) {
        int right = -1;
        for (int j = y; j < y + h; ++j) {
            for (int i = 0; i < image.width; ++i) {
                const uint8_t* p = image.At(i, j);
                if ((p[0] + p[1] + p[2]) / 3 > level) {
                    right = std::max(right, i);
                }
            }
        }
        return right;
    }
};

inline void WindowTest::ExpectShown(const std::vector<ShownRow>& rows) {
    for (const ShownRow& row : rows) {
        SCOPED_TRACE(row.name);
        Runtime::Reset();
        row.build();
        const PngImage shot = Frames(2);
        const int near = PictureCheck::CountNear(shot, row.x, row.y, row.w, row.h, row.expected, 12);
        if (row.minimumPercent == 0) {
            EXPECT_EQ(near, 0);
        } else {
            EXPECT_GE(near, row.w * row.h * row.minimumPercent / 100);
        }
    }
}

} // namespace engine::testing_window
