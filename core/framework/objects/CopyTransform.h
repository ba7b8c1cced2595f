#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"

namespace game {

// An authoring aid: poses the drawn parts of one hierarchy like those of another.
class CopyTransform : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> originRoot;
    engine::Ref<engine::Transform> resultRoot;

    // The i-th mesh renderer under resultRoot (hierarchy order) takes the world position, local
    // scale and world rotation of the i-th under originRoot, as far as both lists go.
    void Copy();
};

} // namespace game
