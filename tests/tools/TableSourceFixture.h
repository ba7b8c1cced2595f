#pragma once

#include "data/config/ConfigSchema.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace game::tools::testing {

// A temporary folder holding a source file for every table: by default just
// the header row; `Write` replaces a table's file. Removed with the fixture.
class SourceFolder {
public:
    SourceFolder() {
        std::random_device seed;
        root = std::filesystem::temp_directory_path() / ("tablec-" + std::to_string(seed()));
        std::filesystem::create_directories(root);
        for (const ConfigTableInfo& table : ConfigSchema()) {
            Write(std::string(table.name), Header(table) + "\n");
        }
    }
    ~SourceFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    SourceFolder(const SourceFolder&) = delete;
    SourceFolder& operator=(const SourceFolder&) = delete;

    static std::string Header(const ConfigTableInfo& table) {
        std::string text;
        for (const ConfigColumnInfo& column : table.columns) {
            text += (text.empty() ? "" : ",") + std::string(column.name);
        }
        return text;
    }
    static std::string Header(std::string_view table) { return Header(*FindConfigTable(table)); }

    // Writes "<file>.csv" (a table name, or any other name) in `folder` under the root.
    void Write(const std::string& file, const std::string& text, const std::string& folder = "") const {
        const std::filesystem::path dir = folder.empty() ? root : root / folder;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (file + ".csv"), std::ios::binary) << text;
    }
    std::string PathOf(const std::string& file) const { return (root / (file + ".csv")).string(); }

    std::filesystem::path root;
};

} // namespace game::tools::testing
