#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "actors/AIMeleeIKConfig.h"
#include "actors/melee/AIMeleeBody.h"
#include "core/framework/utils/ExecutionOrder.h"
#include "data/enums/AIModelType.h"
#include "data/enums/AIWeaponType.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The computer-controlled close-combat fighter: knife, baton, axe and sword fighters, shield
// bearers, and the suicide bomber (weapon Bom), whose first strike starts a 1.2-s countdown to
// its blast and its own death. Set up from a spawn entry and a bot row, armed from the bot
// weapon table, reporting its damage and its one death per life, handed back to the pool after
// its release wait. Pooled: the director calls InitAI after taking it, DelayReleaseAI at its
// death and ResetData before giving it back.
class AIMelee : public AIMeleeBody {
public:
    static constexpr int32_t executionOrder = ExecutionOrder::Bodies;
    static constexpr float BomWait = 1.2f;           // seconds from the strike to the blast
    static constexpr float UnposedDamageRate = 0.1f; // of the player's maximum health
    static constexpr float UnposedReach = 2.5f;      // metres
    static constexpr float BlastDamageRate = 0.2f;   // of the player's maximum health
    static constexpr float BlastHeight = 1.0f;       // metres above the bomber

    // authored
    engine::Ref<engine::Transform> weaponContainer; // parent of the weapon model
    std::vector<AIMeleeIKConfig> ikConfig;          // pose of the container per weapon
    std::string fighterFsm = "Melee";               // the behaviour graph of a fighter
    std::string bomberFsm = "Bomber";               // the behaviour graph of a bomber

    static constexpr auto Fields() {
        using M = AIMelee;
        return std::tuple_cat(CombatAIControllerBase::Fields(),
                              std::tuple{engine::Field<&M::weaponContainer>("weaponContainer"),
                                         engine::Field<&M::ikConfig>("ikConfig"),
                                         engine::Field<&M::fighterFsm>("fighterFsm"),
                                         engine::Field<&M::bomberFsm>("bomberFsm")},
                              BodyFields());
    }

    AIWeaponType weaponType = AIWeaponType::None; // in the hand
    AIModelType type = AIModelType::None;         // the template's model
    engine::Ref<engine::GameObject> weaponObj;    // the pooled weapon model
    bool isBomAttacking = false;                  // the bomber's countdown has started

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;
    void Update() override;

    // life
    void InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                DeadDamageCallback deadCallback) override;
    void DelayReleaseAI(ReleaseCallback releaseCallback) override;
    void ResetData() override;
    void ResetAIData(const AISingleTData& entry, std::string_view name);

    // weapon
    void ResetWeapon(const AISingleBaseData& mould);
    void DisposeWeapon();
    // The first pose entry of the weapon, or null.
    const AIMeleeIKConfig* GetWeaponConfig(AIWeaponType weapon) const;

    // combat: the kit's strike; a bomber's first strike starts its countdown
    bool Attack(bool strong, int32_t attackId, bool forced) override;
    void StopBom();

    // damage and death: its side hears of hits and deaths; the player's head-shot event comes
    // with an enemy's death, not with every hit
    void OnDamageTaken(const kit::DamageInfo& damage) override;
    void OnKilled(const kit::DamageInfo& damage, bool headshot) override;
    bool HitRaisesHeadShotEvent() const override { return false; }

private:
    engine::Routine DelayBom();
    void ArmMelee(int32_t damage, float reach);

    engine::Coroutine delayBom;
};

} // namespace game
