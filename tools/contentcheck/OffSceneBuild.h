#pragma once

#include <utility>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"

namespace game::tools {

// Templates and scenes built off-scene only to be checked: taken apart when the check is done
// with them, as links inside a tree (a component holding its root) would keep it alive.
class OffSceneBuild {
public:
    OffSceneBuild() = default;
    OffSceneBuild(const OffSceneBuild&) = delete;
    OffSceneBuild& operator=(const OffSceneBuild&) = delete;
    ~OffSceneBuild() {
        for (const engine::Ref<engine::GameObject>& root : roots) {
            engine::Lifecycle::ReleaseTemplate(*root.get());
        }
    }

    engine::Ref<engine::GameObject> Keep(engine::Ref<engine::GameObject> root) {
        if (root.get() != nullptr) {
            roots.push_back(root);
        }
        return root;
    }
    void Keep(const std::vector<engine::Ref<engine::GameObject>>& built) {
        for (const engine::Ref<engine::GameObject>& root : built) {
            Keep(root);
        }
    }

private:
    std::vector<engine::Ref<engine::GameObject>> roots;
};

} // namespace game::tools
