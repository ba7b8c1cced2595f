#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "actors/triggers/TriggerFilter.h"
#include "data/ai/AIDropWeaponData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "weapons/FPSWeaponManager.h"

namespace game {

// A gun lying on the ground (pooled): armed by InitDropWeapon with the gun's record and model,
// it offers the gun to the player who walks in, and withdraws the offer when he leaves or the
// gun is released. Only the object that was let in can withdraw it by leaving (a limb or a
// bullet passing through does not). The pick-up faces the record's facing; a zero facing keeps
// the pick-up's own.
class TriggerDropWeapon : public FilteredTrigger {
public:
    bool enterActive = false;
    engine::Ref<FPSWeaponManager> enterPlayer; // while the player stands in it
    engine::Ref<engine::GameObject> weaponObj; // the pooled gun model

    // The record's drop id, -1 without a record.
    int32_t DropID() const { return dropData ? dropData->dropID : -1; }
    const std::optional<AIDropWeaponData>& data() const { return dropData; }

    void InitDropWeapon(const AIDropWeaponData& record);
    void ReleaseDropWeapon();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr auto Fields() { return FilterFields(); }

private:
    // The pooled model of the AI gun that `gun` maps to, under this pick-up; none without one.
    engine::Ref<engine::GameObject> GetWeaponPrefab(FPSShooterWeaponType gun);

    std::optional<AIDropWeaponData> dropData;
    engine::Ref<engine::GameObject> enterObject; // the object let in
};

// Turns `target` to look along `facing`; a zero facing leaves it as it is.
void FaceAlong(engine::Transform& target, const engine::Vector3& facing);

} // namespace game
