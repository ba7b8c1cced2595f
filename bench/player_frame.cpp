// The player's frame: the rig walking and turning, the look with the aim assist testing ten
// targets, the touch overlay copying its pads, on a flat level. Argument 1: a finger holds the
// stick and another sweeps the look pad (the engine's touch and widget dispatch included);
// 0: no finger, the stick's value written straight into the input record. Per frame: the time
// (printed only) and the allocations in steady state (goal 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "battle/BattleData.h"
#include "battle/player/FPSPlayerControl.h"
#include "bench/support/AllocationCount.h"
#include "bench/support/GameSession.h"
#include "bench/support/Goal.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "data/input/FPSInputData.h"
#include "data/level/LevelAreaData.h"
#include "data/preload/AssetsData.h"
#include "data/records/CharacterState.h"
#include "flow/boot/GameComponents.h"
#include "flow/boot/GameLauncher.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/ScriptedInput.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "ui/battle/InputUI.h"
#include "weapons/AutoLockTarget.h"

using namespace engine;
using namespace game;

namespace {

constexpr int Targets = 10;

class PlayerFrame {
public:
    explicit PlayerFrame(bool fingers) {
        Runtime::Reset();
        GameComponents::Register();
        TemplateDocument::RegisterFolder(bench::BuildTree() / "content" / "templates");
        GameLauncher::RegisterClips(bench::BuildTree() / "content");   // the rig's step clips
        GameLauncher::RegisterSprites(bench::BuildTree() / "content"); // its crosshair's bars
        // the template catalogue and a fresh character state: the rig wears its side's arms
        static CharacterState characters;
        characters = CharacterState();
        DataAssetDocuments::Register(bench::BuildTree() / "content");
        AssetsData::Init(Resources::Load<PreCreatedInfo>(DataAssetPaths::PreCreatedInfo));
        AssetsData::BindSources(nullptr, &characters);
        WidgetSystem::Reset();
        BattleData::Player = PlayerData();
        BattleData::Mode = ModeData();
        Screen::SetSize(1280, 720);
        auto floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
        player = FPSPlayerControl::Instance();
        LevelAreaData spawn; // one cell at the origin
        spawn.areaLength = 1;
        spawn.areaWidth = 1;
        BattleData::Mode.LevelData.areas = {spawn};
        BattleData::Mode.LevelData.playerArea = spawn.area;
        player->SpawnPlayer(true, true);
        player->SetActive(true);
        auto overlay = Object::Instantiate(Resources::Load<GameObject>(std::string(InputUI::TemplatePath)))
                           ->GetComponent<InputUI>();
        overlay->playerMgr = player->playerMgr;
        overlay->playerWeaponMgr = player->playerWeaponMgr;
        overlay->savedSettings = {16.0f, 10.0f, 70.0f, false, true};
        overlay->ResetData();
        overlay->SetActive(true, true);
        for (int i = 0; i < Targets; ++i) {
            auto target = GameObject::Create("Target");
            target->transform()->SetPosition({static_cast<float>(i * 4 - 18), 1.5f, 30.0f});
            auto lock = target->AddComponent<AutoLockTarget>();
            lock->checkPoint = target->transform();
            lock->ResetData(player->playerCameraTrans);
            lock->SetActive(true);
        }
        if (fingers) {
            Input::SetSource(ScriptedInput::Parse(Script(), "player frame script"));
        } else {
            FPSInputData::MovementY = 1.0f; // the record as the stick would leave it, no widget touched
        }
        driver.RunFrames(60); // warm: every list and pool at its steady size
    }

    // A held stick and a finger sweeping right and left on the look pad, for 60 s.
    static std::string Script() {
        std::string script = "0 down 0 200 180\n0.01 down 1 700 500\n0.02 move 0 230 380\n";
        for (int frame = 2; frame < 60 * 60; ++frame) {
            int phase = frame % 240;
            int x = 700 + (phase < 120 ? phase : 240 - phase) * 4;
            script += std::to_string(frame / 60.0) + " move 1 " + std::to_string(x) + " 500\n";
        }
        return script;
    }
    ~PlayerFrame() {
        Input::SetSource(nullptr);
        Runtime::Reset();
        WidgetSystem::Reset();
        BattleData::Player = PlayerData();
        BattleData::Mode = ModeData();
    }
    void RunFrame() { driver.RunFrames(1); }

    Ref<FPSPlayerControl> player;
    HeadlessDriver driver;
};

} // namespace

static void BM_PlayerFrame(benchmark::State& state) {
    PlayerFrame frame(state.range(0) == 1);
    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame.RunFrame();
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
    bench::ReportGoal(state, spent.count() / static_cast<double>(state.iterations()), 0.05, false);
    state.SetLabel("ms per frame");
}
BENCHMARK(BM_PlayerFrame)->Arg(0)->Arg(1)->Iterations(1200)->Unit(benchmark::kMicrosecond);

static void BM_PlayerFrameAllocations(benchmark::State& state) {
    PlayerFrame frame(state.range(0) == 1);
    long before = bench::AllocationCount();
    for (auto _ : state) {
        frame.RunFrame();
    }
    bench::ReportGoal(state,
                      static_cast<double>(bench::AllocationCount() - before) /
                          static_cast<double>(state.iterations()),
                      0.0, true);
    state.SetLabel("allocations per frame");
}
BENCHMARK(BM_PlayerFrameAllocations)->Arg(0)->Arg(1)->Iterations(1200);

BENCHMARK_MAIN();
