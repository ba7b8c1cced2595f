#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/kit/damage/DamageInfo.h"
#include "platform/kit/damage/TagList.h"

namespace kit {

// A flying shot: moves by its velocity each frame and line-casts the stretch it flew on its hit
// layers; the first thing struck that is not ignored takes the record with a value drawn from
// the damage range, reduced linearly past the drop-off distance to half at the range's end, and
// a push along the flight. With destroyOnHit it ends there (Release), otherwise flies on.
class ProjectileBase : public engine::Behaviour {
public:
    DamageInfo damage;
    int32_t minDamage = 10;
    int32_t maxDamage = 10;
    float dropOffDistance = 30.0f; // metres of full damage
    float maxDistance = 100.0f;    // metres flown before it ends
    float force = 5.0f;            // impulse on a struck rigid body
    bool destroyOnHit = true;
    int32_t hitLayers = -1;
    TagList ignoreTags;
    engine::Vector3 velocity;

    // template settings (ComponentRegistry)
    static constexpr auto Fields() {
        using P = ProjectileBase;
        return std::tuple{engine::Field<&P::minDamage>("minDamage"),
                          engine::Field<&P::maxDamage>("maxDamage"),
                          engine::Field<&P::dropOffDistance>("dropOffDistance"),
                          engine::Field<&P::maxDistance>("maxDistance"),
                          engine::Field<&P::force>("force"),
                          engine::Field<&P::destroyOnHit>("destroyOnHit")};
    }

    void Launch(const engine::Vector3& from, const engine::Vector3& flightVelocity);
    void Update() override;
    float travelled() const { return distanceFlown; }

protected:
    // Ends the shot; the base destroys its object (pooled shots give it back instead).
    virtual void Release();
    int32_t DamageAt(float distance) const;

private:
    float distanceFlown = 0.0f;
};

} // namespace kit
