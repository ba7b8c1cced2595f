// Both typewriters on a text widget, on the deterministic clock (1/60 s a frame).

#include "ui/battle/animations/TypeWriterAni.h"
#include "ui/battle/animations/TypeWriterRichAni.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <string>

namespace game {
namespace {

using engine::Ref;

// The tests read label after the driver has run frames, so Make has to come first in each test
// that looks at the text.
class TypeWriterTest : public engine::test::WidgetTest {
protected:
    // The text component goes on the object before the writer does, so the writer has a text
    // beside it from the moment it is added. label keeps that text, because the writer is all that
    // is returned.
    template <class Writer> Ref<Writer> Make(bool richText = true) {
        Ref<engine::RectTransform> rect = engine::RectTransform::Create("Label");
        Ref<engine::Text> text = rect->owner().AddComponent<engine::Text>();
        text->supportRichText = richText;
        label = text;
        return rect->owner().AddComponent<Writer>();
    }
    Ref<engine::Text> label;
    engine::HeadlessDriver driver;
};

TEST_F(TypeWriterTest, ASpeedBelowTheFloorTypesOneCharacterEveryFifthOfASecond) {
    Ref<TypeWriterAni> writer = Make<TypeWriterAni>();
    // The pace asked for is 0.05 s a character, which would show three characters by 0.15 s. The
    // label is still empty then, has one character at 0.25 s and all three at 0.65 s, which fits
    // steps at 0.2, 0.4 and 0.6 s.
    writer->Init("abc", 0.05f);
    writer->Play();
    driver.RunSeconds(0.15);
    EXPECT_EQ(label->text(), "");
    driver.RunSeconds(0.1);
    EXPECT_EQ(label->text(), "a");
    driver.RunSeconds(0.4);
    EXPECT_EQ(label->text(), "abc");
    EXPECT_FALSE(writer->isPlaying()) << "finished with the last character";
}

TEST_F(TypeWriterTest, StoppingShowsTheWholeText) {
    Ref<TypeWriterAni> writer = Make<TypeWriterAni>();
    writer->Init("hello", 1.0f);
    writer->Play();
    // No frame runs between Play and Stop, so the full text can only come from Stop itself.
    writer->Stop();
    EXPECT_EQ(label->text(), "hello");
}

// Two plain characters and a two-character colour run: after three characters the run is shown
// open with its first character and closed.
TEST_F(TypeWriterTest, TheRichTypewriterClosesAColourRunItIsInside) {
    Ref<TypeWriterRichAni> writer = Make<TypeWriterRichAni>();
    writer->charsPerSecond = 10.0f;
    writer->delayOnSpace = 0.0f;
    const std::string text = "ab<color=#FF0000FF>cd</color>";
    writer->WordByWord(text);
    driver.RunFrames(1);
    // Three characters are out after about 0.23 s at 0.1 s each, so the first one does not wait a
    // whole interval.
    driver.RunSeconds(0.21);
    EXPECT_EQ(label->text(), "ab<color=#FF0000FF>c</color>");
    driver.RunSeconds(0.2);
    EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(writer->complete());
}

TEST_F(TypeWriterTest, TheRichTypewriterRunsWhilePausedAndWaitsLongerAfterASpace) {
    Ref<TypeWriterRichAni> writer = Make<TypeWriterRichAni>();
    writer->charsPerSecond = 10.0f;
    writer->delayOnSpace = 1.0f;
    // The time scale is global, so it is set back to 1 on the last line for whatever runs next.
    engine::Time::SetTimeScale(0.0f);
    writer->WordByWord("a b");
    driver.RunSeconds(0.25);
    EXPECT_EQ(label->text(), "a ") << "typed at time scale 0";
    driver.RunSeconds(0.5);
    EXPECT_EQ(label->text(), "a ") << "the space holds the next character a second";
    // This brings the total to 1.55 s: "a" and the space need about 0.1 s, then the space holds
    // "b" for one more second.
    driver.RunSeconds(0.8);
    EXPECT_EQ(label->text(), "a b");
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TypeWriterTest, PlainTextMapsEachCharacterToItsPlaceInTheAuthoredText) {
    Ref<TypeWriterRichAni> writer = Make<TypeWriterRichAni>();
    EXPECT_EQ(writer->ReplaceCharInTag("x<color=#00FF00FF>yz</color>w"), "xyzw");
    const auto& map = writer->realPositions();
    ASSERT_EQ(map.size(), 4u);
    // The opening tag is 17 characters long and fills places 1 to 17, so "y" sits at 18. "z" is at
    // 19, the closing tag fills 20 to 27, and "w" lands at 28.
    EXPECT_EQ(map.at(1).realIdx, 18);
    EXPECT_TRUE(map.at(1).bCont);
    EXPECT_EQ(map.at(3).realIdx, 28);
    EXPECT_FALSE(map.at(3).bCont);
    EXPECT_EQ(writer->ReplaceCharInTag("plain"), "plain");
}

} // namespace
} // namespace game
