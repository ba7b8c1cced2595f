#pragma once

#include <memory>
#include <string>

#include "platform/kit/behaviour/BehaviourGraph.h"

namespace game {

// The behaviour graphs the bodies run, read once from the packaged data folder
// ("behaviours/<name>.json") and shared by every body. A graph that does not load is logged
// with its file and JSON path and yields null (the body then stands idle); contentcheck refuses
// such a graph at build time.
class BehaviourGraphs {
public:
    static std::shared_ptr<const kit::BehaviourGraph> Get(const std::string& name);
    // Forgets the loaded graphs (a new data folder, as in tests).
    static void Clear();
};

} // namespace game
