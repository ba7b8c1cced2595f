// Loading the seven data assets of the shipped content, and warming one play mode's pooled
// templates (the campaign mode) from the shipped template catalogue.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/framework/singletons/Game.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"

namespace {

// The benchmarks get no source-folder setting: the content sits beside this file's folder.
std::filesystem::path ContentRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

std::filesystem::path DataFile(const char* resourcePath) {
    return ContentRoot() / (std::string(resourcePath) + ".json");
}

// Reading and parsing the seven documents into their records.
void BM_ParseSevenDataAssets(benchmark::State& state) {
    using game::DataAssetPaths;
    for (auto _ : state) {
        auto a =
            game::DataAssetDocuments::Load<game::PreCreatedInfo>(DataFile(DataAssetPaths::PreCreatedInfo));
        auto b = game::DataAssetDocuments::Load<game::WeaponInfo>(DataFile(DataAssetPaths::WeaponInfo));
        auto c = game::DataAssetDocuments::Load<game::PlayerInfo>(DataFile(DataAssetPaths::PlayerInfo));
        auto d = game::DataAssetDocuments::Load<game::PropInfo>(DataFile(DataAssetPaths::PropInfo));
        auto e = game::DataAssetDocuments::Load<game::SceneInfo>(DataFile(DataAssetPaths::SceneInfo));
        auto f = game::DataAssetDocuments::Load<game::LevelInfo>(DataFile(DataAssetPaths::LevelInfo));
        auto g = game::DataAssetDocuments::Load<game::LevelInfoPVPModeData>(
            DataFile(DataAssetPaths::LevelInfoPVPModeData));
        if (!a || !b || !c || !d || !e || !f || !g) {
            state.SkipWithError("a shipped data asset did not load");
            return;
        }
        benchmark::DoNotOptimize(f->items.size());
    }
}
BENCHMARK(BM_ParseSevenDataAssets)->Unit(benchmark::kMillisecond);

// The start-up routine: the seven assets through the resource registry, one frame apart.
void BM_LoadAllAssetsRoutine(benchmark::State& state) {
    engine::Resources::ClearRegistry();
    engine::Runtime::Reset();
    game::DataAssetDocuments::Register(ContentRoot());
    engine::HeadlessDriver driver;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::UnloadAll();
        auto assets = std::make_shared<game::DataAssetSet>();
        bool done = false;
        state.ResumeTiming();
        game::Game::Instance()->StartCoroutine(game::LoadAllAssets(assets, false, [&done] { done = true; }));
        driver.RunUntil([&done] { return done; }, 20);
        if (!assets->levelPvpData) {
            state.SkipWithError("the arena asset did not load");
            return;
        }
    }
    engine::Resources::ClearRegistry();
    engine::Runtime::Reset();
}
BENCHMARK(BM_LoadAllAssetsRoutine)->Unit(benchmark::kMillisecond);

// Warming the campaign mode's templates from the shipped catalogue (every template is an
// empty object here: the figure is the warm-up's own cost and its one-per-frame pacing).
void BM_WarmMissionTemplates(benchmark::State& state) {
    engine::Resources::ClearRegistry();
    engine::Runtime::Reset();
    std::set<std::string> templates;
    game::AssetReadContext context;
    context.onReference = [&templates](game::ResourceKind kind, const std::string& path, const std::string&) {
        if (kind == game::ResourceKind::Template) {
            templates.insert(path);
        }
    };
    auto catalogue = game::DataAssetDocuments::Parse<game::PreCreatedInfo>(
        game::DataAssetDocuments::ReadFile(DataFile(game::DataAssetPaths::PreCreatedInfo)), &context);
    for (const std::string& path : templates) {
        engine::Resources::RegisterTemplate(path, [path] { return engine::GameObject::Create(path); });
    }
    engine::HeadlessDriver driver;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime::Reset();
        game::AssetsData::Init(catalogue);
        bool done = false;
        state.ResumeTiming();
        game::AssetsData::PreLoad(
            game::LevelType::Mission, [&done] { done = true; }, true);
        frames = driver.RunUntil([&done] { return done; }, 1000);
    }
    state.counters["frames"] = static_cast<double>(frames);
    engine::Resources::ClearRegistry();
    engine::Runtime::Reset();
}
BENCHMARK(BM_WarmMissionTemplates)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
