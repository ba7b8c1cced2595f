#pragma once

#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "actors/traps/EffectHandler.h"
#include "data/enums/KillWeaponType.h"
#include "platform/kit/damage/DamageInfo.h"

namespace engine {
class GameObject;
}

namespace game {

// What hurts in a trap: its trigger volume (Volume), what touches its body (Contact), what the
// colliding particle system on its object hits (Particle: one object per tick, whatever the
// duration), or what its forward ray meets (Ray). Once: a volume hurts each object once per stay, a contact
// once per 0.5 s; Continuos: one object per tick of `tickCooldown` seconds, the tick shared by all;
// ControlledByMechanism: a tick only when a PlayOnce command allows it. Hits go through the
// kit's apply-damage as a level hazard, with the authored value and `killType`.
class DamageSource : public EffectHandler {
public:
    DamageSourceMode mode = DamageSourceMode::Volume;
    DamageSourceDuration duration = DamageSourceDuration::Once;
    KillWeaponType killType = KillWeaponType::None;
    kit::DamageInfo damage;    // the authored record; its value is set by the level
    float maxDistance = 0.0f;  // metres (Ray)
    int32_t layerMask = -1;    // what the ray meets
    float tickCooldown = 1.0f; // seconds
    float nextTick = 0.0f;

    int32_t damageValue() const { return damage.value; }
    void SetDamageValue(int32_t value) { damage.value = value; }

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionStay(engine::Collision& collision) override;
    void OnParticleCollision(engine::GameObject& other) override;

    bool IsCommandValid(EffectHandlerCommand command, std::string& error) const override;
    void PlayOnce() override { nextTick = 0.0f; }

    static constexpr auto Fields() {
        return std::tuple_cat(
            EffectHandler::Fields(),
            std::tuple{engine::Field<&DamageSource::mode>("mode"),
                       engine::Field<&DamageSource::duration>("duration"),
                       engine::Field<&DamageSource::killType>("killType"),
                       engine::Property<&DamageSource::damageValue, &DamageSource::SetDamageValue>("damage"),
                       engine::Field<&DamageSource::maxDistance>("maxDistance"),
                       engine::Field<&DamageSource::layerMask>("layerMask"),
                       engine::Field<&DamageSource::tickCooldown>("tickCooldown")});
    }

private:
    void TryApplyDamage(const engine::Ref<engine::GameObject>& target, const engine::Vector3& hitPosition,
                        const engine::Vector3& direction);
    // Hit where the object stands, the direction from it to the source (Volume and Particle).
    void TryApplyDamageTowards(const engine::Ref<engine::GameObject>& target);
    // A shared tick is due: hurt, then wait `tickCooldown`.
    bool TickDue() const { return nextTick <= 0.0f; }
    void CastRay();
    void ForgetOldContacts();

    // object -> game time it was hurt (Contact/Once) or entered (Volume/Once)
    std::unordered_map<engine::Ref<engine::GameObject>, float> collisionLog;
    std::vector<engine::Ref<engine::GameObject>> remove; // scratch for the log clean-up
};

} // namespace game
