// Reading a large "config.bin" (header check with MD5, body, ID dictionaries)
// beside the MD5 of the same bytes alone; the ratio of the two shows what the
// body reader costs on top of the checksum.
#include "data/config/Config.h"
#include "data/config/ConfigChecksum.h"
#include "tools/ConfigWriter.h"

#include <benchmark/benchmark.h>

namespace {

// About 6 MB: texts in every language column, bots, levels and tower floors with lists.
const std::vector<uint8_t>& LargeFile() {
    static const std::vector<uint8_t> bytes = [] {
        game::Config config;
        config.GameConst.push_back({});
        for (int32_t id = 1; id <= 12000; ++id) {
            game::LanguageDefine text;
            text.ID = id;
            text.English = "Kill " + std::to_string(id) + " enemies with head shots";
            text.CN = "用爆头击杀" + std::to_string(id) + "个敌人";
            text.Russian = "Убейте " + std::to_string(id) + " врагов выстрелом в голову";
            text.Spanish = text.Portuguese = text.FR = text.DE = text.IT = text.RO = text.Turkish =
                text.English;
            text.Arabic = text.Vietnamese = text.Indonesian = text.JP = text.UA = text.IN = text.TH =
                text.KR = text.English;
            config.Language.push_back(std::move(text));
        }
        for (int32_t id = 1; id <= 20000; ++id) {
            game::BotsDefine bot;
            bot.ID = id;
            bot.RobotName = "Bot" + std::to_string(id);
            bot.RobotSerNum = 10000 + id;
            bot.Rank = id % 20;
            config.Bots.push_back(std::move(bot));
            game::TowerRewardDefine floor;
            floor.ID = id;
            floor.Round1Rewards = {game::GoodsType::Gold, game::GoodsType::Grenade, game::GoodsType::AK47};
            floor.Round1Values = {100 + id, 2, 1};
            config.TowerReward.push_back(std::move(floor));
        }
        config.BuildIndex();
        return game::tools::WriteConfig(config);
    }();
    return bytes;
}

void BM_Stream2Config(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = LargeFile();
    for (auto _ : state) {
        auto config = game::Config::Stream2Config(bytes);
        benchmark::DoNotOptimize(config);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_Stream2Config)->Unit(benchmark::kMillisecond);

void BM_Md5OfTheSameBytes(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = LargeFile();
    for (auto _ : state) {
        auto digest = game::ConfigChecksum(bytes);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Md5OfTheSameBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
