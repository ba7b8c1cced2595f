/*
 * Checks that a JSON button table becomes named buttons with their keys, and that a bad table is
 * refused with an error that points at the entry.
 */
#include "platform/engine/input/InputButtons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputButtonsTest, ATableReadsItsButtonsAndTheirKeysInOrder) {
    const std::vector<InputButton> buttons = InputButtons::Parse(
        R"({"buttons": [{"name": "Use", "keys": ["E", "Left Ctrl"]}, {"name": "Jump", "keys": ["Space"]}]})",
        "buttons.json");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].name, "Use");
    EXPECT_THAT(buttons[0].keys, ::testing::ElementsAre("E", "Left Ctrl"));
    EXPECT_EQ(buttons[1].name, "Jump");
}

// Entries are counted from 0, so a repeated name is blamed on buttons/1, the later of the two.
// Messages are matched as substrings; the first row alone also pins the file name at the front.
// The "no list" row spells its key "button", which must not pass for "buttons".
TEST(InputButtonsTest, ABadTableIsRefusedNamingTheEntry) {
    struct Row {
        const char* name;
        const char* text;
        const char* message;
    } rows[] = {
        {"not JSON", "{", "button table \"in.json\": document: is not JSON"},
        {"no list", R"({"button": []})", "document: expected an object with a \"buttons\" list"},
        {"no name", R"({"buttons": [{"keys": ["E"]}]})", "buttons/0: \"name\" must be a name"},
        {"a name twice", R"({"buttons": [{"name": "Use", "keys": ["E"]}, {"name": "Use", "keys": ["T"]}]})",
         "buttons/1: a second button \"Use\""},
        {"no keys", R"({"buttons": [{"name": "Use", "keys": []}]})",
         "buttons/0: \"keys\" must list at least one key"},
        {"an unknown key", R"({"buttons": [{"name": "Use", "keys": ["E", "Hyper"]}]})",
         "buttons/0: no key is called \"Hyper\""},
    };
    // ADD_FAILURE is reached just when Parse returns, so a table that is wrongly accepted fails
    // under its row's name.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            InputButtons::Parse(row.text, "in.json");
            ADD_FAILURE() << "accepted";
        } catch (const InputButtonsError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(row.message));
        }
    }
}

} // namespace
} // namespace engine
