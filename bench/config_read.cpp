// Reading a 12 MB "config.bin" from the file on disk (open, read, header check with its MD5,
// body, ID dictionaries) beside the MD5 of the same bytes alone, in one run. The figure is the
// ratio of the two (goal: 1.5), both in the thread's CPU time; the table set is released
// outside the timing.
#include "data/config/Config.h"
#include "data/config/ConfigChecksum.h"
#include "data/config/ConfigSchema.h"
#include "tools/ConfigWriter.h"

#include "bench/support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path BuildTree() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Texts in every language column of 12,000 rows, 20,000 bots and 20,000 tower floors with lists.
std::vector<uint8_t> LargeFileBytes() {
    std::deque<std::string> texts; // outlives the rows that refer to them
    game::Config config;
    config.GameConst.push_back({});
    for (int32_t id = 1; id <= 12000; ++id) {
        game::LanguageDefine text;
        text.ID = id;
        text.English = texts.emplace_back("Kill " + std::to_string(id) + " enemies with head shots");
        text.CN = texts.emplace_back("用爆头击杀" + std::to_string(id) + "个敌人");
        text.Russian = texts.emplace_back("Убейте " + std::to_string(id) + " врагов выстрелом в голову");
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
        const std::vector<game::ConfigValue> values{100 + id, 2, 1};
        game::ConfigCells cells{{id}, rewards, values, {}};
        game::FindConfigTable("TowerReward")->appendRow(config, std::move(cells));
    }
    config.BuildIndex();
    return game::tools::WriteConfig(config);
}

const std::filesystem::path& LargeFile() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path file = BuildTree() / "bench-scratch" / "config_read" / "config.bin";
        std::filesystem::create_directories(file.parent_path());
        const std::vector<uint8_t> bytes = LargeFileBytes();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }();
    return path;
}

void BM_ReadTableFileBesideMd5(benchmark::State& state) {
    const std::filesystem::path& file = LargeFile();
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    using Clock = bench::ThreadClock;
    std::chrono::duration<double> read{};
    std::chrono::duration<double> md5{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::shared_ptr<game::Config> config = game::Config::LoadConfigByFile(file.string());
        const Clock::time_point readEnd = Clock::now();
        const std::string digest = game::ConfigChecksum(bytes);
        const Clock::time_point md5End = Clock::now();
        benchmark::DoNotOptimize(config.get());
        benchmark::DoNotOptimize(digest.data());
        read += readEnd - start;
        md5 += md5End - readEnd;
        state.SetIterationTime(std::chrono::duration<double>(readEnd - start).count());
        config.reset(); // the release is not part of the read
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["md5_ms"] = md5.count() * 1e3 / static_cast<double>(state.iterations());
    state.counters["figure"] = read / md5;
    state.counters["goal"] = 1.5;
    state.counters["checked"] = 1;
    state.SetLabel("table read / MD5 of its bytes");
}
BENCHMARK(BM_ReadTableFileBesideMd5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
