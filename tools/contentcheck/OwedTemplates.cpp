/*
 * Matches template names against wildcard patterns and answers two questions with the result:
 * which owed entry excuses a missing name, and which entries no longer excuse anything. Both
 * lookups go through the one recursive matcher, so an entry counts as paid by the same rule that
 * lets it excuse a name. Nothing here keeps state between calls.
 */
#include "tools/contentcheck/OwedTemplates.h"

#include <algorithm>

#include "tools/contentcheck/ContentCheck.h"

namespace game::tools {

namespace {

constexpr OwedTemplate Owed[] = {
};

} // namespace

std::span<const OwedTemplate> BuildOwedTemplates() {
    return Owed;
}

bool MatchesTemplatePattern(std::string_view pattern, std::string_view name) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return pattern == name;
    }
    // The text before the first '*' must open the name. A name shorter than that head is cut by
    // substr to what it has, compares unequal and is refused.
    const std::string_view head = pattern.substr(0, star);
    if (name.substr(0, head.size()) != head) {
        return false;
    }
    // The rest of the pattern against every tail of the name the star may leave.
    const std::string_view rest = pattern.substr(star + 1);
    for (std::size_t from = head.size(); from <= name.size(); ++from) {
        if (MatchesTemplatePattern(rest, name.substr(from))) {
            return true;
        }
    }
    return false;
}

// The first matching entry wins, so order matters where patterns overlap. The pointer leads into
// the caller's list and lasts only as long as that list.
const OwedTemplate* FindOwed(std::span<const OwedTemplate> owed, std::string_view name) {
    auto found = std::find_if(owed.begin(), owed.end(), [name](const OwedTemplate& entry) {
        return MatchesTemplatePattern(entry.pattern, name);
    });
    return found == owed.end() ? nullptr : &*found;
}

void ReportPaidOwed(std::span<const OwedTemplate> owed, const std::vector<std::string>& missing,
                    std::vector<ContentIssue>& errors) {
    // With nothing missing, every entry is reported.
    for (const OwedTemplate& entry : owed) {
        const bool stillOwed = std::any_of(missing.begin(), missing.end(), [&entry](const std::string& name) {
            return MatchesTemplatePattern(entry.pattern, name);
        });
        if (!stillOwed) {
            errors.push_back({"tools/contentcheck/OwedTemplates.cpp", "/",
                              "\"" + std::string(entry.pattern) + "\" (" + std::string(entry.owner) +
                                  ") names no missing template any more: take it off the owed list"});
        }
    }
}

} // namespace game::tools
