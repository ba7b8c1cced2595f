#pragma once

#include <tuple>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"

namespace engine {
class Transform;
}

namespace game {

class DamageSource;
class RayHandler;
class Trap;
class TrapAnimator;
struct LevelObstacleData;
struct TrapAnimatorData;
struct TrapTransformData;

// The level's trap obstacles: a trap assembled in the template, whose damage, timing, motion and
// child poses the level record sets. Animator settings and child poses apply only when the
// record's lists match the template's in length; otherwise the template's stay, silently.
class ObstacleTrapBase : public engine::Behaviour {
public:
    engine::Ref<Trap> trap;
    std::vector<engine::Ref<TrapAnimator>> animators;

    void RemapReferences(const engine::CloneMap& map) override;
    // animators (and a subclass's transforms) have readers of their own (LevelObjectComponents)
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&ObstacleTrapBase::trap>("trap"),
            engine::Field<&ObstacleTrapBase::animators, engine::FieldUse::RunTime>("animators")};
    }

    // The record's animator entries in the animators' own terms, and back.
    void ApplyAnimators(const std::vector<TrapAnimatorData>& entries, float delay);
    std::vector<TrapAnimatorData> GetAniamtorData() const;
    static void ApplyTransforms(const std::vector<engine::Ref<engine::Transform>>& children,
                                const std::vector<TrapTransformData>& entries);
    static std::vector<TrapTransformData>
    GetTransformData(const std::vector<engine::Ref<engine::Transform>>& children);

protected:
    // Damage value and tick, the trap's sync and every mechanism's delay, then the animators.
    void InitTrap(const LevelObstacleData& record, DamageSource* damage);
    // The same numbers back into `record`.
    void ExportTrap(LevelObstacleData& record, const DamageSource* damage) const;
};

// A spinning saw blade.
class ObstacleTrapSawblade : public ObstacleTrapBase {
public:
    engine::Ref<DamageSource> damageSrouce;
    std::vector<engine::Ref<engine::Transform>> transforms;

    void Init(const LevelObstacleData& record);
    void GetData(LevelObstacleData& record) const;
    void RemapReferences(const engine::CloneMap& map) override;
    static constexpr auto Fields() {
        return std::tuple_cat(
            ObstacleTrapBase::Fields(),
            std::tuple{
                engine::Field<&ObstacleTrapSawblade::damageSrouce>("damageSrouce"),
                engine::Field<&ObstacleTrapSawblade::transforms, engine::FieldUse::RunTime>("transforms")});
    }
};

// A flame tower: its damage reaches `maxDistance`.
class ObstacleFlametwr : public ObstacleTrapBase {
public:
    engine::Ref<DamageSource> damageSrouce;
    std::vector<engine::Ref<engine::Transform>> transforms;

    void Init(const LevelObstacleData& record);
    void GetData(LevelObstacleData& record) const;
    void RemapReferences(const engine::CloneMap& map) override;
    static constexpr auto Fields() {
        return std::tuple_cat(
            ObstacleTrapBase::Fields(),
            std::tuple{
                engine::Field<&ObstacleFlametwr::damageSrouce>("damageSrouce"),
                engine::Field<&ObstacleFlametwr::transforms, engine::FieldUse::RunTime>("transforms")});
    }
};

// A laser: the beam and its damage reach `maxDistance`.
class ObstacleLaser : public ObstacleTrapBase {
public:
    engine::Ref<RayHandler> ray;
    engine::Ref<DamageSource> damage;

    void Init(const LevelObstacleData& record);
    void GetData(LevelObstacleData& record) const;
    void RemapReferences(const engine::CloneMap& map) override;
    static constexpr auto Fields() {
        return std::tuple_cat(ObstacleTrapBase::Fields(),
                              std::tuple{engine::Field<&ObstacleLaser::ray>("ray"),
                                         engine::Field<&ObstacleLaser::damage>("damage")});
    }
};

// Spikes out of the floor.
class ObstacleSplike : public ObstacleTrapBase {
public:
    engine::Ref<DamageSource> damage;

    void Init(const LevelObstacleData& record);
    void GetData(LevelObstacleData& record) const;
    void RemapReferences(const engine::CloneMap& map) override;
    static constexpr auto Fields() {
        return std::tuple_cat(ObstacleTrapBase::Fields(),
                              std::tuple{engine::Field<&ObstacleSplike::damage>("damage")});
    }
};

} // namespace game
