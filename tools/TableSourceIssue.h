#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::tools {

// One fault in a table source: the file, the line of the record (the header is
// line 1; 0 when the fault concerns the whole file), the column ("" when none)
// and the reason.
struct TableSourceIssue {
    std::string file;
    int32_t line = 0;
    std::string column;
    std::string reason;

    // "<file>:<line>: column "<column>": <reason>"
    std::string Describe() const;
    bool operator==(const TableSourceIssue&) const = default;
};

// The sources were refused; `issues` holds every fault found.
class TableSourceError : public std::runtime_error {
public:
    explicit TableSourceError(std::vector<TableSourceIssue> issues);
    std::vector<TableSourceIssue> issues;
};

} // namespace game::tools
