#include "services/abtest/ABTesting.h"

#include "platform/engine/math/Random.h"
#include "platform/engine/save/SaveStore.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Assert.h"
#include "platform/engine/system/Log.h"

#include <algorithm>

namespace game {

namespace {

engine::SaveStore* groupStore = nullptr;
const ABTestingGroup* _pickedGroup = nullptr;

engine::SaveStore& Store() {
    FPS_ASSERT(groupStore != nullptr, "the A/B group store is set before the group is used");
    return *groupStore;
}

} // namespace

const std::vector<ABTestingGroup>& ABTestingConf::Groups() {
    static const std::vector<ABTestingGroup> groups = {{102101, "Base", {ABTestingType::Base}, 50.0f}};
    return groups;
}

void ABTesting::SetStore(engine::SaveStore* store) {
    groupStore = store;
}

std::string ABTesting::PICKED_ID_KEY() {
    return "ZQ_PICKED_ID_" + engine::Application::version();
}

void ABTesting::Init() {
    const std::vector<ABTestingGroup>& groups = ABTestingConf::Groups();
    const int32_t id = GetPickedId();
    if (id >= 1) {
        auto found =
            std::find_if(groups.begin(), groups.end(), [id](const auto& group) { return group.id == id; });
        if (found != groups.end()) {
            _pickedGroup = &*found;
            return;
        }
    }
    _pickedGroup = &PickGroup(groups);
    SetPickedId(_pickedGroup->id);
}

int32_t ABTesting::GetPickedId() {
    // As every saved key is read: a value of another type is logged and reads as no group.
    return Store().LoadRecovering<int32_t>(PICKED_ID_KEY(), 0);
}

void ABTesting::SetPickedId(int32_t id) {
    try {
        Store().Save<int32_t>(PICKED_ID_KEY(), id);
    } catch (const engine::SaveStoreError& error) {
        // The group is drawn again at the next start; the game goes on.
        engine::Log::Game(engine::LogLevel::Warning,
                          std::string("the A/B group cannot be saved: ") + error.what());
    }
}

const ABTestingGroup& ABTesting::PickGroup(const std::vector<ABTestingGroup>& groups) {
    // Random::Range(float) includes its upper bound; drawing it falls through to the last group,
    // as any draw past the shares does.
    return PickGroupWithDraw(groups, engine::Random::Range(0.0f, ABTestingConf::Total));
}

const ABTestingGroup& ABTesting::PickGroupWithDraw(const std::vector<ABTestingGroup>& groups, float draw) {
    FPS_ASSERT(!groups.empty(), "the A/B group table holds at least one group");
    for (const ABTestingGroup& group : groups) {
        draw -= group.percent;
        if (draw <= 0) {
            return group;
        }
    }
    return groups.back();
}

bool ABTesting::Has(ABTestingType type) {
    return _pickedGroup != nullptr && std::find(_pickedGroup->conds.begin(), _pickedGroup->conds.end(),
                                                type) != _pickedGroup->conds.end();
}

const ABTestingGroup* ABTesting::PickedGroup() {
    return _pickedGroup;
}

} // namespace game
