/*
 * Checks that an input field takes text only while it is active, cuts it at the character limit,
 * and tells its listeners the result on leaving.
 */
#include "platform/engine/ui/InputField.h"

#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

using InputFieldTest = WidgetTest;

TEST_F(InputFieldTest, TypingEditsOnlyWhileFocusedAndLeavingTellsTheFinalText) {
    Ref<InputField> field = RectTransform::Create("Name")->owner().AddComponent<InputField>();
    field->textComponent =
        RectTransform::Create("Shown", field->rectTransform())->owner().AddComponent<Text>();
    field->placeholder = RectTransform::Create("Hint", field->rectTransform())->owner().AddComponent<Text>();
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });

    field->AppendText("ignored");
    field->ActivateInputField();
    field->AppendText("Zé");
    field->AppendText("三个字"); // cut at four characters, not four bytes
    // The limit has left "Zé三个", four characters; this removes the whole last one, three bytes in
    // UTF-8.
    field->Backspace();
    field->DeactivateInputField();

    EXPECT_EQ(field->text(), "Zé三");
    EXPECT_EQ(field->textComponent->text(), "Zé三");
    EXPECT_FALSE(field->placeholder->enabled());
    // Exactly one entry: the typing and the backspace in between did not fire the event.
    EXPECT_THAT(ended, ::testing::ElementsAre("Zé三"));
}

} // namespace
} // namespace engine::test
