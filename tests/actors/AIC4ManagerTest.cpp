/*
 * Checks how the C4 manager shows a bomb on a soldier's back or in his hand and hides his gun
 * meanwhile. Init decides whether there is a bomb, OperatingC4Start and OperatingC4End switch the
 * models, and Dispose hands them back. Without a bomb, before Init(true) or after Dispose,
 * starting must leave the gun alone.
 */
#include "actors/AIC4Manager.h"

#include <gtest/gtest.h>

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/combat/ShooterManager.h"
#include "platform/kit/combat/ShooterWeaponBase.h"
#include "tests/actors/TestSoldier.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;

namespace {

// A soldier with a gun in its shooter manager, back and hand roots and a registered C4 model.
class AIC4ManagerTest : public kit_test::KitFixture {
protected:
    Ref<actors_test::TestSoldier> soldier;
    Ref<AIC4Manager> c4;
    Ref<GameObject> gun;

    void SetUp() override {
        KitFixture::SetUp();
        auto object = GameObject::Create("soldier");
        auto manager = object->AddComponent<kit::ShooterManager>();
        soldier = object->AddComponent<actors_test::TestSoldier>();
        gun = GameObject::Create("gun");
        gun->transform()->SetParent(object->transform(), false);
        manager->SetRightWeapon(gun->AddComponent<kit::ShooterWeaponBase>());
        // Added once the shooter manager, the soldier and the gun are in place on the same object.
        c4 = object->AddComponent<AIC4Manager>();
        c4->backC4Root = Child("back", object);
        c4->handC4Root = Child("hand", object);
        // Registered as a factory, so the test needs no asset on disk; Load then finds it under
        // the same name.
        engine::Resources::RegisterTemplate("AIC4ManagerTest/C4", [] { return GameObject::Create("C4"); });
        c4->c4Template = engine::Resources::Load<GameObject>("AIC4ManagerTest/C4");
    }
    static Ref<engine::Transform> Child(const char* name, const Ref<GameObject>& parent) {
        auto child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child->transform();
    }
};

TEST_F(AIC4ManagerTest, WithoutTheBombInitSpawnsNothingAndOperatingDoesNothing) {
    c4->Init(false);
    EXPECT_FALSE(c4->haveC4());
    EXPECT_FALSE(c4->backC4Obj());
    c4->OperatingC4Start();
    EXPECT_TRUE(gun->activeSelf()); // not even the gun is touched
    // Must be harmless when Init spawned nothing.
    c4->Dispose();
    EXPECT_FALSE(c4->haveC4());
}

TEST_F(AIC4ManagerTest, TheBombMovesFromBackToHandWhileOperatingAndBackToThePoolOnDispose) {
    c4->Init(true);
    // Both models exist from Init on; operating only toggles which one is active.
    ASSERT_TRUE(c4->backC4Obj());
    ASSERT_TRUE(c4->handC4Obj());
    EXPECT_TRUE(c4->backC4Obj()->activeSelf());
    EXPECT_FALSE(c4->handC4Obj()->activeSelf());
    EXPECT_EQ(c4->backC4Obj()->transform()->parent(), c4->backC4Root);
    c4->OperatingC4Start();
    // The gun gives way to the bomb in the hand, and returns when operating ends.
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_FALSE(c4->backC4Obj()->activeSelf());
    EXPECT_TRUE(c4->handC4Obj()->activeSelf());
    c4->OperatingC4End();
    EXPECT_TRUE(gun->activeSelf());
    EXPECT_FALSE(c4->handC4Obj()->activeSelf());
    // Keeps the object reachable after Dispose, so the pool can be asked whether it still counts
    // as spawned.
    Ref<GameObject> back = c4->backC4Obj();
    c4->Dispose();
    EXPECT_FALSE(c4->haveC4());
    EXPECT_FALSE(PoolManager::IsSpawned(back));
    c4->OperatingC4Start(); // disposed: nothing
    EXPECT_TRUE(gun->activeSelf());
}

} // namespace
