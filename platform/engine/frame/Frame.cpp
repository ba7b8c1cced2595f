#include "platform/engine/frame/Frame.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/GUI.h"
#include "platform/engine/ui/WidgetSystem.h"
#include "platform/engine/web/WebRequest.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

namespace {

// The engine's own steps, in the order they run within their point of the frame; installed
// before any hook, so every run has the same order whatever the game touched first.
struct EngineStep {
    FrameHook point;
    const char* name;
    void (*run)();
};
constexpr EngineStep engineSteps[] = {
    {FrameHook::InputSample, "widgets and input", &WidgetSystem::RunInputStep},
    {FrameHook::InputSample, "web requests", &WebRequests::Poll},
    {FrameHook::PhysicsStep, "physics step", &PhysicsWorld::RunFixedStep},
    {FrameHook::Animation, "animation", &Animator::AdvanceLive},
    {FrameHook::Animation, "legacy animation", &Animation::AdvanceLive},
    {FrameHook::Render, "render", &RenderSystem::RunRenderStep},
    {FrameHook::Render, "GUI pass", &GUI::BeginPass},
};
constexpr size_t pointCount = 4;

// A hook keeps its place in memory (a hook may add hooks while it runs) and its call while it
// runs (a hook may remove itself); a removed hook is skipped, then dropped outside any run.
struct Hook {
    int32_t id;
    std::string label; // "Frame hook '<name>'", as a failure is logged
    std::function<void()> call;
    bool removed = false;
};

struct FrameState {
    FrameState() {
        for (const EngineStep& step : engineSteps) {
            Add(step.point, step.name, step.run);
        }
    }
    int32_t Add(FrameHook point, std::string_view name, std::function<void()> call) {
        int32_t id = nextId++;
        auto hook =
            std::make_unique<Hook>(Hook{id, "Frame hook '" + std::string(name) + "'", std::move(call)});
        hooks[static_cast<size_t>(point)].push_back(std::move(hook));
        return id;
    }

    std::array<std::vector<std::unique_ptr<Hook>>, pointCount> hooks; // per point, in order added
    int32_t nextId = 1;
    int32_t hookDepth = 0;
    bool removedWhileRunning = false;
    bool running = false;
};

FrameState& F() {
    static FrameState* state = new FrameState(); // never destroyed: outlives static objects
    return *state;
}

void RunHooks(FrameHook point) {
    FrameState& f = F();
    std::vector<std::unique_ptr<Hook>>& hooks = f.hooks[static_cast<size_t>(point)];
    ++f.hookDepth;
    const size_t count = hooks.size(); // hooks added meanwhile run from the next frame
    for (size_t i = 0; i < count; ++i) {
        Hook& hook = *hooks[i];
        if (!hook.removed) {
            Guarded(hook.label, nullptr, hook.call);
        }
    }
    if (--f.hookDepth == 0 && f.removedWhileRunning) {
        for (auto& list : f.hooks) {
            std::erase_if(list, [](const std::unique_ptr<Hook>& each) { return each->removed; });
        }
        f.removedWhileRunning = false;
    }
}

} // namespace

void Frame::Run(double realStepSeconds) {
    FrameState& f = F();
    f.running = true;
    Time::BeginFrame(realStepSeconds);
    RunHooks(FrameHook::InputSample);
    SceneManager::ActivatePendingLoads();
    Lifecycle::RunStarts();
    Time::RunFixedSteps([] {
        Lifecycle::RunPass(Lifecycle::Pass::FixedUpdate);
        RunHooks(FrameHook::PhysicsStep);
    });
    Lifecycle::RunPass(Lifecycle::Pass::Update);
    RoutineScheduler::ResumeWaiting();
    RunHooks(FrameHook::Animation);
    Lifecycle::RunPass(Lifecycle::Pass::LateUpdate);
    RunHooks(FrameHook::Render);
    Lifecycle::RunPass(Lifecycle::Pass::OnGUI);
    RoutineScheduler::ResumeEndOfFrame();
    Lifecycle::RunDeferredDestruction();
    f.running = false;
}

int32_t Frame::AddHook(FrameHook point, std::string name, std::function<void()> hook) {
    return F().Add(point, name, std::move(hook));
}

void Frame::RemoveHook(int32_t id) {
    FrameState& f = F();
    for (auto& list : f.hooks) {
        for (auto each = list.begin(); each != list.end(); ++each) {
            if ((*each)->id != id || (*each)->removed) {
                continue;
            }
            if (f.hookDepth > 0) {
                (*each)->removed = true;
                f.removedWhileRunning = true;
            } else {
                list.erase(each);
            }
            return;
        }
    }
}

bool Frame::isRunning() {
    return F().running;
}

} // namespace engine
