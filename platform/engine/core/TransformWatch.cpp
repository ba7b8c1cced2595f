/*
 * Links a watch at the head of its transform's list and out again; a watch is in one list at most,
 * so it leaves the old one first.
 */
#include "platform/engine/core/TransformWatch.h"

#include "platform/engine/core/Transform.h"

namespace engine {

void TransformWatch::Watch(Transform& transform) {
    if (target == &transform) {
        return;
    }
    Unwatch();
    target = &transform;
    next = transform.watches;
    transform.watches = this;
}

void TransformWatch::Unwatch() {
    if (target == nullptr) {
        return;
    }
    // Follows the links rather than the nodes, so removing the head needs no special case.
    for (TransformWatch** link = &target->watches; *link != nullptr; link = &(*link)->next) {
        if (*link == this) {
            *link = next;
            break;
        }
    }
    target = nullptr;
    next = nullptr;
}

} // namespace engine
