/*
 * Defines the one text form of JSON content and compares files with it. Format parses and writes a
 * text again, Check reports the files whose bytes differ from that result, and Rewrite replaces
 * them. Both go through FormatFile, so they agree on which files are affected.
 */
#include "tools/contentcheck/JsonFormatting.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/contentcheck/DocumentFiles.h"

namespace game::tools {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file's text and its formatted form; nothing formatted for a file that is no JSON.
struct FormattedFile {
    std::string text;
    std::string formatted;
    bool isJson = false;
};

// Text that Format refuses, through bad syntax or too deep nesting, comes back with isJson false;
// Check and Rewrite then pass over the file without an error.
FormattedFile FormatFile(const fs::path& file) {
    FormattedFile result{ReadText(file), {}, false};
    try {
        result.formatted = JsonFormatting::Format(result.text);
        result.isJson = true;
    } catch (const std::invalid_argument&) {
    }
    return result;
}

} // namespace

std::string JsonFormatting::Format(const std::string& text) {
    using Json = nlohmann::ordered_json;
    // Writing is recursive: a document nested past the limit is refused while it is read.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // This exception is no nlohmann one, so it passes the catch below with its own message.
        if (depth > MaxDepth) {
            throw std::invalid_argument("nested deeper than " + std::to_string(MaxDepth));
        }
        return true;
    };
    try {
        // ordered_json keeps the keys in their written order: {"b":1,"a":2} becomes five lines
        // with "b" still first, each key indented by one space.
        return Json::parse(text, limitDepth).dump(1) + "\n";
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

int JsonFormatting::Check(const fs::path& contentRoot, std::vector<ContentIssue>& errors) {
    const std::vector<fs::path> files = JsonDocumentsUnder(contentRoot);
    for (const fs::path& file : files) {
        const FormattedFile checked = FormatFile(file);
        if (checked.isJson && checked.formatted != checked.text) {
            errors.push_back({fs::relative(file, contentRoot).generic_string(), "/",
                              "not in the content's JSON formatting (one-space indent, keys as written, a "
                              "final newline): run contentcheck --format"});
        }
    }
    // Counts the files that are no valid JSON as well.
    return static_cast<int>(files.size());
}

std::vector<fs::path> JsonFormatting::Rewrite(const fs::path& contentRoot) {
    std::vector<fs::path> rewritten;
    for (const fs::path& file : JsonDocumentsUnder(contentRoot)) {
        const FormattedFile checked = FormatFile(file);
        // Files already in form are not opened for writing, so a second run rewrites nothing.
        if (checked.isJson && checked.formatted != checked.text) {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << checked.formatted;
            rewritten.push_back(file);
        }
    }
    return rewritten;
}

} // namespace game::tools
