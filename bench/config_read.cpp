// Reading a 12 MB "config.bin" from the file on disk (open, read, header check with its MD5,
// body, ID dictionaries) beside the MD5 of the same bytes alone, in one run. The figure is the
// ratio of the two (goal: 1.5), both in the thread's CPU time; the table set is released
// outside the timing.
#include "data/config/Config.h"
#include "data/config/ConfigChecksum.h"

#include "bench/support/LargeTableFile.h"
#include "bench/support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_ReadTableFileBesideMd5(benchmark::State& state) {
    const std::filesystem::path file = bench::LargeTableFile("config_read");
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
