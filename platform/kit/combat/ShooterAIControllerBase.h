#pragma once

#include <cstdint>

#include "platform/kit/combat/CombatAIControllerBase.h"

namespace kit {

class ShooterManager;

// The kit's shooter AI controller and its shot loop. After InitAttackTime the first burst may
// start once `waitingToShot` has passed; a burst starts while the body aims at a target in
// sight, the pause is over and it strafes or stands; it lasts a drawn burst length, its shots
// follow the weapon's fire interval, and while it fires `waitingToShot` is pushed to now + a
// drawn pause; at its end SwitchToWaitState runs. An empty clip reloads for the weapon's reload
// time. The wait-state and dropped-weapon hooks do little here; the soldier gives them meaning.
class ShooterAIControllerBase : public CombatAIControllerBase {
public:
    // rhythm, seconds
    float minTimeShooting = 0.5f;
    float maxTimeShooting = 1.5f;
    float minShotWaiting = 1.0f;
    float maxShotWaiting = 2.0f;
    float minShotWaitingFirst = 0.5f;
    float maxShotWaitingFirst = 1.0f;
    bool doReloadWhileWaiting = false;
    static constexpr auto Fields() {
        using C = ShooterAIControllerBase;
        return std::tuple_cat(CombatAIControllerBase::Fields(),
                              std::tuple{engine::Field<&C::minTimeShooting>("minTimeShooting"),
                                         engine::Field<&C::maxTimeShooting>("maxTimeShooting"),
                                         engine::Field<&C::minShotWaiting>("minShotWaiting"),
                                         engine::Field<&C::maxShotWaiting>("maxShotWaiting"),
                                         engine::Field<&C::minShotWaitingFirst>("minShotWaitingFirst"),
                                         engine::Field<&C::maxShotWaitingFirst>("maxShotWaitingFirst"),
                                         engine::Field<&C::doReloadWhileWaiting>("doReloadWhileWaiting")});
    }
    // loop state
    float waitingToShot = 0.0f; // game time the next burst may start
    float timeShotting = 0.0f;  // game time the current burst ends
    bool isSwitchToWaitState = false;
    bool IsReloading = false;
    bool waitingReload = false;
    int32_t shotCount = 0; // shots of this life
    // the dropped gun the body was sent to
    engine::Vector3 dropWeaponPosition;
    int32_t dropWeaponID = -1;

    void Awake() override;
    void Update() override;
    void ResetData() override;
    void InitAttackTime() override;
    void ResetAttackTime() override;

    const engine::Ref<ShooterManager>& shooterManager() const { return shooters; }
    bool HasWeapon() const;
    bool isShooting() const;

    // hooks of the soldier
    virtual void SwitchToWaitState() { isSwitchToWaitState = true; }
    virtual void FindWeapon() {}

protected:
    // One frame of the shot loop at game time `now`.
    void UpdateShotLoop(float now);

private:
    bool CanStartBurst(float now) const;
    void UpdateReload(float now);
    engine::Ref<ShooterManager> shooters;
    float reloadEnd = 0.0f;
    bool shooting = false;
};

} // namespace kit
