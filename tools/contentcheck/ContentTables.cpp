/*
 * Loads the table columns that content refers to into sets, counts and one map, so that later
 * lookups need no file access. Read asks Column for one column at a time, and each call opens and
 * parses its CSV source afresh; rows are put together again by matching positions in the returned
 * lists. A source that cannot be opened or lacks a requested column ends the whole read with an
 * exception.
 */
#include "tools/contentcheck/ContentTables.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "tools/CsvReader.h"

namespace game::tools {

namespace {

// The cells of one column of a table source, by its header name.
std::vector<std::string> Column(const std::filesystem::path& tables, const std::filesystem::path& overlay,
                                const std::string& table, const std::string& column) {
    std::filesystem::path file = tables / (table + ".csv");
    // An overlay file replaces the table as a whole: rows found only in the base file are not
    // merged in.
    if (!overlay.empty() && std::filesystem::exists(overlay / (table + ".csv"))) {
        file = overlay / (table + ".csv");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("table source \"" + file.string() + "\" cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<CsvRecord> records = ReadCsv(text.str(), file.string());
    // A source without even a header row counts as an empty table, not as one with a missing
    // column.
    if (records.empty()) {
        return {};
    }
    // The header's cell count stands for "not found", since no valid index reaches it. When a name
    // occurs twice, the last such column is used.
    std::size_t index = records[0].cells.size();
    for (std::size_t i = 0; i < records[0].cells.size(); ++i) {
        if (records[0].cells[i] == column) {
            index = i;
        }
    }
    if (index == records[0].cells.size()) {
        throw std::runtime_error("table source \"" + file.string() + "\" has no column \"" + column + "\"");
    }
    std::vector<std::string> cells;
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (index < records[r].cells.size()) {
            cells.push_back(records[r].cells[index]);
        }
    }
    return cells;
}

// Duplicate cells collapse into one id. std::stoi throws on a cell that does not start with a
// number, which ends the read.
std::set<int> Ids(const std::vector<std::string>& cells) {
    std::set<int> ids;
    for (const std::string& cell : cells) {
        ids.insert(std::stoi(cell));
    }
    return ids;
}

} // namespace

ContentTables ContentTables::Read(const std::filesystem::path& tables, const std::filesystem::path& overlay) {
    ContentTables result;
    const std::vector<std::string> levels = Column(tables, overlay, "Levels", "ID");
    result.levelIds = Ids(levels);
    const char* const headshotColumns[] = {"Star1Headshot", "Star2Headshot", "Star3Headshot",
                                           "CrownHeadshot"};
    for (std::size_t c = 0; c < 4; ++c) {
        const std::vector<std::string> cells = Column(tables, overlay, "Levels", headshotColumns[c]);
        for (std::size_t r = 0; r < levels.size() && r < cells.size(); ++r) {
            // Each pass fills one slot of the level's array, which starts as zeros on first
            // access. A row with ID 7 and the values 3, 5, 8 and 10 ends as {3, 5, 8, 10} under
            // key 7, the crown last.
            result.levelHeadshots[std::stoi(levels[r])][c] = std::stoi(cells[r]);
        }
    }
    for (const std::string& type : Column(tables, overlay, "Weapons", "Type")) {
        result.weaponTypes.insert(type);
    }
    const std::vector<std::string> gunTypes = Column(tables, overlay, "Weapons", "Type");
    const std::vector<std::string> unlockTypes = Column(tables, overlay, "Weapons", "UnlockType");
    const std::vector<std::string> energyCosts = Column(tables, overlay, "Weapons", "UnlockEnergyCost");
    for (std::size_t r = 0; r < gunTypes.size() && r < unlockTypes.size() && r < energyCosts.size(); ++r) {
        // The cost is parsed for SignIn rows alone, so other rows may leave that cell blank. A
        // SignIn gun with cost 0 is entered, one with cost 50 is not.
        if (unlockTypes[r] == "SignIn" && std::stoi(energyCosts[r]) <= 0) {
            result.signInGunsOwnedAtStart.insert(gunTypes[r]);
        }
    }
    for (const std::string& function : Column(tables, overlay, "FunctionUnlock", "NormalType")) {
        result.unlockedFunctions.insert(function);
    }
    for (const std::string& type : Column(tables, overlay, "MeleeWeapon", "Type")) {
        result.meleeTypes.insert(type);
    }
    for (const std::string& type : Column(tables, overlay, "WeaponUpgrade", "Type")) {
        result.upgradeTypes.insert(type);
    }
    for (const std::string& type : Column(tables, overlay, "BotWeapons", "Type")) {
        result.botWeaponTypes.insert(type);
    }
    for (const std::string& type : Column(tables, overlay, "Props", "Type")) {
        result.propTypes.insert(type);
    }
    result.battleBuffIconIds = Ids(Column(tables, overlay, "BattleBuff", "IconID"));
    result.towerRewardIds = Ids(Column(tables, overlay, "TowerReward", "ID"));
    result.wordIds = Ids(Column(tables, overlay, "Language", "ID"));
    const std::vector<std::string> towerMax = Column(tables, overlay, "GameConst", "TowerMaxLevel");
    // Just the first GameConst row counts.
    result.towerFloors = towerMax.empty() ? 0 : std::stoi(towerMax.front());
    // Counts rows, not distinct ids: a repeated ID adds to the number.
    result.rankCount = static_cast<int>(Column(tables, overlay, "MilitaryRank", "ID").size());
    result.botCount = static_cast<int>(Column(tables, overlay, "Bots", "ID").size());
    return result;
}

} // namespace game::tools
