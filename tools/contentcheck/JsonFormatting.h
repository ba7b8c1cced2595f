#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentcheck/ContentCheck.h"

namespace game::tools {

// The one formatting of content JSON: keys in the order written, one space of indent per level,
// one item per line, UTF-8 as it stands, a newline at the end (what `Format` writes).
class JsonFormatting {
public:
    // `text` in the content formatting. Throws std::invalid_argument for text that is no JSON
    // or nests deeper than MaxDepth (the document readers refuse those).
    static std::string Format(const std::string& text);
    static constexpr int MaxDepth = 256;

    // Every .json file under `contentRoot` that is JSON but not in the formatting is a problem
    // (documents that are no JSON are the other checks' to report). Returns the files checked.
    static int Check(const std::filesystem::path& contentRoot, std::vector<ContentIssue>& errors);
    // Rewrites every .json file under `contentRoot` that is not in the formatting; returns the
    // files rewritten.
    static std::vector<std::filesystem::path> Rewrite(const std::filesystem::path& contentRoot);
};

} // namespace game::tools
