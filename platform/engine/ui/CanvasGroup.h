#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace engine {

class GameObject;

// Settings shared by a widget subtree: alpha multiplies down the tree, interactable false makes
// every Selectable below refuse input, blocksRaycasts false lets taps through the whole subtree.
// A group with ignoreParentGroups stops the walk up to the groups above it. A disabled group has
// no effect.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&CanvasGroup::alpha>("alpha"),
                          Field<&CanvasGroup::interactable>("interactable"),
                          Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts"),
                          Field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups")};
    }

    // The combined effect of the enabled groups on `object` and its ancestors.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

} // namespace engine
