#pragma once

#include "platform/kit/controller/AIBodyInterface.h"
#include "platform/kit/controller/ReceivedDamageInfo.h"
#include "platform/kit/motor/AIMotorBase.h"
#include "platform/kit/perception/TargetSearch.h"

namespace kit {

class FSMBehaviourController;
class HeadTrack;
class RagdollSwitch;

// The kit's AI controller: a body that moves (AIMotorBase), looks for targets, runs a behaviour
// graph and answers its behaviours through AIBodyInterface. Its separate components (same
// object): the navigation agent, the behaviour runner, the head tracker, the ragdoll switch.
// Pooled: BeginLife starts a life (fresh timers, graph at its entry, agent on at the spawn
// point), ResetData clears it before it goes back to the pool.
class AIControllerBase : public AIMotorBase, public AIBodyInterface {
public:
    // perception
    TargetSearch sight;
    bool getDamgeAndSetTarget = true; // a hit makes the attacker the target
    // jump checks
    int32_t jumpObstacleLayers = 1;
    // home
    bool selfStartingPoint = true;
    engine::Vector3 startPosition;

    static constexpr auto Fields() {
        using C = AIControllerBase;
        return std::tuple_cat(AIMotorBase::Fields(),
                              std::tuple{engine::Field<&C::sight>("sight"),
                                         engine::Field<&C::getDamgeAndSetTarget>("getDamgeAndSetTarget"),
                                         engine::Field<&C::jumpObstacleLayers>("jumpObstacleLayers")});
    }

    void Awake() override;
    void Update() override;
    // Lets go of its links, which would otherwise keep a destroyed body alive through each other.
    void OnDestroy() override;
    void ResetData() override;
    // The motor's rule; then, for a value of at least 1, re-targeting, the received-damage
    // record and an immediate re-plan.
    void TakeDamage(const DamageInfo& damage) override;
    // A new life: the timer store emptied, the graph back at its entry, the agent on and placed.
    void BeginLife();

    // components
    const engine::Ref<FSMBehaviourController>& fsmBehaviour() const { return fsm; }
    const engine::Ref<NavigationAgent>& navigationAgent() const { return navigation; }
    const engine::Ref<RagdollSwitch>& ragdollSwitch() const { return ragdollControl; }
    const engine::Ref<HeadTrack>& headTrack() const { return headTracker; }
    const ReceivedDamageInfo& receivedDamage() const { return received; }

    // target
    const engine::Ref<HealthControllerBase>& currentTarget() const { return sight.currentTarget; }
    void SetCurrentTarget(const engine::Ref<HealthControllerBase>& target);

    // jumps guarded by the level's obstacles: lands short of one by the stopping distance
    void CheckJumpTo(const engine::Vector3& point);
    void CheckStrafeJumpTo(const engine::Vector3& point, const engine::Vector3& direction);
    const engine::Vector3& destination() const { return moveGoal; }

    // AIBodyInterface
    engine::Vector3 BodyPosition() const override;
    engine::Vector3 BodyForward() const override;
    bool IsDead() const override { return isDead(); }
    float GameTime() const override;
    void Stop() override;
    void SetSpeed(AISpeed value) override { AIMotorBase::SetSpeed(value); }
    void MoveTo(const engine::Vector3& point) override;
    void StrafeMoveTo(const engine::Vector3& point, const engine::Vector3& look, AISpeed speed) override;
    void StrafeMoveTo(const engine::Vector3& point, AISpeed speed) override;
    void TurnTo(const engine::Vector3& direction) override { AIMotorBase::TurnTo(direction); }
    void ForcePathUpdate(float seconds) override;
    float StoppingDistance() const override;
    float RemainingDistance() const override;
    bool IsArrived() const override;
    engine::Vector3 DesiredVelocity() const override;
    bool IsCrouching() const override { return isCrouching(); }
    void SetCrouching(bool value) override { AIMotorBase::SetCrouching(value); }
    bool HasTarget() const override;
    engine::Vector3 TargetPosition() const override;
    float TargetDistance() const override;
    bool CanSeeTarget() const override;
    bool NearestCandidate(engine::Vector3& position) const override;
    void RemoveCurrentTarget() override;
    void SetAnimatorTrigger(int32_t id) override { animatorParams.SetTrigger(id); }
    void SetAnimatorBool(int32_t id, bool value) override { animatorParams.SetBool(id, value); }
    void SetAnimatorFloat(int32_t id, float value) override { animatorParams.SetFloat(id, value); }
    void SetAnimatorInteger(int32_t id, int32_t value) override { animatorParams.SetInteger(id, value); }

protected:
    // The landing point of a jump to `point`: short of the first obstacle by the stopping distance.
    engine::Vector3 JumpLanding(const engine::Vector3& point) const;
    void Retarget(const DamageInfo& damage);

    engine::Ref<FSMBehaviourController> fsm;
    engine::Ref<RagdollSwitch> ragdollControl;
    engine::Ref<HeadTrack> headTracker;
    ReceivedDamageInfo received;
    engine::Vector3 moveGoal;
    bool aimWhileStrafing = false;
};

} // namespace kit
