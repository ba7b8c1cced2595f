/*
 * Fills a configuration in memory with generated language, bot and tower rows, serializes it, and
 * on request writes the bytes to disk for a benchmark to load. Every value derives from a row
 * number, so each run gets the same tables. LargeTableFile generates everything anew on each call
 * and overwrites the file in the folder its caller names.
 */
#pragma once

// A design-table file of about 12 MB for the table benchmarks.

#include "bench/support/GameSession.h"

#include "data/config/Config.h"
#include "data/config/ConfigSchema.h"
#include "tools/ConfigWriter.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// Texts in every language column of 12,000 rows, 20,000 bots and 20,000 tower floors with lists.
inline std::vector<uint8_t> LargeTableFileBytes() {
    // A deque does not move its elements when it grows at the end. In a vector, short texts such
    // as "Bot1" would move with their string objects and leave the rows referring to dead memory.
    std::deque<std::string> texts; // outlives the rows that refer to them
    game::Config config;
    config.GameConst.push_back({});
    for (int32_t id = 1; id <= 12000; ++id) {
        game::LanguageDefine text;
        text.ID = id;
        text.English = texts.emplace_back("Kill " + std::to_string(id) + " enemies with head shots");
        text.CN = texts.emplace_back("用爆头击杀" + std::to_string(id) + "个敌人");
        text.Russian = texts.emplace_back("Убейте " + std::to_string(id) + " врагов выстрелом в голову");
        // These columns reuse the English text, so a row adds three strings to `texts`, not one
        // per language.
        text.Spanish = text.Portuguese = text.FR = text.DE = text.IT = text.RO = text.Turkish = text.English;
        text.Arabic = text.Vietnamese = text.Indonesian = text.JP = text.UA = text.IN = text.TH = text.KR =
            text.English;
        config.Language.push_back(std::move(text));
    }
    for (int32_t id = 1; id <= 20000; ++id) {
        game::BotsDefine bot;
        bot.ID = id;
        bot.RobotName = texts.emplace_back("Bot" + std::to_string(id));
        bot.RobotSerNum = 10000 + id;
        bot.Rank = id % 20;
        config.Bots.push_back(std::move(bot));
    }
    for (int32_t id = 1; id <= 20000; ++id) {
        const std::vector<game::ConfigValue> rewards{static_cast<int32_t>(game::GoodsType::Gold),
                                                     static_cast<int32_t>(game::GoodsType::Grenade),
                                                     static_cast<int32_t>(game::GoodsType::AK47)};
        // One value for each of the three rewards: row 5 gets 105, 2 and 1.
        const std::vector<game::ConfigValue> values{100 + id, 2, 1};
        game::ConfigCells cells{{id}, rewards, values, {}};
        // The result is used unchecked, so the schema must have a table of this name.
        game::FindConfigTable("TowerReward")->appendRow(config, std::move(cells));
    }
    config.BuildIndex();
    return game::tools::WriteConfig(config);
}

// The large table file written under the build tree's bench-scratch/<folder>/config.bin.
inline std::filesystem::path LargeTableFile(const std::string& folder) {
    const std::filesystem::path file = BuildTree() / "bench-scratch" / folder / "config.bin";
    std::filesystem::create_directories(file.parent_path());
    const std::vector<uint8_t> bytes = LargeTableFileBytes();
    // The temporary stream closes at the end of this statement, so the file is flushed before its
    // path is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

} // namespace bench
