#include "platform/engine/frame/Runtime.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/system/Application.h"

namespace engine {

void Runtime::Reset() {
    for (SceneRegistry::Record* scene : SceneRegistry::Loaded()) {
        std::vector<Ref<GameObject>> roots = scene->roots;
        for (const Ref<GameObject>& root : roots) {
            Object::DestroyImmediate(root);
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
