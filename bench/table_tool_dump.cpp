// The table tool's dump of a 12 MB design-table file beside `openssl md5` of the same file, each
// a whole process, in CPU time (user and system) of the child. The figure is the ratio of a dump
// of one small table (the game-constant row: the whole file read and checked, little written)
// to the MD5 (goal: 2, checked), which holds only while the tool reads the file as the game
// does. all_tables_over_md5 is the same ratio for a dump of every table to a folder, where
// writing the CSV text dominates (printed only).
#include "bench/support/Goal.h"
#include "bench/support/LargeTableFile.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The child's CPU seconds running `arguments` with its output thrown away; negative when it
// could not run or failed.
double ChildCpuSeconds(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (freopen("/dev/null", "w", stdout) == nullptr) {
            _exit(127);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_TableToolDumpBesideMd5(benchmark::State& state) {
    const std::filesystem::path file = bench::LargeTableFile("table_tool_dump");
    const std::filesystem::path dumped = file.parent_path() / "dumped";
    const std::string tool = (bench::BuildTree() / "app" / "tablec").string();
    double dump = 0;
    double dumpAll = 0;
    double md5 = 0;
    for (auto _ : state) {
        const double dumpSeconds = ChildCpuSeconds({tool, "dump", file.string(), "GameConst"});
        const double dumpAllSeconds = ChildCpuSeconds({tool, "dump", file.string(), "-o", dumped.string()});
        const double md5Seconds = ChildCpuSeconds({"openssl", "md5", file.string()});
        if (dumpSeconds < 0 || dumpAllSeconds < 0 || md5Seconds < 0) {
            state.SkipWithError(md5Seconds < 0 ? "openssl md5 failed" : "tablec dump failed");
            return;
        }
        dump += dumpSeconds;
        dumpAll += dumpAllSeconds;
        md5 += md5Seconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["dump_ms"] = dump * 1e3 / runs;
    state.counters["md5_ms"] = md5 * 1e3 / runs;
    state.counters["all_tables_over_md5"] = dumpAll / md5;
    bench::ReportGoal(state, dump / md5, 2.0, true);
    state.SetLabel("tablec dump / openssl md5 (CPU)");
}
BENCHMARK(BM_TableToolDumpBesideMd5)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
