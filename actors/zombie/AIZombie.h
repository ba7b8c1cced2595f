#pragma once

#include <string>
#include <tuple>

#include "actors/melee/AIMeleeBody.h"
#include "core/framework/utils/ExecutionOrder.h"
#include "data/enums/AIModelType.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/FieldList.h"

namespace game {

// The computer-controlled zombie of the zombie mode and zombie levels: a melee body that kills
// with one blow, has health by kind (Zombie1 400, Zombie2 500, Zombie3 350, others 100, times
// the level's health multiplier), may switch its kind's skill on once per life (Zombie2 a
// shield of armour equal to its health, Zombie3 a sprint), and plays its rise and death sounds.
// Pooled like every body: InitAI, DelayReleaseAI, ResetData.
class AIZombie : public AIMeleeBody {
public:
    static constexpr int32_t executionOrder = ExecutionOrder::Bodies;
    // authored
    engine::Ref<engine::AudioClip> reviveClip; // played at every set-up
    engine::Ref<engine::AudioClip> deadClip;   // played at death
    std::string reviveObj;                     // template of the rise effect
    std::string huDunObj;                      // template of the shield effect
    std::string jiPaoObj;                      // template of the sprint effect
    std::string zombieFsm = "Zombie1";         // the behaviour graph it runs

    static constexpr auto Fields() {
        using Z = AIZombie;
        return std::tuple_cat(
            CombatAIControllerBase::Fields(),
            std::tuple{engine::Field<&Z::reviveClip>("reviveClip"), engine::Field<&Z::deadClip>("deadClip"),
                       engine::Field<&Z::reviveObj>("reviveObj"), engine::Field<&Z::huDunObj>("huDunObj"),
                       engine::Field<&Z::jiPaoObj>("jiPaoObj"), engine::Field<&Z::zombieFsm>("zombieFsm")},
            BodyFields());
    }

    AIModelType type = AIModelType::None; // the template's model
    bool isSkilling = false;              // the skill is on
    float skillTime = 0.0f;               // seconds the skill has been on

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

    // life
    void InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                DeadDamageCallback deadCallback) override;
    void DelayReleaseAI(ReleaseCallback releaseCallback) override;
    void ResetData() override;

    // skill
    // Switches the kind's skill: Zombie2's shield (armour = maximum health, or none when off),
    // Zombie3's sprint flag; its effect follows the body while on.
    void SetSkillEnable(bool able) override;
    bool ZombieSkillUsed() const override { return zombieSkillAble; }
    // Marks the skill used in this life and switches it on.
    void ZombieSkill() override;
    // The running skill effect, or null.
    const engine::Ref<engine::GameObject>& skillEffect() const { return delayReleaseEffect; }

    // damage and death: the skill's effect ends and the death sound plays
    void OnKilled(const kit::DamageInfo& damage, bool headshot) override;

private:
    // A pooled effect from `path`, following the body, sent back after its own delay.
    engine::Ref<engine::GameObject> SpawnEffect(const std::string& path);
    void ReleaseSkillEffect();

    engine::Ref<engine::GameObject> delayReleaseEffect;
};

} // namespace game
