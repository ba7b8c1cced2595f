#include "platform/engine/frame/Runtime.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"

namespace engine {

namespace {

// Destroys every root of every scene; false when there were none.
bool DestroyRoots() {
    bool any = false;
    for (SceneRegistry::Record* scene : SceneRegistry::Loaded()) {
        std::vector<Ref<GameObject>> roots = scene->roots;
        for (const Ref<GameObject>& root : roots) {
            any = any || static_cast<bool>(root);
            Object::DestroyImmediate(root);
        }
    }
    return any;
}

} // namespace

void Runtime::Reset() {
    // A teardown callback may make new objects (a closing pop-up shows a tip, a manager is made
    // on first use): they are destroyed too, or their components would outlive their object.
    constexpr int MaxPasses = 8;
    int passes = 0;
    while (DestroyRoots()) {
        if (++passes == MaxPasses) {
            Log::Warning("runtime reset: teardown callbacks keep making objects; the rest are dropped");
            break;
        }
    }
    RoutineScheduler::Reset();
    Lifecycle::Reset();
    SceneManager::Reset();
    SceneRegistry::Reset();
    Resources::UnloadAll();
    Time::Reset();
    Application::ClearQuitRequest();
}

} // namespace engine
