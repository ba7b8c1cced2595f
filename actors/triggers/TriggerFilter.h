#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/kit/damage/TagList.h"

namespace game {

// The accept filter of the level's trigger volumes: a layer mask and a tag list. Layers 0 to 30
// can match (bit n of the mask is layer n).
struct TriggerFilter {
    int32_t triggerMask = 0;
    kit::TagList triggerTags;

    bool LayerMatches(int32_t layer) const {
        return layer >= 0 && layer <= 30 && (triggerMask & (1 << layer)) != 0;
    }
    // Tag AND layer (the usual rule).
    bool Accepts(const engine::GameObject& object) const {
        return triggerTags.Contains(object.tag()) && LayerMatches(object.layer());
    }
    // Tag OR layer (the dropped bomb's rule).
    bool AcceptsEither(const engine::GameObject& object) const {
        return triggerTags.Contains(object.tag()) || LayerMatches(object.layer());
    }

    std::vector<std::string> tagNames() const { return triggerTags.values(); }
    void SetTagNames(std::vector<std::string> names) {
        triggerTags.Clear();
        for (std::string& name : names) {
            triggerTags.Add(std::move(name));
        }
    }
};

} // namespace game
