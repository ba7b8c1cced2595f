#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SaveStore;
}

namespace game {

// The conditions an A/B group may carry.
enum class ABTestingType : int32_t { Base = 0, CtrlGroup = 1 };

struct ABTestingGroup {
    int32_t id = 0; // saved and reported
    std::string name;
    std::vector<ABTestingType> conds;
    float percent = 0; // share of ABTestingConf::Total
};

// The built-in group table.
class ABTestingConf {
public:
    static constexpr float Total = 100.0f;
    // Never empty.
    static const std::vector<ABTestingGroup>& Groups();
};

// The installation's A/B group: picked once per application version by weighted chance,
// saved under a key that carries the version text, restored at every start.
class ABTesting {
public:
    // The save-game store the group is kept in (the saved game's store; set by the boot
    // before `Init`). Not owned.
    static void SetStore(engine::SaveStore* store);

    // "ZQ_PICKED_ID_" followed by the version text.
    static std::string PICKED_ID_KEY();

    // Restores the saved group, or picks and saves one when there is none or the saved
    // identifier is no longer in the table.
    static void Init();
    // The saved identifier (0 when none), read from the store on every call.
    static int32_t GetPickedId();
    static void SetPickedId(int32_t id);
    // A draw in [0, Total) from the engine's random source, then `PickGroupWithDraw`.
    static const ABTestingGroup& PickGroup(const std::vector<ABTestingGroup>& groups);
    // Subtracts each group's share from the draw in table order; the first group that brings
    // it to 0 or below is picked (bound inclusive), else the last. `groups` is never empty.
    static const ABTestingGroup& PickGroupWithDraw(const std::vector<ABTestingGroup>& groups, float draw);
    // The current group carries the condition (false before Init).
    static bool Has(ABTestingType type);
    // The current group (null before Init).
    static const ABTestingGroup* PickedGroup();
};

} // namespace game
