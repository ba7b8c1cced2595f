/*
 * Checks that ParseJson turns syntax errors, numbers out of range and too deep nesting into one
 * exception type with source, path and reason, and that accepted text gives the same value as
 * nlohmann's own parser.
 */
#include "platform/engine/system/JsonParse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::JsonParseError;
using engine::ParseJson;

// The depth counts the brackets around inner: Nested(3) gives "[[[1]]]".
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonParse, EveryKindOfFailureIsOneErrorNamingTheSourceAndTheJsonPath) {
    struct Row {
        const char* name;
        std::string text;
        // Compared as a prefix, since the path of the deeply nested row runs on far past its first
        // four steps. In the syntax error row, elements 0 and 1 are read before the stray bracket,
        // so the path ends in 2.
        std::string path;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {"a number past the double range", R"({"levels": [{"speed": 1}, {"speed": 1e400}]})",
         "/levels/1/speed", "out_of_range"},
        {"a syntax error", R"({"a": {"b": [1, 2,]}})", "/a/b/2", "parse_error"},
        {"nesting past the limit", Nested(100'000), "/0/0/0/0", "nested deeper than 256 levels"},
        {"truncated text", R"({"a": )", "/a", "parse_error"},
    };
    for (const Row& row : rows) {
        try {
            ParseJson(row.text, "content/x.json");
            ADD_FAILURE() << row.name << ": parsed";
        } catch (const JsonParseError& error) {
            EXPECT_EQ(error.source(), "content/x.json") << row.name;
            EXPECT_EQ(error.jsonPath().substr(0, row.path.size()), row.path) << row.name;
            EXPECT_NE(error.reason().find(row.reason), std::string::npos)
                << row.name << ": " << error.reason();
            // With a start position of 0, rfind can match only at the very beginning, so this
            // means "starts with".
            EXPECT_EQ(std::string(error.what()).rfind("content/x.json: " + row.path, 0), 0u) << row.name;
        }
    }
}

TEST(JsonParse, DocumentsUpToTheDepthLimitReadWhole) {
    EXPECT_EQ(ParseJson(Nested(engine::MaxJsonDepth), "x"),
              nlohmann::json::parse(Nested(engine::MaxJsonDepth)));
    EXPECT_THROW(ParseJson(Nested(engine::MaxJsonDepth + 1), "x"), JsonParseError);
    // The third argument replaces the default limit: three levels against two.
    EXPECT_THROW(ParseJson(Nested(3), "x", 2), JsonParseError);
    const nlohmann::json document = ParseJson(R"({"a": [1, {"b": "c"}], "d": null})", "x");
    EXPECT_EQ(document, nlohmann::json::parse(R"({"a": [1, {"b": "c"}], "d": null})"));
}

} // namespace
