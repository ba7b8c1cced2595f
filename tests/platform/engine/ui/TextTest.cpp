/*
 * Exercises how Text reads rich text markup, through plainText, which drops the recognised tags,
 * and runs, which splits the text into stretches with their own colour. Tags that cannot be
 * understood stay in the text as ordinary characters.
 */
#include "platform/engine/ui/Text.h"

#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

using TextTest = WidgetTest;

// A refused opening tag also leaves its closing tag unmatched, so "<color=#12>x</color>" stays
// whole. An opening tag that is never closed is still removed.
TEST_F(TextTest, RichTextMarkupIsRemovedFromThePlainReading) {
    struct Row {
        const char* name;
        const char* text;
        const char* plain;
    } rows[] = {
        {"colour with alpha", "Gold <color=#FFD700FF>1200</color>!", "Gold 1200!"},
        {"colour without alpha and by name", "<color=#00FF00>a</color><color=red>b</color>", "ab"},
        {"nested bold and size", "<b>x<size=20>y</size></b>z", "xyz"},
        {"unknown tag stays", "<u>under</u>", "<u>under</u>"},
        {"bad colour stays", "<color=#12>x</color>", "<color=#12>x</color>"},
        {"closing without opening stays", "a</b>c", "a</b>c"},
        {"a lone angle bracket stays", "1 < 2 > 0", "1 < 2 > 0"},
        {"unclosed tag styles to the end", "<i>slanted", "slanted"},
    };
    // One label serves all rows, so each SetText must also replace the reading of the row before.
    Ref<Text> text = RectTransform::Create("Label")->owner().AddComponent<Text>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        text->SetText(row.text);
        EXPECT_EQ(text->plainText(), row.plain);
    }
    // Switched off before SetText, so the new text is read with markup disabled.
    text->supportRichText = false;
    text->SetText("<b>raw</b>");
    EXPECT_EQ(text->plainText(), "<b>raw</b>");
}

TEST_F(TextTest, RunsCarryTheColourOfTheirTag) {
    Ref<Text> text = RectTransform::Create("Label")->owner().AddComponent<Text>();
    text->color = Color::white();
    text->SetText("Kill <color=#FF000080>x3</color> done");

    std::vector<Text::Run> runs = text->runs();

    // Stops the test before the indexing below if the split gave fewer runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Kill ");
    EXPECT_EQ(runs[0].color, Color::white());
    EXPECT_EQ(runs[1].text, "x3");
    // The tag's last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(runs[1].color, Color(Color32(255, 0, 0, 128)));
    EXPECT_EQ(runs[2].color, Color::white());
}

} // namespace
} // namespace engine::test
