#pragma once

#include "tools/TableSourceIssue.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace game::tools {

struct SourceTable;

// A column whose values name rows of another table: each value must be the
// `targetColumn` value of some row of `targetTable`. With `zeroIsNone` a 0
// (the enumerations' None) names nothing and is not checked.
struct TableReference {
    std::string_view table;
    std::string_view column;
    std::string_view targetTable;
    std::string_view targetColumn;
    bool zeroIsNone;
};

// List columns of one table whose elements go together: equal lengths in every row.
struct ParallelLists {
    std::string_view table;
    std::vector<std::string_view> columns;
};

// A column that must equal the row's ID (the table is keyed by that value).
struct KeyColumn {
    std::string_view table;
    std::string_view column;
};

// A column whose every value must be one of `values` (a code that means something only for
// those values: a task's `Time` is its period).
struct AllowedValues {
    std::string_view table;
    std::string_view column;
    std::vector<int32_t> values;
};

std::span<const TableReference> TableReferences();
std::span<const ParallelLists> TableParallelLists();
std::span<const KeyColumn> TableKeyColumns();
std::span<const AllowedValues> TableAllowedValues();

// Adds an issue for every repeated ID, broken reference, list of unequal length,
// key column that differs from its ID and value outside its allowed set. `sources` is in table index order.
void CheckTableSources(const std::vector<SourceTable>& sources, std::vector<TableSourceIssue>& issues);

} // namespace game::tools
