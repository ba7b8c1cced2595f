#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "actors/triggers/TriggerFilter.h"
#include "data/level/TriggerActionType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace engine {
class Transform;
}
namespace kit {
class AIMotorBase;
}

namespace game {

// A level volume that makes computer-controlled bodies jump to, or roll towards, its
// `actionTarget`. Bodies inside are checked every `checkDuration` seconds; a body acts only when
// its own side opened the matching flag, which the trigger then consumes. Made by the level runtime
// at battle start under "AIActionConfig".
class TriggerAIAction : public FilteredTrigger {
public:
    static constexpr const char* AIActionConfig = "AIActionConfig";
    static constexpr const char* AIActionPrefabPath = "DynamicTrigger/TriggerAction";

    TriggerActionType type = TriggerActionType::Jump;
    float checkDuration = 0.1f; // seconds between two checks
    bool exitResetTrigger = true;
    float jumpSpeed = 0.5f;
    float jumpHeight = 0.5f;
    engine::Ref<engine::Transform> actionTarget;

    int32_t enterCount() const { return static_cast<int32_t>(enterAIs.size()); }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            std::tuple{engine::Field<&TriggerAIAction::type>("type")}, FilterFields(),
            std::tuple{engine::Field<&TriggerAIAction::checkDuration>("checkDuration"),
                       engine::Field<&TriggerAIAction::exitResetTrigger>("exitResetTrigger"),
                       engine::Field<&TriggerAIAction::jumpSpeed>("jumpSpeed"),
                       engine::Field<&TriggerAIAction::jumpHeight>("jumpHeight"),
                       engine::Field<&TriggerAIAction::actionTarget>("actionTarget")});
    }

private:
    void CheckBodies();

    struct Inside {
        engine::Ref<engine::GameObject> object;
        engine::Ref<kit::AIMotorBase> motor;
    };
    // The bodies inside, in the order they came in. It keeps its room as bodies come and go, and
    // has room for a crowd from the start, so the battle's frames allocate nothing here.
    static constexpr std::size_t CrowdRoom = 8;
    std::vector<Inside> enterAIs;
    std::vector<Inside>::iterator FindInside(const engine::Ref<engine::GameObject>& object);
    float checkDt = 0.0f;
};

} // namespace game
