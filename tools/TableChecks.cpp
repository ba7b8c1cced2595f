#include "tools/TableChecks.h"

#include "tools/TableSources.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace game::tools {

namespace {

// The column rules of the tables, in one place.
const TableReference references[] = {
    {"Props", "GoodsType", "GoodsConfig", "ID", true},
    {"Weapons", "GoodsType", "GoodsConfig", "ID", true},
    {"MeleeWeapon", "GoodsType", "GoodsConfig", "ID", true},
    {"StarReward", "FreeItemID", "StarRewardItem", "ID", false},
    {"StarReward", "ADItemID", "StarRewardItem", "ID", false},
    {"StarRewardItem", "Rewards", "GoodsConfig", "ID", false},
    {"Task", "AwardType", "GoodsConfig", "ID", false},
    {"Task", "AdditionalGoodsType", "GoodsConfig", "ID", true},
    {"MilitaryRank", "RewardTyps", "GoodsConfig", "ID", false},
    {"TowerReward", "Round1Rewards", "GoodsConfig", "ID", false},
    {"TowerReward", "DebuffList", "BattleBuff", "ID", true},
    {"PlayerAttribute", "NameID", "Language", "ID", false},
    {"BattleBuff", "NameLangID", "Language", "ID", true},
    {"BattleBuff", "DescLangID", "Language", "ID", true},
    {"Character", "DescLangID", "Language", "ID", true},
    {"Character", "AttributeLangID", "Language", "ID", true},
    {"CharacterFaction", "Type", "Character", "Type", false},
};

const ParallelLists parallelLists[] = {
    {"StarReward", {"ItemStars", "FreeItemID", "FreeItemCount", "ADItemID", "ADItemCount"}},
    {"StarRewardItem", {"Rewards", "ItemCount"}},
    {"MilitaryRank", {"RewardTyps", "RewardValues"}},
    {"TowerReward", {"Round1Rewards", "Round1Values"}},
    {"WeaponUpgrade", {"Experience", "AddtionalValue", "GoldCost", "Attribute"}},
};

const KeyColumn keyColumns[] = {
    {"FunctionUnlock", "NormalType"},
    {"PlayerAttribute", "Type"},
    {"BattleBuff", "BuffType"},
};

// Task periods: 1 daily, 7 weekly, 0 permanent.
const AllowedValues allowedValues[] = {
    {"Task", "Time", {0, 1, 7}},
};

const SourceTable& Find(const std::vector<SourceTable>& sources, std::string_view name) {
    for (const SourceTable& source : sources) {
        if (source.table->name == name) {
            return source;
        }
    }
    throw std::logic_error("the rules name a table that does not exist: " + std::string(name));
}

std::size_t ColumnOf(const SourceTable& source, std::string_view column) {
    const int32_t index = source.table->ColumnIndex(column);
    if (index < 0) {
        throw std::logic_error("the rules name a column that does not exist: " + std::string(column));
    }
    return static_cast<std::size_t>(index);
}

void CheckDuplicateIDs(const SourceTable& source, std::vector<TableSourceIssue>& issues) {
    std::map<int32_t, int32_t> firstLine;
    for (const SourceRow& row : source.rows) {
        const int32_t id = std::get<int32_t>(row.cells[0].at(0));
        const auto [found, isNew] = firstLine.emplace(id, row.line);
        if (!isNew) {
            issues.push_back({source.file, row.line, "ID",
                              "duplicate ID " + std::to_string(id) + " (first on line " +
                                  std::to_string(found->second) + ")"});
        }
    }
}

void CheckReference(const std::vector<SourceTable>& sources, const TableReference& reference,
                    std::vector<TableSourceIssue>& issues) {
    const SourceTable& source = Find(sources, reference.table);
    const SourceTable& target = Find(sources, reference.targetTable);
    const std::size_t column = ColumnOf(source, reference.column);
    const std::size_t targetColumn = ColumnOf(target, reference.targetColumn);
    std::set<int32_t> known;
    for (const SourceRow& row : target.rows) {
        known.insert(std::get<int32_t>(row.cells[targetColumn].at(0)));
    }
    for (const SourceRow& row : source.rows) {
        for (const ConfigValue& value : row.cells[column]) {
            const int32_t key = std::get<int32_t>(value);
            if ((key == 0 && reference.zeroIsNone) || known.contains(key)) {
                continue;
            }
            issues.push_back({source.file, row.line, std::string(reference.column),
                              std::to_string(key) + " names no row of " + std::string(reference.targetTable) +
                                  " (by " + std::string(reference.targetColumn) + ")"});
        }
    }
}

void CheckParallel(const std::vector<SourceTable>& sources, const ParallelLists& lists,
                   std::vector<TableSourceIssue>& issues) {
    const SourceTable& source = Find(sources, lists.table);
    const std::size_t first = ColumnOf(source, lists.columns.front());
    for (const SourceRow& row : source.rows) {
        for (std::size_t i = 1; i < lists.columns.size(); ++i) {
            const std::size_t column = ColumnOf(source, lists.columns[i]);
            if (row.cells[column].size() != row.cells[first].size()) {
                issues.push_back({source.file, row.line, std::string(lists.columns[i]),
                                  std::to_string(row.cells[column].size()) + " elements, but " +
                                      std::string(lists.columns.front()) + " has " +
                                      std::to_string(row.cells[first].size())});
            }
        }
    }
}

void CheckKey(const std::vector<SourceTable>& sources, const KeyColumn& key,
              std::vector<TableSourceIssue>& issues) {
    const SourceTable& source = Find(sources, key.table);
    const std::size_t column = ColumnOf(source, key.column);
    for (const SourceRow& row : source.rows) {
        const int32_t id = std::get<int32_t>(row.cells[0].at(0));
        if (std::get<int32_t>(row.cells[column].at(0)) != id) {
            issues.push_back({source.file, row.line, std::string(key.column),
                              "must equal the row's ID " + std::to_string(id)});
        }
    }
}

void CheckAllowed(const std::vector<SourceTable>& sources, const AllowedValues& allowed,
                  std::vector<TableSourceIssue>& issues) {
    const SourceTable& source = Find(sources, allowed.table);
    const std::size_t column = ColumnOf(source, allowed.column);
    for (const SourceRow& row : source.rows) {
        for (const ConfigValue& value : row.cells[column]) {
            const int32_t number = std::get<int32_t>(value);
            if (std::find(allowed.values.begin(), allowed.values.end(), number) != allowed.values.end()) {
                continue;
            }
            std::string list;
            for (int32_t candidate : allowed.values) {
                list += (list.empty() ? "" : ", ") + std::to_string(candidate);
            }
            issues.push_back({source.file, row.line, std::string(allowed.column),
                              std::to_string(number) + " is not one of " + list});
        }
    }
}

} // namespace

std::span<const TableReference> TableReferences() {
    return references;
}
std::span<const ParallelLists> TableParallelLists() {
    return parallelLists;
}
std::span<const KeyColumn> TableKeyColumns() {
    return keyColumns;
}
std::span<const AllowedValues> TableAllowedValues() {
    return allowedValues;
}

void CheckTableSources(const std::vector<SourceTable>& sources, std::vector<TableSourceIssue>& issues) {
    for (const SourceTable& source : sources) {
        CheckDuplicateIDs(source, issues);
    }
    for (const TableReference& reference : references) {
        CheckReference(sources, reference, issues);
    }
    for (const ParallelLists& lists : parallelLists) {
        CheckParallel(sources, lists, issues);
    }
    for (const KeyColumn& key : keyColumns) {
        CheckKey(sources, key, issues);
    }
    for (const AllowedValues& allowed : allowedValues) {
        CheckAllowed(sources, allowed, issues);
    }
}

} // namespace game::tools
