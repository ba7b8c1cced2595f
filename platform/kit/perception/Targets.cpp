/*
 * Keeps one shared list of health components in joining order, without locking.
 */
#include "platform/kit/perception/Targets.h"

#include <algorithm>

namespace kit {

namespace {
std::vector<engine::Ref<HealthControllerBase>>& List() {
    static std::vector<engine::Ref<HealthControllerBase>> list;
    return list;
}
} // namespace

// This is the live list, not a copy: Add or Remove during a loop over it can invalidate the loop's
// iterators.
const std::vector<engine::Ref<HealthControllerBase>>& Targets::All() {
    return List();
}

void Targets::Add(const engine::Ref<HealthControllerBase>& target) {
    auto& list = List();
    if (std::find(list.begin(), list.end(), target) == list.end()) {
        list.push_back(target);
    }
}

void Targets::Remove(const HealthControllerBase* target) {
    auto& list = List();
    std::erase_if(list, [&](const engine::Ref<HealthControllerBase>& t) { return t.get() == target; });
}

} // namespace kit
