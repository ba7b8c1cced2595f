#include "flow/debug/TestSprite.h"

#include "platform/engine/core/Transform.h"

namespace game {

// The springs drive the local pose, so both rest states are local: a child object rests where
// it stands under its parent.
void TestSprite::Awake() {
    RotationOffset = transform()->localEulerAngles();
    RotationPosition = transform()->localPosition();
    testSpriteAngle.restState = testSpriteAngle.state = RotationOffset;
    testSpritePosition.restState = testSpritePosition.state = RotationPosition;
}

void TestSprite::Update() {
    testSpriteAngle.Step(*transform());
    testSpritePosition.Step(*transform());
}

void TestSprite::AddForce(const engine::Vector3& positionForce, const engine::Vector3& angularForce) {
    testSpritePosition.AddForce(positionForce);
    testSpriteAngle.AddForce(angularForce);
}

void TestSprite::AddSoftForce(const engine::Vector3& positionForce, const engine::Vector3& angularForce,
                              int32_t frames) {
    testSpritePosition.AddSoftForce(positionForce, frames);
    testSpriteAngle.AddSoftForce(angularForce, frames);
}

} // namespace game
