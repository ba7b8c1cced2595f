#include "tools/TableSourceIssue.h"

namespace game::tools {

namespace {

std::string DescribeAll(const std::vector<TableSourceIssue>& issues) {
    std::string text;
    for (const TableSourceIssue& issue : issues) {
        text += issue.Describe() + "\n";
    }
    return text;
}

} // namespace

std::string TableSourceIssue::Describe() const {
    std::string text = file;
    if (line > 0) {
        text.append(":").append(std::to_string(line));
    }
    text += ": ";
    if (!column.empty()) {
        text += "column \"" + column + "\": ";
    }
    return text + reason;
}

TableSourceError::TableSourceError(std::vector<TableSourceIssue> issues)
    : std::runtime_error(DescribeAll(issues)), issues(std::move(issues)) {}

} // namespace game::tools
