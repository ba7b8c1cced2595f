/*
 * Folds the settings of the canvas groups on an object and its ancestors into one answer. The
 * three queries share one upward walk and differ only in how they combine: alpha by product, the
 * flags by logical and. Nothing is cached, so a changed group counts at the next call.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/core/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents.
template <class Visit> void ForEachGroup(const GameObject& object, Visit&& visit) {
    const_cast<GameObject&>(object).VisitParents(true, [&](GameObject& each) {
        bool stop = false;
        for (const Ref<CanvasGroup>& group : each.GetComponents<CanvasGroup>()) {
            if (group->enabled()) {
                visit(*group);
                // Ends the climb only after this object's remaining groups are visited; the
                // ignoring group itself still counts.
                stop = stop || group->ignoreParentGroups;
            }
        }
        return stop;
    });
}

} // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    // Starts at 1, the answer without groups; two nested groups at 0.5 give 0.25.
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

} // namespace engine
