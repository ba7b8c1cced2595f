/*
 * Hangs a weapon under a turned right hand and checks how it changes hands. The fixture gives it
 * an authored offset and both hand transforms, then the tests call SwitchToLeft and SwitchToRight
 * and compare parent and pose. The two directions differ: going left replaces the local pose,
 * while going right changes the parent and leaves the weapon where it is in the world.
 */
#include "weapons/arms/FPSWeaponSwitchHand.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/math/Quaternion.h"

namespace game {
namespace {

using engine::Vector3;

class FPSWeaponSwitchHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        leftHand = engine::GameObject::Create("LeftHand")->transform();
        leftHand->SetPosition({-0.3f, 0.0f, 0.5f});
        rightHand = engine::GameObject::Create("RightHand")->transform();
        rightHand->SetPosition({0.3f, 0.0f, 0.5f});
        // The turn makes the right hand's frame differ from the left's in more than position, so a
        // local pose carried across would give a different world pose.
        rightHand->SetRotation(engine::Quaternion::Euler({0.0f, 30.0f, 0.0f}));
        auto weapon = engine::GameObject::Create("Weapon");
        weapon->transform()->SetParent(rightHand, false);
        weapon->transform()->SetLocalPosition({0.0f, 0.1f, 0.2f});
        offset = weapon->AddComponent<FPSWeaponEquipOffset>();
        offset->localPos = {0.05f, -0.02f, 0.1f};
        offset->localRotate = {0.0f, 0.0f, 90.0f};
        hand = weapon->AddComponent<FPSWeaponSwitchHand>();
        hand->offset = offset;
        hand->InitHandTrans(leftHand, rightHand);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    engine::Ref<engine::Transform> leftHand, rightHand;
    engine::Ref<FPSWeaponEquipOffset> offset;
    engine::Ref<FPSWeaponSwitchHand> hand;
};

TEST_F(FPSWeaponSwitchHandTest, TheLeftHandTakesTheAuthoredPoseAndTheRightKeepsTheWorldPose) {
    ASSERT_EQ(hand->weaponTrans, hand->transform()) << "its own transform from creation";
    hand->SwitchToLeft();
    EXPECT_EQ(hand->transform()->parent(), leftHand);
    EXPECT_LT((hand->transform()->localPosition() - offset->localPos).magnitude(), 1e-5f);
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, 90.0f, 1e-3f);

    // Read while the weapon hangs on the left hand, so the check below spans the change of parent.
    const Vector3 world = hand->transform()->position();
    hand->SwitchToRight();
    EXPECT_EQ(hand->transform()->parent(), rightHand);
    EXPECT_LT((hand->transform()->position() - world).magnitude(), 1e-5f);
}

TEST_F(FPSWeaponSwitchHandTest, WithoutHandBonesTheWeaponStaysPut) {
    // This second call replaces the hands given in SetUp with empty references, after which
    // neither switch may touch the parent or the local pose.
    hand->InitHandTrans({}, {});
    hand->SwitchToLeft();
    hand->SwitchToRight();
    EXPECT_EQ(hand->transform()->parent(), rightHand);
    EXPECT_EQ(hand->transform()->localPosition(), (Vector3{0.0f, 0.1f, 0.2f}));
}

} // namespace
} // namespace game
