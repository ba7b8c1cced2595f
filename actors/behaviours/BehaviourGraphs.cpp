/*
 * Loads behaviour graphs by name on first request and keeps them in one process-wide map, so later
 * requests share the same read-only graph.
 */
#include "actors/behaviours/BehaviourGraphs.h"

#include <filesystem>
#include <map>

#include "actors/behaviours/GameBehaviours.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/kit/behaviour/BehaviourRegistry.h"

namespace game {

namespace {

std::map<std::string, std::shared_ptr<const kit::BehaviourGraph>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const kit::BehaviourGraph>, std::less<>> graphs;
    return graphs;
}

} // namespace

std::shared_ptr<const kit::BehaviourGraph> BehaviourGraphs::Get(const std::string& name) {
    auto& graphs = Loaded();
    if (auto found = graphs.find(name); found != graphs.end()) {
        return found->second;
    }
    // The reader looks actions and decisions up in the shared registry, so they have to be there
    // before the file is read.
    EnsureGameBehaviours();
    std::shared_ptr<const kit::BehaviourGraph> graph;
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / "behaviours" / (name + ".json");
    try {
        graph = kit::BehaviourGraph::ReadFile(file, kit::BehaviourRegistry::Shared());
    } catch (const kit::BehaviourGraphError& error) {
        engine::Log::Error(error.what());
    }
    // A graph that failed with BehaviourGraphError is stored as null, so that name is not read or
    // logged again until Clear.
    graphs.emplace(name, graph);
    return graph;
}

void BehaviourGraphs::Clear() {
    Loaded().clear();
}

} // namespace game
