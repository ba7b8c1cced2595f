#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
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

// A trigger component with an accept filter and the filter's two document settings,
// "triggerMask" and "triggerTags": a trigger derives from it and puts FilterFields() in its
// field list.
class FilteredTrigger : public engine::Behaviour {
public:
    TriggerFilter filter;

    int32_t maskSetting() const { return filter.triggerMask; }
    void SetMaskSetting(int32_t value) { filter.triggerMask = value; }
    std::vector<std::string> tagSetting() const { return filter.tagNames(); }
    void SetTagSetting(std::vector<std::string> names) { filter.SetTagNames(std::move(names)); }
    static constexpr auto FilterFields() {
        return std::tuple{
            engine::Property<&FilteredTrigger::maskSetting, &FilteredTrigger::SetMaskSetting>("triggerMask"),
            engine::Property<&FilteredTrigger::tagSetting, &FilteredTrigger::SetTagSetting>("triggerTags")};
    }
};

} // namespace game
