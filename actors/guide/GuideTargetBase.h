#pragma once

#include <cstdint>
#include <functional>
#include <tuple>

#include "actors/CharacterHealthBar.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/kit/damage/DamageInfo.h"

namespace kit {
class HealthControllerBase;
}

namespace game {

class AutoLockTarget;

// A practice target of the shooting guide (pooled): reset for a round it waits hidden with full
// health; activated it stands, turns to the player's camera every few frames and takes aim
// assistance; each hit is reported, and its death once, with its round. Disposed, it goes back
// to its pool. The two kinds (animated, physics) add how they stand up and fall.
class GuideTargetBase : public engine::Behaviour {
public:
    engine::Ref<kit::HealthControllerBase> healthCtrl;
    engine::Ref<CharacterHealthBar> healthUI; // over the board; shown and hidden with the health
    float updateFrame = 5.0f;                 // frames between two facing updates
    int32_t round = 0;
    std::function<void(const kit::DamageInfo&, const engine::Ref<engine::GameObject>&, int32_t)> onDeadEvt;
    std::function<void(const kit::DamageInfo&)> onDamageEvt;

    bool isDead() const { return dead; }
    bool isUpdating() const { return updateAble; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    virtual void ResetTarget(int32_t targetRound);
    virtual void ActiveTarget();
    virtual void DisposeTarget();
    // Faces the camera on the ground plane.
    virtual void LookAt();
    // Every hit received.
    virtual void OnTargetDead(const kit::DamageInfo& damage);
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&GuideTargetBase::healthCtrl>("healthCtrl"),
                          engine::Field<&GuideTargetBase::healthUI>("healthUI"),
                          engine::Field<&GuideTargetBase::updateFrame>("updateFrame")};
    }

protected:
    // The health component's object, shown while the target stands.
    void ShowHealth(bool show);
    // The aim assistance on this object, if any: reset and switched.
    void SetAimAssist(bool active, bool reset);
    void ReportDeath(const kit::DamageInfo& damage);

    engine::Ref<AutoLockTarget> autoLockTarget;
    engine::Ref<engine::Transform> cameraTrans;
    float updateDt = 0.0f;
    bool updateAble = false;
    bool dead = false;
};

} // namespace game
