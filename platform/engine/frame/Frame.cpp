#include "platform/engine/frame/Frame.h"

#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/scene/SceneManager.h"

#include <vector>

namespace engine {

namespace {

struct Hook {
    int32_t id;
    FrameHook point;
    std::string name;
    std::function<void()> call;
};

struct FrameState {
    std::vector<Hook> hooks;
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
    ++f.hookDepth;
    const size_t count = f.hooks.size(); // hooks added meanwhile run from the next frame
    for (size_t i = 0; i < count; ++i) {
        if (f.hooks[i].point != point || !f.hooks[i].call) {
            continue;
        }
        std::function<void()> call = f.hooks[i].call; // the hook may remove itself
        Guarded("Frame hook '" + f.hooks[i].name + "'", nullptr, call);
    }
    if (--f.hookDepth == 0 && f.removedWhileRunning) {
        std::erase_if(f.hooks, [](const Hook& hook) { return !hook.call; });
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
    FrameState& f = F();
    int32_t id = f.nextId++;
    f.hooks.push_back({id, point, std::move(name), std::move(hook)});
    return id;
}

void Frame::RemoveHook(int32_t id) {
    FrameState& f = F();
    for (auto each = f.hooks.begin(); each != f.hooks.end(); ++each) {
        if (each->id != id) {
            continue;
        }
        if (f.hookDepth > 0) {
            each->call = nullptr;
            f.removedWhileRunning = true;
        } else {
            f.hooks.erase(each);
        }
        return;
    }
}

bool Frame::isRunning() {
    return F().running;
}

} // namespace engine
