/*
 * Checks that IsKeyName takes exact names only: case, inner spaces and trailing spaces count, and
 * function keys stop at F12 and do not include F0.
 */
#include "platform/engine/input/Keys.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeysTest, OnlyTheWindowSystemsNamesOfTheKnownKeysAreKeyNames) {
    struct Row {
        const char* name;
        bool known;
    } rows[] = {
        {"E", true},         {"7", true},           {"F9", true},  {"F12", true},    {"Left Ctrl", true},
        {"PageDown", true},  {"e", false},          {"F0", false}, {"F13", false},   {"F1 ", false},
        {"LeftCtrl", false}, {"Left Ctrl ", false}, {"", false},   {"Hyper", false}, {"EE", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsKeyName(row.name), row.known) << "\"" << row.name << "\"";
    }
}

} // namespace
} // namespace engine
