#include "platform/engine/core/Lifecycle.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ExceptionBoundary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/RoutineScheduler.h"
#include "platform/engine/scene/SceneRegistry.h"
#include "platform/engine/system/Assert.h"
#include "platform/engine/system/Log.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Deferred destructions at one time compare to within a microsecond, like timed waits.
constexpr double timeTolerance = 1e-6;

struct Deferred {
    Ref<Object> object;
    double due; // scaled time
};

// A live behaviour's place in a pass: sorted by (order, enableOrder). One that stops being live
// leaves a hole (null, its keys kept, so the list stays sorted) until the list is compacted
// outside any pass.
struct PassEntry {
    int32_t order;
    uint64_t enableOrder;
    Ref<Behaviour> behaviour;
};

bool RunsBefore(const PassEntry& entry, int32_t order, uint64_t enableOrder) {
    return entry.order < order || (entry.order == order && entry.enableOrder < enableOrder);
}

struct PassList {
    std::vector<PassEntry> entries;
    int32_t holes = 0;
    size_t awake = 0; // awake behaviours that take the pass
};

constexpr size_t passCount = 4;

struct LifecycleState {
    std::array<PassList, passCount> passes;
    // Went live while a pass ran (its list must not move): placed once the passes are over.
    std::vector<Ref<Behaviour>> arriving;
    int32_t passDepth = 0;
    uint64_t enableCounter = 0;
    std::vector<Ref<Behaviour>> startQueue;
    int32_t buildDepth = 0;
    int32_t templateDepth = 0;
    std::vector<Ref<GameObject>> templateParts; // held while the outermost TemplateScope is open
    std::vector<Ref<Behaviour>> pendingActivation;
    std::vector<Deferred> destroyQueue;
    size_t awake = 0; // behaviours that woke and have not been destroyed
};

LifecycleState& L() {
    static LifecycleState* state = new LifecycleState(); // never destroyed: outlives static objects
    return *state;
}

template <class T> void Grow(std::vector<T>& list, size_t count) {
    if (list.capacity() < count) {
        list.reserve(std::max(count, list.capacity() * 2));
    }
}

// Room in the passes and queues for every awake behaviour at once, made as each wakes (a warm
// pool's wake when it warms): a frame that enables more of them than ever before allocates
// nothing. `passes` has bit FramePass for each pass the behaviour's type overrides.
void MakeRoomForAwake(LifecycleState& s, uint8_t passes) {
    ++s.awake;
    for (size_t pass = 0; pass < passCount; ++pass) {
        if ((passes & (1u << pass)) != 0) {
            Grow(s.passes[pass].entries, ++s.passes[pass].awake);
        }
    }
    Grow(s.arriving, s.awake);
    Grow(s.startQueue, s.awake);
}

// One that woke is destroyed (after a reset the counts start from nothing again).
void NoteAwakeGone(LifecycleState& s, uint8_t passes) {
    s.awake = s.awake > 0 ? s.awake - 1 : 0;
    for (size_t pass = 0; pass < passCount; ++pass) {
        size_t& count = s.passes[pass].awake;
        if ((passes & (1u << pass)) != 0 && count > 0) {
            --count;
        }
    }
}

} // namespace

// activation

bool Lifecycle::CanAwake(const Behaviour& behaviour) {
    const GameObject* object = behaviour.ownerObject;
    return object != nullptr && !behaviour.destroyed && !behaviour.dying && !object->dying &&
           object->hierarchyActive && !object->templateAsset;
}

bool Lifecycle::WantsLive(const Behaviour& behaviour) {
    return behaviour.isAwake && behaviour.isEnabled && CanAwake(behaviour);
}

void Lifecycle::Refresh(Behaviour& behaviour) {
    if (L().buildDepth > 0 && !behaviour.dying &&
        (behaviour.ownerObject == nullptr || !behaviour.ownerObject->dying)) {
        L().pendingActivation.push_back(Ref<Behaviour>::From(&behaviour));
        return;
    }
    Ref<Behaviour> hold = Ref<Behaviour>::From(&behaviour);
    if (!behaviour.isAwake && CanAwake(behaviour)) {
        behaviour.isAwake = true;
        MakeRoomForAwake(L(), behaviour.typePasses);
        Guarded("Awake", &behaviour, [&] { behaviour.Awake(); });
    }
    // Each transition re-reads the state, since the callback before may have changed it.
    if (WantsLive(behaviour) && !behaviour.isLive) {
        GoLive(behaviour);
        Guarded("OnEnable", &behaviour, [&] { behaviour.OnEnable(); });
    } else if (!WantsLive(behaviour) && behaviour.isLive) {
        LeaveLive(behaviour);
        RoutineScheduler::StopAll(behaviour);
        Guarded("OnDisable", &behaviour, [&] { behaviour.OnDisable(); });
    }
}

void Lifecycle::GoLive(Behaviour& behaviour) {
    LifecycleState& s = L();
    behaviour.isLive = true;
    behaviour.enableOrder = ++s.enableCounter;
    if (s.passDepth > 0) {
        s.arriving.push_back(Ref<Behaviour>::From(&behaviour));
    } else {
        Place(behaviour);
    }
    if (!behaviour.isStarted) {
        s.startQueue.push_back(Ref<Behaviour>::From(&behaviour));
    }
}

bool Lifecycle::HasPass(const Behaviour& behaviour, size_t pass) {
    return (behaviour.typePasses & (1u << pass)) != 0;
}

void Lifecycle::Place(Behaviour& behaviour) {
    LifecycleState& s = L();
    behaviour.isPlaced = true;
    for (size_t pass = 0; pass < passCount; ++pass) {
        if (!HasPass(behaviour, pass)) {
            continue;
        }
        std::vector<PassEntry>& entries = s.passes[pass].entries;
        PassEntry entry{behaviour.typeOrder, behaviour.enableOrder, Ref<Behaviour>::From(&behaviour)};
        if (entries.empty() || RunsBefore(entries.back(), entry.order, entry.enableOrder)) {
            entries.push_back(std::move(entry)); // the usual case: the latest of its order or a later one
            continue;
        }
        auto at = std::upper_bound(
            entries.begin(), entries.end(), entry,
            [](const PassEntry& a, const PassEntry& b) { return RunsBefore(a, b.order, b.enableOrder); });
        entries.insert(at, std::move(entry));
    }
}

void Lifecycle::LeaveLive(Behaviour& behaviour) {
    LifecycleState& s = L();
    behaviour.isLive = false;
    if (!behaviour.isPlaced) {
        std::erase_if(s.arriving, [&](const Ref<Behaviour>& each) { return each.get() == &behaviour; });
        return;
    }
    behaviour.isPlaced = false;
    for (size_t pass = 0; pass < passCount; ++pass) {
        if (!HasPass(behaviour, pass)) {
            continue;
        }
        PassList& list = s.passes[pass];
        auto at = std::lower_bound(list.entries.begin(), list.entries.end(), behaviour,
                                   [](const PassEntry& entry, const Behaviour& b) {
                                       return RunsBefore(entry, b.typeOrder, b.enableOrder);
                                   });
        FPS_ASSERT(at != list.entries.end() && at->behaviour.get() == &behaviour,
                   "a placed behaviour has its entry in every pass it overrides");
        at->behaviour.reset();
        ++list.holes;
    }
    SettlePasses();
}

// Outside any pass: holes are dropped and behaviours that went live during the passes placed.
void Lifecycle::SettlePasses() {
    LifecycleState& s = L();
    if (s.passDepth > 0) {
        return;
    }
    for (PassList& list : s.passes) {
        if (list.holes > 0) {
            std::erase_if(list.entries,
                          [](const PassEntry& entry) { return entry.behaviour.get() == nullptr; });
            list.holes = 0;
        }
    }
    for (const Ref<Behaviour>& behaviour : s.arriving) {
        Place(*behaviour.get());
    }
    s.arriving.clear();
}

void Lifecycle::RefreshComponents(GameObject& object) {
    auto lease =
        ScratchLists<Ref<Component>>::Shared().Take(); // a callback may add or remove components meanwhile
    std::vector<Ref<Component>>& components = *lease;
    components.assign(object.componentList.begin(), object.componentList.end());
    for (const Ref<Component>& component : components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && !behaviour->destroyed) {
            Refresh(*behaviour);
        }
    }
}

void Lifecycle::SetHierarchyFlags(GameObject& object, bool parentActive,
                                  std::vector<Ref<GameObject>>& changed) {
    bool active = object.selfActive && parentActive && !object.templateAsset;
    if (active == object.hierarchyActive) {
        return; // nothing below changes either
    }
    object.hierarchyActive = active;
    changed.push_back(Ref<GameObject>::From(&object));
    for (const Ref<GameObject>& child : object.transformPtr->children) {
        SetHierarchyFlags(*child.get(), active, changed);
    }
}

void Lifecycle::UpdateHierarchyActive(GameObject& object) {
    Transform* parent = object.transformPtr->parentTransform;
    bool parentActive = parent == nullptr || parent->ownerObject->hierarchyActive;
    auto lease = ScratchLists<Ref<GameObject>>::Shared().Take();
    std::vector<Ref<GameObject>>& changed = *lease;
    SetHierarchyFlags(object, parentActive, changed);
    for (const Ref<GameObject>& each : changed) {
        if (!each.get()->destroyed) {
            RefreshComponents(*each.get());
        }
    }
}

void Lifecycle::OnAttached(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Refresh(*behaviour);
    }
}

Lifecycle::BuildScope::BuildScope() {
    ++L().buildDepth;
}

Lifecycle::BuildScope::~BuildScope() {
    if (--L().buildDepth == 0) {
        FlushPendingActivation();
    }
}

void Lifecycle::FlushPendingActivation() {
    LifecycleState& s = L();
    std::vector<Ref<Behaviour>> pending = std::move(s.pendingActivation);
    s.pendingActivation.clear();
    for (const Ref<Behaviour>& behaviour : pending) {
        if (!behaviour.get()->destroyed) {
            Refresh(*behaviour.get());
        }
    }
}

Lifecycle::TemplateScope::TemplateScope() {
    ++L().templateDepth;
}
Lifecycle::TemplateScope::~TemplateScope() {
    if (--L().templateDepth == 0) {
        // Parts now owned by a parent or by the asset entry live on; the rest go.
        std::vector<Ref<GameObject>> parts = std::move(L().templateParts);
        L().templateParts.clear();
    }
}
bool Lifecycle::isBuildingTemplate() {
    return L().templateDepth > 0;
}

void Lifecycle::HoldTemplatePart(Ref<GameObject> part) {
    L().templateParts.push_back(std::move(part));
}

void Lifecycle::ReleaseTemplate(GameObject& root) {
    if (!root.templateAsset || root.destroyed || root.transformPtr->parentTransform != nullptr) {
        return;
    }
    Ref<GameObject> hold = Ref<GameObject>::From(&root);
    std::vector<Ref<GameObject>> tree;
    CollectTree(root, tree);
    for (const Ref<GameObject>& each : tree) {
        each.get()->dying = true; // never woke: no callbacks to run
    }
    MarkDestroyed(root);
}

// frame passes

void Lifecycle::RunStarts() {
    LifecycleState& s = L();
    // By execution order, then the order they went live, like the passes; behaviours that go
    // live during a Start are started in this same step, after those queued before.
    std::sort(s.startQueue.begin(), s.startQueue.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        const Behaviour& x = *a.get();
        const Behaviour& y = *b.get();
        return x.typeOrder < y.typeOrder || (x.typeOrder == y.typeOrder && x.enableOrder < y.enableOrder);
    });
    for (size_t i = 0; i < s.startQueue.size(); ++i) {
        Ref<Behaviour> behaviour = s.startQueue[i];
        Behaviour& b = *behaviour.get();
        if (b.destroyed || !b.isLive || b.isStarted || b.destroyPending || b.ownerObject->destroyPending) {
            continue;
        }
        b.isStarted = true;
        Guarded("Start", &b, [&] { b.Start(); });
    }
    // Those skipped while pending destruction or not live are queued again when they go live.
    s.startQueue.clear();
}

void Lifecycle::RunPass(Pass pass) {
    LifecycleState& s = L();
    static constexpr const char* names[] = {"FixedUpdate", "Update", "LateUpdate", "OnGUI"};
    const char* name = names[static_cast<int32_t>(pass)];
    std::vector<PassEntry>& entries = s.passes[static_cast<size_t>(pass)].entries;
    ++s.passDepth;
    const size_t count = entries.size(); // behaviours that go live during the pass wait in `arriving`
    for (size_t i = 0; i < count; ++i) {
        Ref<Behaviour> behaviour = entries[i].behaviour;
        Behaviour* b = behaviour.get();
        if (b == nullptr || !b->isLive || !b->isStarted) {
            continue;
        }
        Guarded(name, b, [&] {
            switch (pass) {
            case Pass::FixedUpdate:
                b->FixedUpdate();
                break;
            case Pass::Update:
                b->Update();
                break;
            case Pass::LateUpdate:
                b->LateUpdate();
                break;
            case Pass::OnGUI:
                b->OnGUI();
                break;
            }
        });
    }
    --s.passDepth;
    SettlePasses();
}

// destruction

void Lifecycle::QueueDestroy(const Ref<Object>& object, double delaySeconds) {
    Object& target = *object.get();
    if (target.dying) {
        return;
    }
    if (delaySeconds <= 0.0) {
        if (target.destroyPending) {
            return;
        }
        target.destroyPending = true;
    }
    L().destroyQueue.push_back({object, Time::timeAsDouble() + std::max(0.0, delaySeconds)});
}

void Lifecycle::RunDeferredDestruction() {
    LifecycleState& s = L();
    // Destructions queued by OnDestroy (without delay) are done in this same step.
    for (size_t i = 0; i < s.destroyQueue.size(); ++i) {
        if (Time::timeAsDouble() + timeTolerance < s.destroyQueue[i].due) {
            continue;
        }
        Ref<Object> object = std::exchange(s.destroyQueue[i].object, nullptr);
        if (object.get() != nullptr && !object.get()->destroyed) {
            DestroyNow(*object.get());
        }
    }
    std::erase_if(s.destroyQueue, [](const Deferred& each) { return each.object.get() == nullptr; });
}

void Lifecycle::DestroyNow(Object& object) {
    if (object.destroyed || object.dying) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    } else {
        object.destroyed = true;
    }
}

void Lifecycle::CollectTree(GameObject& object, std::vector<Ref<GameObject>>& into) {
    into.push_back(Ref<GameObject>::From(&object));
    for (const Ref<GameObject>& child : object.transformPtr->children) {
        CollectTree(*child.get(), into);
    }
}

void Lifecycle::DestroyGameObject(GameObject& object) {
    Ref<GameObject> hold = Ref<GameObject>::From(&object);
    std::vector<Ref<GameObject>> tree;
    CollectTree(object, tree);
    for (const Ref<GameObject>& each : tree) {
        each.get()->dying = true;
    }
    // OnDisable of everything live, parents first; then OnDestroy of everything that woke.
    for (const Ref<GameObject>& each : tree) {
        RefreshComponents(*each.get());
    }
    for (const Ref<GameObject>& each : tree) {
        std::vector<Ref<Component>> components = each.get()->componentList;
        for (const Ref<Component>& component : components) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour != nullptr && behaviour->isAwake && !behaviour->isDestroyCalled) {
                behaviour->isDestroyCalled = true;
                NoteAwakeGone(L(), behaviour->typePasses);
                Guarded("OnDestroy", behaviour, [&] { behaviour->OnDestroy(); });
            }
        }
    }
    // Let go of the parent's (or the scene's) ownership, then mark the tree.
    if (Transform* parent = object.transformPtr->parentTransform) {
        parent->DetachChild(object);
        object.transformPtr->parentTransform = nullptr;
    } else {
        SceneRegistry::RemoveRoot(object);
    }
    MarkDestroyed(object);
}

void Lifecycle::MarkDestroyed(GameObject& object) {
    // Children added while the callbacks ran get their own callbacks.
    std::vector<Ref<GameObject>> children = std::move(object.transformPtr->children);
    object.transformPtr->children.clear();
    for (const Ref<GameObject>& child : children) {
        GameObject& each = *child.get();
        each.transformPtr->parentTransform = nullptr;
        if (each.dying) {
            MarkDestroyed(each);
        } else {
            DestroyGameObject(each);
        }
    }
    for (const Ref<Component>& component : object.componentList) {
        Component& each = *component.get();
        each.destroyed = true;
        each.ownerObject = nullptr;
        if (auto* behaviour = dynamic_cast<Behaviour*>(&each)) {
            RoutineScheduler::StopAll(*behaviour); // started by OnDestroy: no host to run on
        }
    }
    object.componentList.clear();
    object.copiers.clear();
    object.transformPtr = nullptr;
    object.hierarchyActive = false;
    object.destroyed = true;
}

void Lifecycle::MarkReplaced(Component& transform) {
    transform.ownerObject = nullptr;
    transform.destroyed = true;
}

void Lifecycle::DestroyComponent(Component& component) {
    GameObject* object = component.ownerObject;
    if (object == nullptr) {
        component.destroyed = true;
        return;
    }
    if (&component == object->transformPtr) {
        Log::Error("Destroy: the Transform of '" + object->name() +
                   "' cannot be destroyed alone; destroy the object");
        component.destroyPending = false;
        return;
    }
    Ref<Component> hold = Ref<Component>::From(&component);
    component.dying = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        Refresh(*behaviour);
        if (behaviour->isAwake && !behaviour->isDestroyCalled) {
            behaviour->isDestroyCalled = true;
            NoteAwakeGone(L(), behaviour->typePasses);
            Guarded("OnDestroy", behaviour, [&] { behaviour->OnDestroy(); });
        }
        RoutineScheduler::StopAll(*behaviour);
    }
    if (component.ownerObject != nullptr) {
        GameObject& owner = *component.ownerObject;
        for (size_t i = 0; i < owner.componentList.size(); ++i) {
            if (owner.componentList[i].get() == &component) {
                owner.componentList.erase(owner.componentList.begin() + static_cast<std::ptrdiff_t>(i));
                owner.copiers.erase(owner.copiers.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    component.ownerObject = nullptr;
    component.destroyed = true;
}

void Lifecycle::Reset() {
    LifecycleState& s = L();
    for (PassList& list : s.passes) {
        list.entries.clear();
        list.holes = 0;
        list.awake = 0;
    }
    s.arriving.clear();
    s.passDepth = 0;
    s.startQueue.clear();
    s.pendingActivation.clear();
    s.destroyQueue.clear();
    s.buildDepth = 0;
    s.templateDepth = 0;
    s.templateParts.clear();
    s.awake = 0;
}

} // namespace engine
