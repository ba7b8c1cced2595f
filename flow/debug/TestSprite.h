#pragma once

#include <cstdint>
#include <tuple>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector3.h"
#include "weapons/arms/DampedSpring.h"

namespace game {

// A development component for trying spring settings by hand: its object rests where it was
// when first active and springs back there after a push. Forces are in the springs' units (local
// units and degrees per step); a soft push is spread over a number of frames.
class TestSprite : public engine::Behaviour {
public:
    engine::Vector3 angleOffset;    // the test push's angular force
    engine::Vector3 positionOffset; // the test push's position force
    int32_t frame = 0;              // frames the soft test push is spread over

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&TestSprite::angleOffset>("angleOffset"),
                          engine::Field<&TestSprite::positionOffset>("positionOffset"),
                          engine::Field<&TestSprite::frame>("frame")};
    }

    void Awake() override;
    void Update() override;

    void AddForce(const engine::Vector3& positionForce, const engine::Vector3& angularForce);
    void TestAddForce() { AddForce(positionOffset, angleOffset); }
    void AddSoftForce(const engine::Vector3& positionForce, const engine::Vector3& angularForce,
                      int32_t frames);
    void TestAddSoftForce() { AddSoftForce(positionOffset, angleOffset, frame); }

private:
    engine::Vector3 RotationOffset;   // rest local Euler angles
    engine::Vector3 RotationPosition; // rest local position
    DampedSpring testSpriteAngle{DampedSpring::Drives::LocalRotation};
    DampedSpring testSpritePosition{DampedSpring::Drives::LocalPosition};
};

} // namespace game
