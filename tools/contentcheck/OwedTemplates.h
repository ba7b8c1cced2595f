#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::tools {

struct ContentIssue;

// Object template names the shipped content names before their documents are authored, with
// who owes them: the one exception to the build's strict template check. A pattern is a
// catalogue name in which '*' stands for any run of characters ("AI/Models/*Melee*").
struct OwedTemplate {
    std::string_view pattern;
    std::string_view owner;
};

// The list the build checks with. It shrinks as the owners land their documents: a pattern
// that no longer names a missing template is itself reported.
std::span<const OwedTemplate> BuildOwedTemplates();

bool MatchesTemplatePattern(std::string_view pattern, std::string_view name);

// The owed entry `name` falls under, or null.
const OwedTemplate* FindOwed(std::span<const OwedTemplate> owed, std::string_view name);

// An issue for each pattern of `owed` that names none of `missing` (the names that did not
// resolve): its documents have landed and the entry must go.
void ReportPaidOwed(std::span<const OwedTemplate> owed, const std::vector<std::string>& missing,
                    std::vector<ContentIssue>& errors);

} // namespace game::tools
