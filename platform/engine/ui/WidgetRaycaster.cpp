#include "platform/engine/ui/WidgetRaycaster.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace engine {

namespace {

struct Candidate {
    Ref<Graphic> graphic;
    // overlay, sorting order, layer seen, hierarchy, then the order met (ties keep it)
    std::tuple<int, int32_t, int32_t, int32_t, int32_t> order;
};

// The lists a walk fills, kept between walks so that a warm walk allocates nothing (main thread).
struct Walk {
    std::vector<Candidate> candidates;
    std::vector<const Canvas*> layersSeen; // a layer's place in the list is when it was met
    int32_t hierarchyIndex = 0;

    int32_t LayerSeen(const Canvas* layer) {
        auto found = std::find(layersSeen.begin(), layersSeen.end(), layer);
        if (found != layersSeen.end()) {
            return static_cast<int32_t>(found - layersSeen.begin());
        }
        layersSeen.push_back(layer);
        return static_cast<int32_t>(layersSeen.size() - 1);
    }
};

Walk& SharedWalk() {
    static auto* walk = new Walk(); // never destroyed: raycasts run until process exit
    return *walk;
}

template <class T> T* LiveAs(const Ref<Component>& component) {
    T* typed = dynamic_cast<T*>(component.get());
    return typed != nullptr && !typed->IsDestroyed() ? typed : nullptr;
}

// The canvas the graphic draws on, or null when a disabled canvas hides it.
Ref<Canvas> DrawingCanvas(const Graphic& graphic) {
    Canvas* found = nullptr;
    bool hidden = false;
    graphic.owner().VisitParents(true, [&](GameObject& each) {
        for (const Ref<Component>& component : each.components()) {
            Canvas* canvas = LiveAs<Canvas>(component);
            if (canvas == nullptr) {
                continue;
            }
            if (!canvas->enabled()) {
                hidden = true;
                return true;
            }
            if (found == nullptr) {
                found = canvas;
            }
        }
        return false;
    });
    return hidden || found == nullptr ? Ref<Canvas>() : Ref<Canvas>::From(found);
}

// Adds the graphic when it is drawn and `wanted` accepts it on its canvas.
template <class Wanted> void AddIfDrawn(Graphic& graphic, const Wanted& wanted, Walk& walk) {
    if (!graphic.isActiveAndEnabled()) {
        return;
    }
    Ref<Canvas> canvas = DrawingCanvas(graphic);
    if (!canvas) {
        return;
    }
    Ref<Canvas> rootCanvas = canvas->rootCanvas();
    if (rootCanvas->renderMode == RenderMode::WorldSpace && !canvas->eventCamera()) {
        return; // nothing shows it
    }
    if (!wanted(graphic, *canvas)) {
        return;
    }
    Ref<Canvas> layer = canvas->sortingCanvas();
    bool overlay = rootCanvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                   (rootCanvas->renderMode == RenderMode::ScreenSpaceCamera && !rootCanvas->worldCamera);
    const int32_t met = static_cast<int32_t>(walk.candidates.size());
    walk.candidates.push_back(
        {Ref<Graphic>::From(&graphic),
         {overlay ? 1 : 0, layer->sortingOrder, walk.LayerSeen(layer.get()), walk.hierarchyIndex, met}});
}

// The drawn graphics that `wanted` accepts, bottom first; the list is the shared walk's, valid
// until the next walk.
template <class Wanted> const std::vector<Candidate>& Collect(const Wanted& wanted) {
    Walk& walk = SharedWalk();
    walk.candidates.clear();
    walk.layersSeen.clear();
    walk.hierarchyIndex = 0;
    auto visit = [&](GameObject& object) {
        ++walk.hierarchyIndex;
        for (const Ref<Component>& component : object.components()) {
            if (Canvas* canvas = LiveAs<Canvas>(component)) {
                walk.LayerSeen(canvas->sortingCanvas().get());
            }
        }
        for (const Ref<Component>& component : object.components()) {
            if (Graphic* graphic = LiveAs<Graphic>(component)) {
                AddIfDrawn(*graphic, wanted, walk);
            }
        }
        return false;
    };
    auto roots = ScratchLists<Ref<Canvas>>::Shared().Take();
    Canvas::allCanvases(*roots);
    for (const Ref<Canvas>& root : *roots) {
        if (!root || !root->isActiveAndEnabled() || !root->isRootCanvas()) {
            continue;
        }
        root->owner().VisitTree(false, std::ref(visit));
    }
    // The order met is part of the key, so an unstable sort keeps ties as they were met.
    std::sort(walk.candidates.begin(), walk.candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    return walk.candidates;
}

auto HitAt(const Vector2& screenPoint) {
    return [&screenPoint](const Graphic& graphic, const Canvas& canvas) {
        return graphic.raycastTarget && CanvasGroup::BlocksRaycastsAt(graphic.owner()) &&
               graphic.ContainsScreenPoint(screenPoint, canvas);
    };
}

} // namespace

std::vector<Ref<Graphic>> WidgetRaycaster::RaycastAll(const Vector2& screenPoint) {
    const std::vector<Candidate>& candidates = Collect(HitAt(screenPoint));
    std::vector<Ref<Graphic>> hits;
    hits.reserve(candidates.size());
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        hits.push_back(it->graphic);
    }
    return hits;
}

std::vector<Ref<Graphic>> WidgetRaycaster::DrawingOrder() {
    const std::vector<Candidate>& candidates = Collect([](const Graphic&, const Canvas&) { return true; });
    std::vector<Ref<Graphic>> drawn;
    drawn.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        drawn.push_back(candidate.graphic);
    }
    return drawn;
}

Ref<GameObject> WidgetRaycaster::RaycastTop(const Vector2& screenPoint) {
    const std::vector<Candidate>& candidates = Collect(HitAt(screenPoint));
    return candidates.empty() ? Ref<GameObject>() : candidates.back().graphic->gameObject();
}

} // namespace engine
