#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "actors/triggers/MineClearPanel.h"
#include "actors/triggers/TriggerFilter.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// A mine to clear: dormant until the level's wiring sets it up (InitData with the clear time,
// then ResetTrigger, which takes the clearing panel from its pool). An accepted object walking
// in starts the panel's timed clear; an accepted object walking out before the end cancels it,
// and the next entry starts from zero. When the panel completes, the mine model hides and
// `onClearMine` is told. ReleaseTrigger makes it dormant again and gives the panel back; a
// destroyed trigger only lets go of it.
class TriggerMineClear : public FilteredTrigger {
public:
    std::string mineClearUIObj = MineClearPanel::TemplatePath; // template of the clearing panel
    engine::Ref<engine::GameObject> c4Obj;                     // the mine model
    engine::Ref<engine::Transform> checkPoint;                 // authored, not read
    std::function<void(const engine::Ref<TriggerMineClear>&)> onClearMine;
    bool enterActive = false;
    bool clearComplete = false;
    float clearTime = 0.0f; // seconds
    // A mine a level places by itself: set up with `startClearTime` when the level starts.
    bool armedAtStart = false;
    float startClearTime = 3.0f;

    const engine::Ref<MineClearPanel>& mineClearUI() const { return panel; }

    void InitData(float time);
    void ResetTrigger();
    void ReleaseTrigger();
    // The panel's completion.
    void OnClearEnd();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{engine::Field<&TriggerMineClear::mineClearUIObj>("mineClearUIObj"),
                                         engine::Field<&TriggerMineClear::c4Obj>("c4Obj")},
                              FilterFields(),
                              std::tuple{engine::Field<&TriggerMineClear::checkPoint>("checkPoint"),
                                         engine::Field<&TriggerMineClear::armedAtStart>("armedAtStart"),
                                         engine::Field<&TriggerMineClear::startClearTime>("startClearTime")});
    }

private:
    bool TakePanel();
    void GiveBackPanel();
    engine::Ref<MineClearPanel> UnlinkPanel();

    engine::Ref<MineClearPanel> panel;
};

} // namespace game
