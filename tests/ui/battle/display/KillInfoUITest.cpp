/*
 * Tests the kill feed of the opened display: how many lines it keeps, how long they stay and how
 * it colours and cleans the names. The tests add lines by calling the feed directly and compare
 * the names on show, oldest first, with the expected list. Kill lines and radio messages share the
 * same four places but leave by different rules, since only kill lines run out of time.
 */
#include "ui/battle/display/KillInfoUI.h"

#include "tests/ui/battle/display/DisplayFixture.h"
#include "ui/battle/display/KillInfoItem.h"

namespace game::testing_fixture {
namespace {

class KillFeedTest : public DisplayTest {
protected:
    KillInfoUI& feed() { return *display->killInfo; }
    // The lines differ only in the name of the killed, which serves as the label the tests look
    // for.
    void Line(const std::string& killed) { feed().ShowKillInfo(FactionType::T, "A", killed, false, {}); }
    // A line whose killed name is not in view is reported as "radio", so one list can show both
    // sorts of line in order.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& item : feed().activeItems()) {
            names.push_back(item->isShown() && item->killedTxt->gameObject()->activeInHierarchy()
                                ? item->killedTxt->text()
                                : "radio");
        }
        return names;
    }
};

TEST_F(KillFeedTest, AFifthLinePushesOutTheOldestAndEachKillLineLeavesAfterTwoSeconds) {
    // The four lines appear at 0, 0.25, 0.5 and 0.75 s, so each has its own time to leave.
    for (const char* name : {"1", "2", "3", "4"}) {
        Line(name);
        driver.RunSeconds(0.25);
    }
    Line("5"); // at 1 s
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2", "3", "4", "5"}));
    // Now at 2.3 s: "2" left at 2.25 s and "3" stays until 2.5 s.
    driver.RunSeconds(1.3); // "2" was shown at 0.25 s
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "4", "5"}));
    // Now at 2.8 s: "3" and "4" left at 2.5 and 2.75 s, while "5", shown at 1 s, has until 3 s.
    driver.RunSeconds(0.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5"}));
    driver.RunSeconds(0.3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(feed().activeCount(), 0);
}

TEST_F(KillFeedTest, ARadioLineStaysUntilFourNewerLinesHaveCome) {
    feed().ShowMessage("Alpha", "Enemy spotted");
    // Five seconds is well past the two that a kill line lasts.
    driver.RunSeconds(5.0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"radio"});
    // Three kill lines fit beside the message, and only the fourth pushes it out.
    for (const char* name : {"1", "2", "3"}) {
        Line(name);
    }
    EXPECT_EQ(Shown().front(), "radio");
    Line("4");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(KillFeedTest, SwitchingTheFeedReleasesEveryLineAndDropsLinesWhileOff) {
    for (const char* name : {"1", "2", "3", "4"}) {
        Line(name);
    }
    // The feed is full at this point, so places that were not given back would leave too few for
    // the four names added later.
    feed().SetActive(false);
    EXPECT_EQ(feed().activeCount(), 0);
    Line("dropped");
    EXPECT_EQ(feed().activeCount(), 0);
    feed().SetActive(true);
    for (const char* name : {"a", "b", "c", "d"}) {
        Line(name);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c", "d"})) << "four fit again";
}

TEST_F(KillFeedTest, ColoursFollowWhoDiedAndATypedNameCannotChangeTheMarkup) {
    feed().ShowKillInfo(FactionType::T, "<color=#00FF00>Me", "Bot", true, {});
    const KillInfoItem& line = *feed().activeItems().back();
    // The angle brackets are taken out and the rest of the name is kept, so it can no longer act
    // as a tag.
    EXPECT_EQ(line.killerTxt->text(), "color=#00FF00Me");
    EXPECT_EQ(line.killerTxt->color, line.blueColor) << "a T death: the killer is blue";
    EXPECT_EQ(line.killedTxt->color, line.redColor);
    EXPECT_TRUE(line.headshotIcon->gameObject()->activeSelf());
    // The side passed in is that of the dead, so a VB death turns the killer red.
    feed().ShowKillInfo(FactionType::VB, "Bot", "Me", false, {});
    EXPECT_EQ(feed().activeItems().back()->killerTxt->color, line.redColor);
    feed().ShowMessage("</color><b>Me", "Go");
    const std::string message = feed().activeItems().back()->message->text();
    EXPECT_EQ(message.find("<b>"), std::string::npos) << message;
    // A message is a single text with its own markup, so a tag surviving in the name could end a
    // run early or add another one. Three runs mean that the markup still has its intended shape.
    EXPECT_EQ(engine::Text::ParseRichText(message, {}).size(), 3u) << "name, colon, message: " << message;
}

} // namespace
} // namespace game::testing_fixture
