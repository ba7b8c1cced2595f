#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actors/AICombatBody.h"
#include "actors/AIMeleeIKConfig.h"
#include "core/framework/utils/ExecutionOrder.h"
#include "data/ai/AIDropWeaponData.h"
#include "data/config/BotWeaponsDefine.h"
#include "data/enums/AIWeaponType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/combat/ShooterAIControllerBase.h"
#include "platform/kit/damage/TagList.h"

namespace game {

class AIC4Manager;
class AutoLockTarget;

// When a soldier strafes in combat.
enum class AIStrafeType : int32_t { None = 0, EnterCombat = 1, GetDamage = 2, FireEnd = 3 };

// The computer-controlled soldier of every mode: the kit's shooter controller set up from a
// spawn entry and a bot row, armed from the bot weapon table, reporting its damage and its one
// death per life, handed back to the pool after its release wait. Its behaviour graph
// ("Soldier") drives it through the operations of AIBehaviourBody. Pooled: the director calls
// InitAI after taking it, DelayReleaseAI at its death and ResetData before giving it back.
class AIShooter : public kit::ShooterAIControllerBase, public AICombatBody {
public:
    static constexpr int32_t executionOrder = ExecutionOrder::Bodies;
    // weapon
    AIWeaponType weaponType = AIWeaponType::None; // held now
    AIWeaponType lastWeaponType = AIWeaponType::None;
    engine::Ref<engine::Transform> weaponHandle;      // parent of a firearm model
    engine::Ref<engine::Transform> meleeWeaponHandle; // parent of a melee model
    engine::Ref<engine::GameObject> weaponObj;
    int32_t weaponClipSize = 0;
    std::vector<AIMeleeIKConfig> ikConfig;
    std::string pvpoptFsm = "Soldier"; // the behaviour graph it runs
    AIStrafeType strafeType = AIStrafeType::EnterCombat;
    bool isStrafeGetDamage = false;
    // The body template's settings: the kit layers', then the soldier's.
    static constexpr auto Fields() {
        using C = AIShooter;
        return std::tuple_cat(ShooterAIControllerBase::Fields(),
                              std::tuple{engine::Field<&C::weaponHandle>("weaponHandle"),
                                         engine::Field<&C::meleeWeaponHandle>("meleeWeaponHandle"),
                                         engine::Field<&C::ikConfig>("ikConfig"),
                                         engine::Field<&C::pvpoptFsm>("pvpoptFsm"),
                                         engine::Field<&C::strafeType>("strafeType")},
                              BodyFields());
    }
    // bomb planting
    bool isHoldtimeBomb = false;
    bool isInInstallPos = false;
    bool isDealingWithBomb = false;
    bool arrivedInstallArea = false;

    void Awake() override;
    void Update() override;
    // Lets go of everything that can lead back to it: its gun (and the manager's hold on it),
    // the components beside it, its home, the spawner's callbacks and its damage listeners.
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // life
    void InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                DeadDamageCallback deadCallback) override;
    void DelayReleaseAI(ReleaseCallback releaseCallback) override;
    void ResetData() override;
    // Name, distances, sight and the layers and tags it looks for and hits.
    void SetData(const AISingleBaseData& mould, std::string_view name);
    void SetAction(const AISingleTData& entry);
    // Defending (true), the head follows the target through locked-movement animations too;
    // otherwise a locked move holds it still.
    void ResetHeadtrack(bool defend);

    // orders for authored events (the code itself never gives them); ranges in seconds
    void SetAttackTime(float min, float max);          // how long a burst lasts
    void SetFirstAttackWaitTime(float min, float max); // the pause before the first burst
    // The pause between bursts; the pause now running is drawn again from it.
    void SetAttackWaitTime(float min, float max);
    // Strafes from now on, unless it already does.
    void SetStrafe();
    // The tags its shots never hit.
    void SetIgnoreTags(const kit::TagList& tags);

    // weapons
    void AddWeapon(AIWeaponType type);
    void DisposeWeapon();
    void ChangeWeapon(AIWeaponType type);
    static bool IsSniperWeaopon(AIWeaponType type);
    bool HasWeapon() const override { return ShooterAIControllerBase::HasWeapon(); }

    // damage and death: a hit makes the soldier strafe; its side hears of hits and deaths
    void OnDamageTaken(const kit::DamageInfo& damage) override;
    void OnKilled(const kit::DamageInfo& damage, bool headshot) override;

    // shot rhythm
    void InitAttackTime() override;
    void ResetAttackTime() override;
    void SwitchToWaitState() override;
    // Whether it strafes while fighting, by its strafe type.
    bool strafeCombatMovement() const;

    // dropped guns
    void FindWeapon() override;
    // The gun on the ground it is sent to (none: unchanged).
    void SetDropWeaponData(const std::optional<AIDropWeaponData>& data);
    bool IsDropWeaponID(int32_t id) const { return id == dropWeaponID; }

    // bomb planting (the bomb mode, the pick-up trigger and the bomb behaviours)
    void HoldTimeBomb();
    bool IsHoldTimeBomb() const { return isHoldtimeBomb; }
    // Planting or defusing has ended: it looks for an ambush with nothing in hand.
    void AIInstallBombEnd();
    // Called by the bomb mode for every dead soldier: a carrier drops the bomb where it lies.
    void AIDeadInBlastingMode();
    void FindTimeBomb() override;
    bool CanFindTimeBomb() override;
    void RunInstallBombArea() override;
    bool CanRunInstallBombArea() override;
    void AIInstallBomb() override;
    bool AICanInstallTimeBomb() override;
    bool AIInstallTimeBombEnd() override;
    void AIUnInstallBomb() override;
    bool AICanUnInstallTimeBomb() override;
    bool AIFindTimeBombEnd() override;
    bool IsAIDealingWithTimeBomb() override { return isDealingWithBomb; }
    bool RunInstallBombAreaEnd() override;
    // The body's thrower, when its template has one.
    void ThrowGrenade(const std::string& throwable) override;

    // AIBehaviourBody
    kit::CombatAIControllerBase& Combat() override { return *this; }
    bool IsShooterBody() const override { return true; }
    void InitFollowTarget() override;
    bool Reloading() const override { return IsReloading; }
    bool CanAttack() const override { return ShooterAIControllerBase::CanAttack(); }
    const kit::Noise* LastNoise() const override;
    const kit::Noise* NearestNoise(const std::vector<kit::NoiseType>* types) const override;

private:
    void ArmFirearm(AIWeaponType type, const BotWeaponsDefine& row);
    void ArmMelee(AIWeaponType type, const BotWeaponsDefine& row);
    void ClearBombFlags();
    std::function<void()> BombActionEnd();

    engine::Ref<AIC4Manager> aIC4Manager;
    engine::Ref<kit::NoiseListener> ears;
};

} // namespace game
