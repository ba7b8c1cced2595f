/*
 * Carries trap settings between a level record and the live obstacle, in both directions: Init
 * writes the record's numbers into the parts, and GetData reads them back into a record. Both go
 * through the shared InitTrap and ExportTrap, and a subclass adds what its own parts need, such as
 * reach or child poses. A missing damage source, trap or ray is skipped, which on export leaves
 * its record fields as they were. RemapReferences serves cloning, replacing an obstacle's links
 * with the ones the clone map gives.
 */
#include "actors/obstacles/ObstacleTraps.h"

#include "actors/traps/DamageSource.h"
#include "actors/traps/RayHandler.h"
#include "actors/traps/Trap.h"
#include "actors/traps/TrapAnimator.h"
#include "data/level/LevelObstacleData.h"
#include "platform/engine/core/Transform.h"

namespace game {

namespace {
// Writes each mapped link back into its own slot, so the list keeps its length and order.
// ApplyAnimators and ApplyTransforms pair entries with links by index and depend on both.
template <class T> void RemapAll(std::vector<engine::Ref<T>>& links, const engine::CloneMap& map) {
    for (auto& link : links) {
        link = map.Find(link);
    }
}
} // namespace

void ObstacleTrapBase::RemapReferences(const engine::CloneMap& map) {
    trap = map.Find(trap);
    RemapAll(animators, map);
}

// A null `damage` or an empty trap link skips just that part; the animators are still set. One
// delay serves the whole obstacle: with a record delay of 1.5, every mechanism's Delay becomes
// 1.5, and so does nextActivate on the animators when the lists match.
void ObstacleTrapBase::InitTrap(const LevelObstacleData& record, DamageSource* damage) {
    if (damage != nullptr) {
        damage->SetDamageValue(record.explodDamage);
        damage->tickCooldown = record.cooldownDamage;
    }
    if (trap) {
        trap->Sync = record.sync;
        for (TrapMechanismElement& entry : trap->Mechanisms) {
            entry.Delay = record.delay;
        }
    }
    ApplyAnimators(record.animators, record.delay);
}

void ObstacleTrapBase::ExportTrap(LevelObstacleData& record, const DamageSource* damage) const {
    if (damage != nullptr) {
        record.explodDamage = damage->damageValue();
        record.cooldownDamage = damage->tickCooldown;
    }
    if (trap) {
        record.sync = trap->Sync;
        // InitTrap gives all mechanisms the same delay, so the first stands for the rest. A trap
        // without mechanisms exports 0.
        record.delay = trap->Mechanisms.empty() ? 0.0f : trap->Mechanisms.front().Delay;
    }
    record.animators = GetAniamtorData();
}

void ObstacleTrapBase::ApplyAnimators(const std::vector<TrapAnimatorData>& entries, float delay) {
    // Entries belong to animators by position alone, so lists of different length can't be paired:
    // 2 entries against 3 animators change none of them, and the delay isn't applied to them
    // either.
    if (entries.size() != animators.size()) {
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TrapAnimator* animator = animators[i].get();
        if (animator == nullptr) {
            continue;
        }
        const TrapAnimatorData& entry = entries[i];
        // The delay belongs to the record as a whole, not to the entry, which is why
        // GetAniamtorData doesn't return it and ExportTrap takes it from the trap.
        animator->nextActivate = delay;
        animator->mode = static_cast<TrapAnimatorMode>(entry.mode);
        animator->loopMode = static_cast<TrapLoopMode>(entry.loopMode);
        animator->Cooldown = entry.cooldown;
        animator->duration = entry.duration;
        animator->start = entry.start;
        animator->end = entry.end;
        animator->eulerAngles = entry.targetAngle;
        animator->targetScale = entry.targetScale;
        // Comes last, when all the settings above are in place; called earlier, it would run on
        // the old values.
        animator->Init();
    }
}

std::vector<TrapAnimatorData> ObstacleTrapBase::GetAniamtorData() const {
    std::vector<TrapAnimatorData> entries;
    for (const engine::Ref<TrapAnimator>& animator : animators) {
        TrapAnimatorData entry;
        // An empty link still adds a default entry, to keep the indices aligned. With the second
        // of 3 animators empty, the third stays at index 2; a list of 2 would be turned away by
        // ApplyAnimators.
        if (animator) {
            entry.cooldown = animator->Cooldown;
            entry.duration = animator->duration;
            entry.start = animator->start;
            entry.end = animator->end;
            entry.targetAngle = animator->eulerAngles;
            entry.targetScale = animator->targetScale;
            entry.mode = static_cast<int32_t>(animator->mode);
            entry.loopMode = static_cast<int32_t>(animator->loopMode);
        }
        entries.push_back(entry);
    }
    return entries;
}

void ObstacleTrapBase::ApplyTransforms(const std::vector<engine::Ref<engine::Transform>>& children,
                                       const std::vector<TrapTransformData>& entries) {
    if (entries.size() != children.size()) {
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const engine::Ref<engine::Transform>& child = children[i]) {
            child->SetLocalPosition(entries[i].localPos);
            child->SetLocalEulerAngles(entries[i].localAngle);
            child->SetLocalScale(entries[i].localScale);
        }
    }
}

std::vector<TrapTransformData>
ObstacleTrapBase::GetTransformData(const std::vector<engine::Ref<engine::Transform>>& children) {
    std::vector<TrapTransformData> entries;
    for (const engine::Ref<engine::Transform>& child : children) {
        if (child) {
            // Poses are read in local space, matching the local setters in ApplyTransforms, so
            // they don't depend on where the trap stands in the level.
            entries.push_back({child->localPosition(), child->localEulerAngles(), child->localScale()});
        }
    }
    return entries;
}

// saw blade

void ObstacleTrapSawblade::Init(const LevelObstacleData& record) {
    InitTrap(record, damageSrouce.get());
    ApplyTransforms(transforms, record.transforms);
}

void ObstacleTrapSawblade::GetData(LevelObstacleData& record) const {
    ExportTrap(record, damageSrouce.get());
    record.transforms = GetTransformData(transforms);
}

void ObstacleTrapSawblade::RemapReferences(const engine::CloneMap& map) {
    // The base call maps the trap and the animators. Links declared in this class have to be
    // mapped here, or a clone would go on holding the source object's parts.
    ObstacleTrapBase::RemapReferences(map);
    damageSrouce = map.Find(damageSrouce);
    RemapAll(transforms, map);
}

// flame tower

void ObstacleFlametwr::Init(const LevelObstacleData& record) {
    InitTrap(record, damageSrouce.get());
    if (damageSrouce) {
        // InitTrap leaves reach alone because not every trap has one, so it is set here.
        damageSrouce->maxDistance = record.maxDistance;
    }
    ApplyTransforms(transforms, record.transforms);
}

void ObstacleFlametwr::GetData(LevelObstacleData& record) const {
    ExportTrap(record, damageSrouce.get());
    if (damageSrouce) {
        record.maxDistance = damageSrouce->maxDistance;
    }
    record.transforms = GetTransformData(transforms);
}

void ObstacleFlametwr::RemapReferences(const engine::CloneMap& map) {
    ObstacleTrapBase::RemapReferences(map);
    damageSrouce = map.Find(damageSrouce);
    RemapAll(transforms, map);
}

// laser

void ObstacleLaser::Init(const LevelObstacleData& record) {
    InitTrap(record, damage.get());
    if (damage) {
        damage->maxDistance = record.maxDistance;
    }
    if (ray) {
        ray->maxDistance = record.maxDistance;
    }
}

void ObstacleLaser::GetData(LevelObstacleData& record) const {
    ExportTrap(record, damage.get());
    // The ray alone is read back, since Init gave the damage source the same distance. Without a
    // ray, the record keeps the maxDistance it came with.
    if (ray) {
        record.maxDistance = ray->maxDistance;
    }
}

void ObstacleLaser::RemapReferences(const engine::CloneMap& map) {
    ObstacleTrapBase::RemapReferences(map);
    engine::RemapLinks(*this, map);
}

// spikes

void ObstacleSplike::Init(const LevelObstacleData& record) {
    // Spikes take neither reach nor child poses from the record; the shared numbers are all they
    // need.
    InitTrap(record, damage.get());
}

void ObstacleSplike::GetData(LevelObstacleData& record) const {
    ExportTrap(record, damage.get());
}

void ObstacleSplike::RemapReferences(const engine::CloneMap& map) {
    ObstacleTrapBase::RemapReferences(map);
    engine::RemapLinks(*this, map);
}

} // namespace game
