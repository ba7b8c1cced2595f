#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"

namespace kit {

class HealthControllerBase;

// Every enabled health component of the loaded scenes: what sight searches look through, in
// place of a physics overlap, so a search allocates nothing. Health components join when
// enabled and leave when disabled.
class Targets {
public:
    static const std::vector<engine::Ref<HealthControllerBase>>& All();
    static void Add(const engine::Ref<HealthControllerBase>& target);
    static void Remove(const HealthControllerBase* target);
};

} // namespace kit
