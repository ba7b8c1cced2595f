#include "platform/engine/ui/WidgetRaycaster.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ScratchLists.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScreenArea.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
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

// What the canvases above an object say about its graphics, carried down the walk (worked out
// once per canvas instead of once per graphic).
struct Drawing {
    const Canvas* canvas = nullptr; // the nearest enabled canvas
    const Canvas* layer = nullptr;  // its sorting canvas
    bool hidden = false;            // a disabled canvas on the way down
    bool shown = false;             // something shows the canvas (a world one needs a camera)
    bool overlay = false;
};

Drawing DrawingOn(const Canvas& canvas) {
    Ref<Canvas> root = canvas.rootCanvas();
    Drawing drawing;
    drawing.canvas = &canvas;
    drawing.layer = canvas.sortingCanvas().get();
    drawing.shown = root->renderMode != RenderMode::WorldSpace || canvas.eventCamera();
    drawing.overlay = root->renderMode == RenderMode::ScreenSpaceOverlay ||
                      (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
    return drawing;
}

// Adds the graphic of a drawn subtree when it is drawn itself and `wanted` accepts it.
template <class Wanted>
void AddIfDrawn(Graphic& graphic, const Drawing& drawing, const Wanted& wanted, Walk& walk) {
    if (!wanted.Considers(graphic) || !graphic.isActiveAndEnabled() || !wanted(graphic, *drawing.canvas)) {
        return;
    }
    const int32_t met = static_cast<int32_t>(walk.candidates.size());
    walk.candidates.push_back({Ref<Graphic>::From(&graphic),
                               {drawing.overlay ? 1 : 0, drawing.layer->sortingOrder,
                                walk.LayerSeen(drawing.layer), walk.hierarchyIndex, met}});
}

// The active tree below a root canvas, in hierarchy order. Nothing it calls changes the tree.
template <class Wanted> void Visit(GameObject& object, Drawing drawing, const Wanted& wanted, Walk& walk) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) {
        return;
    }
    ++walk.hierarchyIndex;
    const Canvas* nearest = nullptr;
    for (const Ref<Component>& component : object.components()) {
        if (Canvas* canvas = LiveAs<Canvas>(component)) {
            walk.LayerSeen(canvas->sortingCanvas().get());
            drawing.hidden = drawing.hidden || !canvas->enabled();
            nearest = nearest == nullptr && canvas->enabled() ? canvas : nearest;
        }
    }
    if (nearest != nullptr && !drawing.hidden) {
        drawing = DrawingOn(*nearest);
    }
    if (drawing.canvas != nullptr && drawing.shown && !drawing.hidden) {
        for (const Ref<Component>& component : object.components()) {
            if (Graphic* graphic = LiveAs<Graphic>(component)) {
                AddIfDrawn(*graphic, drawing, wanted, walk);
            }
        }
    }
    const Transform& transform = object.transformRef();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        Visit(transform.GetChild(i)->owner(), drawing, wanted, walk);
    }
}

// The drawn graphics that `wanted` accepts, bottom first; the list is the shared walk's, valid
// until the next walk.
template <class Wanted> const std::vector<Candidate>& Collect(const Wanted& wanted) {
    Walk& walk = SharedWalk();
    walk.candidates.clear();
    walk.layersSeen.clear();
    walk.hierarchyIndex = 0;
    auto roots = ScratchLists<Ref<Canvas>>::Shared().Take();
    Canvas::allCanvases(*roots);
    for (const Ref<Canvas>& root : *roots) {
        if (!root || !root->isActiveAndEnabled() || !root->isRootCanvas()) {
            continue;
        }
        Visit(root->owner(), Drawing{}, wanted, walk);
    }
    // The order met is part of the key, so an unstable sort keeps ties as they were met.
    std::sort(walk.candidates.begin(), walk.candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    return walk.candidates;
}

// Every drawn graphic.
struct AnyGraphic {
    bool Considers(const Graphic&) const { return true; }
    bool operator()(const Graphic&, const Canvas&) const { return true; }
};

// A graphic inside a scroll view is drawn clipped to the view (its viewport among the graphic's
// ancestors), so it takes taps only inside the view: a cell scrolled out of sight cannot be hit.
bool InsideScrollViews(const Graphic& graphic, const Vector2& screenPoint, const Canvas& canvas) {
    std::vector<const GameObject*> above; // the graphic's object and its ancestors
    graphic.owner().VisitParents(true, [&above](GameObject& each) {
        above.push_back(&each);
        return false;
    });
    for (const GameObject* each : above) {
        for (const Ref<ScrollRect>& scroll : each->GetComponents<ScrollRect>()) {
            Ref<RectTransform> view =
                scroll->viewport ? scroll->viewport : RectTransform::Of(scroll->gameObject());
            if (scroll->enabled() && view &&
                std::find(above.begin(), above.end(), &view->owner()) != above.end() &&
                !RectContainsScreenPoint(*view, screenPoint, canvas)) {
                return false;
            }
        }
    }
    return true;
}

// The graphics that take a tap at a screen point; the cheap tests first.
struct HitAt {
    Vector2 screenPoint;
    bool Considers(const Graphic& graphic) const { return graphic.raycastTarget; }
    bool operator()(const Graphic& graphic, const Canvas& canvas) const {
        return graphic.ContainsScreenPoint(screenPoint, canvas) &&
               CanvasGroup::BlocksRaycastsAt(graphic.owner()) &&
               InsideScrollViews(graphic, screenPoint, canvas);
    }
};

} // namespace

std::vector<Ref<Graphic>> WidgetRaycaster::RaycastAll(const Vector2& screenPoint) {
    const std::vector<Candidate>& candidates = Collect(HitAt{screenPoint});
    std::vector<Ref<Graphic>> hits;
    hits.reserve(candidates.size());
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        hits.push_back(it->graphic);
    }
    return hits;
}

std::vector<Ref<Graphic>> WidgetRaycaster::DrawingOrder() {
    const std::vector<Candidate>& candidates = Collect(AnyGraphic{});
    std::vector<Ref<Graphic>> drawn;
    drawn.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        drawn.push_back(candidate.graphic);
    }
    return drawn;
}

Ref<GameObject> WidgetRaycaster::RaycastTop(const Vector2& screenPoint) {
    const std::vector<Candidate>& candidates = Collect(HitAt{screenPoint});
    return candidates.empty() ? Ref<GameObject>() : candidates.back().graphic->gameObject();
}

} // namespace engine
