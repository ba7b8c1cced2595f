#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

// The engine side of object lifetime: when callbacks are due, the ordered lists of live
// behaviours the frame passes walk (one per pass), the Start queue and deferred destruction. Internal to the
// engine; game code uses GameObject, Behaviour and Object.
class Lifecycle {
public:
    // activation
    // Brings a behaviour's callbacks in line with its state: Awake the first time its object is
    // active, OnEnable/OnDisable when its enabled-and-active state changed.
    static void Refresh(Behaviour& behaviour);
    static void RefreshComponents(GameObject& object);
    // Recomputes activeInHierarchy below `object` after its own flag or its parent changed and
    // refreshes every object whose state changed, parents first.
    static void UpdateHierarchyActive(GameObject& object);
    static void OnAttached(Component& component);

    // While a BuildScope is open, activation callbacks wait; they run, in the order they became
    // due, when the outermost scope closes (Instantiate, scene and template builders).
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };
    // While a TemplateScope is open, new game objects are template assets. Each is held until the
    // outermost scope closes, since a template part has no scene to own it: one reached only
    // through a component (RectTransform::Create) survives until it gets a parent or is returned.
    class TemplateScope {
    public:
        TemplateScope();
        ~TemplateScope();
        TemplateScope(const TemplateScope&) = delete;
        TemplateScope& operator=(const TemplateScope&) = delete;
    };
    static bool isBuildingTemplate();
    static void HoldTemplatePart(Ref<GameObject> part);
    // Lets go of a template asset that nothing will copy again: its tree is taken apart (its
    // handles test false), so links between its parts, such as a component holding the root,
    // keep nothing alive. Not a template root (a live object, a part with a parent): no-op.
    static void ReleaseTemplate(GameObject& root);

    // frame passes
    using Pass = FramePass;
    static void RunStarts();
    // The live, started behaviours that override the pass, by execution order, then by the
    // order they went live.
    static void RunPass(Pass pass);

    // destruction
    static void QueueDestroy(const Ref<Object>& object, double delaySeconds);
    static void DestroyNow(Object& object);
    // Marks a transform whose object has taken another in its place as destroyed (no callbacks:
    // a transform has none).
    static void MarkReplaced(Component& transform);
    // Frame step 8: every queued destruction whose time has come (also those queued meanwhile).
    static void RunDeferredDestruction();

    static void Reset();

private:
    static bool CanAwake(const Behaviour& behaviour);
    static bool WantsLive(const Behaviour& behaviour);
    static void GoLive(Behaviour& behaviour);
    static void LeaveLive(Behaviour& behaviour);
    static bool HasPass(const Behaviour& behaviour, size_t pass);
    static void Place(Behaviour& behaviour);
    static void SettlePasses();
    static void FlushPendingActivation();
    static void CollectTree(GameObject& object, std::vector<Ref<GameObject>>& into);
    static void SetHierarchyFlags(GameObject& object, bool parentActive,
                                  std::vector<Ref<GameObject>>& changed);
    static void DestroyGameObject(GameObject& object);
    static void DestroyComponent(Component& component);
    static void MarkDestroyed(GameObject& object);
};

} // namespace engine
