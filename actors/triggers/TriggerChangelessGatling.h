#pragma once

#include <optional>
#include <tuple>

#include "actors/triggers/TriggerFilter.h"
#include "data/ai/AIDropWeaponData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "weapons/FPSWeaponManager.h"

namespace game {

// The fixed gatling seat of a level: the player walking in is offered the seat, walking out
// withdraws it (only the object that was let in counts). Every seat hides while a gatling is
// mounted ("MODE_SetChangelessGatlingActive"). The gun's record is made on first use: the
// fixed gatling with 9999 rounds, 0.6 m behind the seat, facing the seat's forward.
class TriggerChangelessGatling : public FilteredTrigger {
public:
    static constexpr int32_t GatlingRounds = 9999;

    bool enterActive = true;
    engine::Ref<FPSWeaponManager> enterPlayer;

    const std::optional<AIDropWeaponData>& data() const { return dropData; }
    // Listener of "MODE_SetChangelessGatlingActive": shows or hides the seat.
    void SetActive(bool able);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr auto Fields() { return FilterFields(); }

private:
    const AIDropWeaponData& Record();

    std::optional<AIDropWeaponData> dropData;
    engine::Ref<engine::GameObject> enterObject;
    bool listening = false;
};

} // namespace game
