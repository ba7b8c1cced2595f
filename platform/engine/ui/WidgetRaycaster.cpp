#include "platform/engine/ui/WidgetRaycaster.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {

namespace {

struct Candidate {
    Ref<Graphic> graphic;
    std::tuple<int, int32_t, int32_t, int32_t> order; // overlay, sorting order, layer seen, hierarchy
};

// The canvas the graphic draws on, or null when a disabled canvas hides it.
Ref<Canvas> DrawingCanvas(const Graphic& graphic) {
    Ref<Canvas> found;
    bool hidden = false;
    graphic.owner().VisitParents(true, [&](GameObject& each) {
        for (const Ref<Canvas>& canvas : each.GetComponents<Canvas>()) {
            if (!canvas->enabled()) {
                hidden = true;
                return true;
            }
            if (!found) {
                found = canvas;
            }
        }
        return false;
    });
    return hidden ? Ref<Canvas>() : found;
}

// Adds the graphic when it is drawn and `wanted` accepts it on its canvas.
template <class Wanted>
void AddIfDrawn(const Ref<Graphic>& graphic, const Wanted& wanted, int32_t hierarchyIndex,
                std::map<const Canvas*, int32_t>& layerSeen, std::vector<Candidate>& candidates) {
    if (!graphic->isActiveAndEnabled()) {
        return;
    }
    Ref<Canvas> canvas = DrawingCanvas(*graphic);
    if (!canvas) {
        return;
    }
    Ref<Canvas> rootCanvas = canvas->rootCanvas();
    if (rootCanvas->renderMode == RenderMode::WorldSpace && !canvas->eventCamera()) {
        return; // nothing shows it
    }
    if (!wanted(*graphic, *canvas)) {
        return;
    }
    Ref<Canvas> layer = canvas->sortingCanvas();
    bool overlay = rootCanvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                   (rootCanvas->renderMode == RenderMode::ScreenSpaceCamera && !rootCanvas->worldCamera);
    auto seen = layerSeen.try_emplace(layer.get(), static_cast<int32_t>(layerSeen.size())).first;
    candidates.push_back({graphic, {overlay ? 1 : 0, layer->sortingOrder, seen->second, hierarchyIndex}});
}

// The drawn graphics that `wanted` accepts, bottom first.
template <class Wanted> std::vector<Candidate> Collect(const Wanted& wanted) {
    std::vector<Candidate> candidates;
    std::map<const Canvas*, int32_t> layerSeen;
    int32_t hierarchyIndex = 0;
    for (const Ref<Canvas>& root : Canvas::allCanvases()) {
        if (!root || !root->isActiveAndEnabled() || !root->isRootCanvas()) {
            continue;
        }
        root->owner().VisitTree(false, [&](GameObject& object) {
            ++hierarchyIndex;
            for (const Ref<Canvas>& canvas : object.GetComponents<Canvas>()) {
                Ref<Canvas> layer = canvas->sortingCanvas();
                layerSeen.try_emplace(layer.get(), static_cast<int32_t>(layerSeen.size()));
            }
            for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
                AddIfDrawn(graphic, wanted, hierarchyIndex, layerSeen, candidates);
            }
            return false;
        });
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    return candidates;
}

} // namespace

std::vector<Ref<Graphic>> WidgetRaycaster::RaycastAll(const Vector2& screenPoint) {
    std::vector<Candidate> candidates = Collect([&screenPoint](const Graphic& graphic, const Canvas& canvas) {
        return graphic.raycastTarget && CanvasGroup::BlocksRaycastsAt(graphic.owner()) &&
               graphic.ContainsScreenPoint(screenPoint, canvas);
    });
    std::vector<Ref<Graphic>> hits;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        hits.push_back(std::move(it->graphic));
    }
    return hits;
}

std::vector<Ref<Graphic>> WidgetRaycaster::DrawingOrder() {
    std::vector<Candidate> candidates = Collect([](const Graphic&, const Canvas&) { return true; });
    std::vector<Ref<Graphic>> drawn;
    drawn.reserve(candidates.size());
    for (Candidate& candidate : candidates) {
        drawn.push_back(std::move(candidate.graphic));
    }
    return drawn;
}

Ref<GameObject> WidgetRaycaster::RaycastTop(const Vector2& screenPoint) {
    std::vector<Ref<Graphic>> hits = RaycastAll(screenPoint);
    return hits.empty() ? Ref<GameObject>() : hits.front()->gameObject();
}

} // namespace engine
