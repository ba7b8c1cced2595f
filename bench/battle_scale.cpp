// How a steady battle's frame grows with its bodies: the team fight and the campaign battle, each
// with 20, 50, 80 and 160 bodies, 3,000 steady frames at each size, all sizes in one run so the
// ratios compare like with like on a loaded machine. Every body is held immortal, so nobody
// should die: the deaths and the mean living bodies are told beside each size (deaths_<n>,
// bodies_<n>), and a battle that ends, or keeps under 90 % of its bodies, fails. Reports, per
// battle kind:
//   <kind>/frame_160_over_20 and frame_80_over_20: the thread's CPU time per frame at 160 (80)
//     bodies over that at 20 (goals 9 and 4.5, checked);
//   <kind>/allocations_20 and allocations_80: heap allocations per frame over the 3,000 frames
//     (goal: none, checked);
//   TeamFight/ms_20: the 20-body team fight's ms per frame (goal 0.42, half a peer's dedicated
//     server with 20 bots at 60 Hz; printed only).
#include <benchmark/benchmark.h>

#include "bench/support/Goal.h"
#include "bench/support/SteadyBattles.h"

#include <array>
#include <string>

namespace {

constexpr int64_t Frames = 3000;
constexpr std::array<std::size_t, 4> Sizes{20, 50, 80, 160};

struct Scale {
    std::array<bench::SteadyFrames, Sizes.size()> at{};
    std::string failure; // empty when every size was measured steady
};

// Below this share of its bodies on average, a battle no longer stands for its size.
constexpr double KeptShare = 0.9;

Scale MeasureScale(bench::BattleKind kind) {
    Scale scale;
    for (std::size_t i = 0; i < Sizes.size() && scale.failure.empty(); ++i) {
        engine::HeadlessDriver driver;
        const std::string size = std::to_string(Sizes[i]);
        if (!bench::StartBattle(driver, kind, Sizes[i])) {
            scale.failure = "the battle did not reach " + size + " bodies";
        } else {
            const double started = static_cast<double>(bench::LivingBodies());
            scale.at[i] = bench::MeasureSteadyFrames(driver, Frames);
            if (!scale.at[i].battleGoesOn) {
                scale.failure = "the battle of " + size + " bodies ended in the measured frames";
            } else if (scale.at[i].meanBodies < KeptShare * started) {
                scale.failure = "the battle of " + size + " bodies kept too few of them alive";
            }
        }
        bench::EndBattleGame();
    }
    return scale;
}

const Scale& Measured(bench::BattleKind kind) {
    static Scale teamFight = MeasureScale(bench::BattleKind::TeamFight);
    static Scale campaign = MeasureScale(bench::BattleKind::Campaign);
    return kind == bench::BattleKind::TeamFight ? teamFight : campaign;
}

enum class Figure { Ratio160, Ratio80, Allocations20, Allocations80, Milliseconds20 };

void BM_BattleScale(benchmark::State& state, bench::BattleKind kind, Figure figure) {
    const Scale* scale = nullptr;
    for (auto _ : state) {
        scale = &Measured(kind);
    }
    if (!scale->failure.empty()) {
        state.SkipWithError(scale->failure.c_str());
        return;
    }
    const auto& at = scale->at;
    switch (figure) {
    case Figure::Ratio160:
        bench::ReportGoal(state, at[3].millisecondsPerFrame / at[0].millisecondsPerFrame, 9.0, true);
        state.SetLabel("frame at 160 bodies / at 20");
        break;
    case Figure::Ratio80:
        bench::ReportGoal(state, at[2].millisecondsPerFrame / at[0].millisecondsPerFrame, 4.5, true);
        state.SetLabel("frame at 80 bodies / at 20");
        break;
    case Figure::Allocations20:
        bench::ReportGoal(state, at[0].allocationsPerFrame, 0.0, true);
        state.SetLabel("allocations per frame, 20 bodies");
        break;
    case Figure::Allocations80:
        bench::ReportGoal(state, at[2].allocationsPerFrame, 0.0, true);
        state.SetLabel("allocations per frame, 80 bodies");
        break;
    case Figure::Milliseconds20:
        bench::ReportGoal(state, at[0].millisecondsPerFrame, 0.42, false);
        state.SetLabel("ms per frame, 20 bodies (thread time)");
        break;
    }
    for (std::size_t i = 0; i < Sizes.size(); ++i) {
        const std::string size = std::to_string(Sizes[i]);
        state.counters["ms_" + size] = at[i].millisecondsPerFrame;
        state.counters["deaths_" + size] = static_cast<double>(at[i].deaths);
        state.counters["bodies_" + size] = at[i].meanBodies;
    }
}

using bench::BattleKind;
struct Case {
    const char* name;
    BattleKind kind;
    Figure figure;
};
constexpr Case Cases[] = {
    {"BM_BattleScale/TeamFight/frame_160_over_20", BattleKind::TeamFight, Figure::Ratio160},
    {"BM_BattleScale/TeamFight/frame_80_over_20", BattleKind::TeamFight, Figure::Ratio80},
    {"BM_BattleScale/TeamFight/allocations_20", BattleKind::TeamFight, Figure::Allocations20},
    {"BM_BattleScale/TeamFight/allocations_80", BattleKind::TeamFight, Figure::Allocations80},
    {"BM_BattleScale/TeamFight/ms_20", BattleKind::TeamFight, Figure::Milliseconds20},
    {"BM_BattleScale/Campaign/frame_160_over_20", BattleKind::Campaign, Figure::Ratio160},
    {"BM_BattleScale/Campaign/frame_80_over_20", BattleKind::Campaign, Figure::Ratio80},
    {"BM_BattleScale/Campaign/allocations_20", BattleKind::Campaign, Figure::Allocations20},
    {"BM_BattleScale/Campaign/allocations_80", BattleKind::Campaign, Figure::Allocations80},
};

} // namespace

int main(int argc, char** argv) {
    for (const Case& each : Cases) {
        benchmark::RegisterBenchmark(each.name, BM_BattleScale, each.kind, each.figure)->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
