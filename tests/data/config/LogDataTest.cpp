/*
 * Draws one log entry through a behaviour's OnGUI in a single headless frame, then reads back the
 * labels the GUI recorded. The runtime is reset before and after, so the test starts from a fresh
 * one and leaves none of its objects behind.
 */
#include "data/config/LogData.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class LogShower : public engine::Behaviour {
public:
    void OnGUI() override { entry.Show(); }
    LogData entry;
};

TEST(LogDataTest, EntriesDrawTheirOutputThenStackInTheNewestEntrysColour) {
    engine::Runtime::Reset();
    auto shower = engine::GameObject::Create("Log")->AddComponent<LogShower>();
    shower->entry = LogData::Init("boom", "at Update", 1.0f, 0.0f, 0.0f, 1.0f);
    // The returned entry is dropped, since only the effect on the style matters: the first entry
    // was made red and has to be drawn green.
    LogData::Init("later", "", 0.0f, 1.0f, 0.0f, 1.0f); // restyles every entry
    engine::HeadlessDriver().RunFrames(1);

    const auto& labels = engine::GUI::drawnLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "boom");
    EXPECT_EQ(labels[1].text, "at Update");
    for (const auto& label : labels) {
        EXPECT_EQ(label.style.fontSize, 34);
        EXPECT_FALSE(label.style.hasBackground);
        EXPECT_EQ(label.style.textColor, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
    engine::Runtime::Reset();
}

} // namespace
} // namespace game
