/*
 * Checks that a shadow stays at ground level while its parent body jumps, and that it is left
 * alone when the parent has no motor.
 */
#include "actors/AIShadowHandle.h"

#include <gtest/gtest.h>

#include "platform/kit/controller/AIControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

class AIShadowHandleTest : public kit_test::KitFixture {};

TEST_F(AIShadowHandleTest, TheShadowStaysJustAboveTheGroundUnderAJumpingBody) {
    Floor();
    BuildNavMesh();
    auto body = Body<kit::AIControllerBase>("body", {0, 0, 0});
    body->BeginLife();
    auto shadow = GameObject::Create("shadow");
    shadow->transform()->SetParent(body->transform(), false);
    // A deliberately wrong offset: finding zero afterwards shows that adding the component placed
    // the shadow.
    shadow->transform()->SetLocalPosition({0, 0.5f, 0});
    auto handle = shadow->AddComponent<AIShadowHandle>();
    EXPECT_TRUE(handle->isUpdating());
    EXPECT_EQ(shadow->transform()->localPosition(), Vector3::zero()); // placed at the body's feet
    body->SetJumpParam(1.0f, 1.0f);
    body->JumpTo({0, 0, 4});
    driver.RunFrames(30); // the top of the arc
    // Allows heights from -0.04 to 0.08. A shadow that merely followed its parent would be above
    // 0.9 here, like the body.
    EXPECT_NEAR(shadow->transform()->position().y, 0.02f, 0.06f);
    EXPECT_GT(body->transform()->position().y, 0.9f);
}

TEST_F(AIShadowHandleTest, AShadowWhoseParentHasNoMotorStaysWhereItWasPlaced) {
    auto parent = GameObject::Create("crate");
    auto shadow = GameObject::Create("shadow");
    shadow->transform()->SetParent(parent->transform(), false);
    auto handle = shadow->AddComponent<AIShadowHandle>();
    EXPECT_FALSE(handle->isUpdating());
    // Set after the component was added, so any later update would show up as a change from height
    // 2.
    shadow->transform()->SetLocalPosition({0, 2, 0});
    driver.RunFrames(3);
    EXPECT_EQ(shadow->transform()->localPosition(), Vector3(0, 2, 0));
}

} // namespace
