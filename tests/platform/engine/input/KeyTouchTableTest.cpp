/*
 * Checks that a key-to-touch table with a bad entry is refused with an error that names both the
 * file and the place in the table.
 */
#include "platform/engine/input/KeyTouchTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine {
namespace {

// Apart from the first two, the rows are valid up to the one field under test, so that the reason
// found is the one meant. An empty sticks or buttons list is used as a filler and is not itself an
// error.
TEST(KeyTouchTableTest, ABadTableIsRefusedNamingTheEntry) {
    const std::pair<const char*, const char*> rows[] = {
        {"[1]", "document: must be an object"},
        {R"({"referenceWidth":0,"referenceHeight":720})", "reference screen needs a size above 0"},
        {R"({"referenceWidth":1280,"referenceHeight":720,"sticks":[{"name":"m","x":1,"y":1,"radius":5}],"buttons":[]})",
         "sticks/0: \"up\" must be a name"},
        {R"({"referenceWidth":1280,"referenceHeight":720,"sticks":[],"buttons":[{"name":"f","key":"F","x":"a"}]})",
         "buttons/0: \"x\" must be a number"},
        {R"({"referenceWidth":1280,"referenceHeight":720,"sticks":[],"buttons":[],"look":{"x":1,"y":1,"mouseButton":"side"}})",
         "\"mouseButton\" must be left, middle or right"},
    };
    for (const auto& [text, reason] : rows) {
        try {
            KeyTouchTable::Parse(text, "keys.json");
            ADD_FAILURE() << text << " was accepted";
        } catch (const KeyTouchTableError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("keys.json"), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace engine
