/*
 * Checks that the arm controller hangs each weapon under the right mount and that aligning a
 * weapon poses both the arms' offset root and the weapon itself. The scene is built by hand as a
 * chain: carrier, offset root, arm object, mounts. A weapon is first given its parent by the
 * method for its kind, then AlignWeapon looks for an offset component on it. Whether one is found
 * decides both the poses and the state of the sway.
 */
#include "weapons/arms/FPSArmController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/Runtime.h"
#include "weapons/firearm/FPSShooterWeapon.h"
#include "weapons/grenade/FPSThrowWeapon.h"
#include "weapons/melee/FPSMeleeWeapon.h"

namespace game {
namespace {

using engine::Vector3;

// Poses are compared by distance, not exactly, because values read back from a transform may carry
// rounding.
bool Near(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude() < 1e-4f;
}

// A carrier with its sway and offset root, wearing a bare arm rig whose six mounts are named
// after their kind and hand.
class FPSArmControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left in the engine before any object is created;
        // TearDown does the same for the test that follows.
        engine::Runtime::Reset();
        auto carrier = engine::GameObject::Create("ArmCarrier");
        auto offsetRoot = engine::GameObject::Create("OffsetRoot")->transform();
        offsetRoot->SetParent(carrier->transform(), false);
        arms = carrier->AddComponent<FPSArmController>();
        // The controller's references are filled in by hand because it is added to a bare object
        // here. AlignWeapon's results are later read through offsetRoot and armSwaying.
        arms->armSwaying = carrier->AddComponent<FPSArmSwaying>();
        arms->offsetRoot = offsetRoot;
        arms->armObj = engine::GameObject::Create("Arms");
        arms->armObj->transform()->SetParent(offsetRoot, false);
        arms->arm = arms->armObj->AddComponent<FPSArm>();
        auto mount = [this](const char* name) {
            auto root = engine::GameObject::Create(name)->transform();
            root->SetParent(arms->armObj->transform(), false);
            return root;
        };
        arms->arm->rShooterRoot = mount("rShooter");
        arms->arm->rMeleeRoot = mount("rMelee");
        arms->arm->rThrowRoot = mount("rThrow");
        arms->arm->shooterIndepRoot = mount("shooterIndep");
        arms->arm->meleeIndepRoot = mount("meleeIndep");
        arms->arm->throwIndepRoot = mount("throwIndep");
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Makes a weapon of the requested kind on an object of its own. The independent flag is set
    // before the weapon is handed out because the parenting methods choose the mount by it.
    template <class W> static engine::Ref<W> Weapon(bool indep) {
        engine::Ref<W> weapon = engine::GameObject::Create("Weapon")->AddComponent<W>();
        weapon->isIndepWeapon = indep;
        return weapon;
    }

    engine::Ref<FPSArmController> arms;
};

TEST_F(FPSArmControllerTest, EachWeaponKindGoesUnderItsOwnMount) {
    struct Row {
        const char* kind;
        bool indep;
        const char* mount;
    };
    const Row rows[] = {{"firearm", false, "rShooter"}, {"firearm", true, "shooterIndep"},
                        {"melee", false, "rMelee"},     {"melee", true, "meleeIndep"},
                        {"grenade", false, "rThrow"},   {"grenade", true, "throwIndep"}};
    for (const Row& row : rows) {
        // Adds the row to each failure message below, as the assertions themselves don't tell
        // which kind or hand was being placed.
        SCOPED_TRACE(std::string(row.kind) + (row.indep ? " independent" : " in hand"));
        engine::Ref<engine::Transform> placed;
        // Held as std::string so that == compares text; on the table's char pointers it would
        // compare addresses.
        const std::string kind = row.kind;
        if (kind == "firearm") {
            auto gun = Weapon<FPSShooterWeapon>(row.indep);
            arms->SetShootWeaponParent(*gun);
            placed = gun->transform();
        } else if (kind == "melee") {
            auto knife = Weapon<FPSMeleeWeapon>(row.indep);
            arms->SetMeleeWeaponParent(*knife);
            placed = knife->transform();
        } else {
            auto grenade = Weapon<FPSThrowWeapon>(row.indep);
            arms->SetThrowWeaponParent(*grenade);
            placed = grenade->transform();
        }
        // Stops here if the weapon was left without a parent, since the next line dereferences it.
        ASSERT_TRUE(placed->parent());
        EXPECT_EQ(placed->parent()->gameObject()->name(), row.mount);
    }
}

TEST_F(FPSArmControllerTest, AnEquippedWeaponTakesItsOffsetAndRestartsTheSwayFromThere) {
    auto gun = Weapon<FPSShooterWeapon>(false);
    arms->SetShootWeaponParent(*gun);
    auto offset = gun->gameObject()->AddComponent<FPSWeaponEquipOffset>();
    // The offset fields belong to the arms' root and the local fields to the weapon. All six
    // values differ, so swapping the two targets or two properties fails a check.
    offset->offsetPosition = {0.1f, -0.2f, 0.3f};
    offset->offsetRotation = {0.0f, 10.0f, 0.0f};
    offset->offsetScale = {1.0f, 1.0f, 2.0f};
    offset->localPos = {0.0f, 0.05f, 0.1f};
    offset->localRotate = {0.0f, 0.0f, 15.0f};
    offset->localScale = {0.5f, 0.5f, 0.5f};

    ASSERT_TRUE(arms->AlignWeapon(*gun->gameObject()));
    EXPECT_TRUE(Near(arms->offsetRoot->localPosition(), offset->offsetPosition));
    // The rotation is about y alone, so one angle is enough; the weapon's own turn is checked the
    // same way on z.
    EXPECT_NEAR(arms->offsetRoot->localEulerAngles().y, 10.0f, 1e-3f);
    EXPECT_TRUE(Near(arms->offsetRoot->localScale(), offset->offsetScale));
    EXPECT_TRUE(Near(gun->transform()->localPosition(), offset->localPos));
    EXPECT_NEAR(gun->transform()->localEulerAngles().z, 15.0f, 1e-3f);
    EXPECT_TRUE(Near(gun->transform()->localScale(), offset->localScale));
    EXPECT_TRUE(arms->armSwaying->updateAble);
}

TEST_F(FPSArmControllerTest, AWeaponWithoutAnOffsetKeepsItsPoseAndTheSwayAsItIs) {
    auto knife = Weapon<FPSMeleeWeapon>(false);
    arms->SetMeleeWeaponParent(*knife);
    // Weapon and root get poses away from the origin, and the sway is switched off, so a call that
    // reset the poses or turned the sway on would be noticed.
    knife->transform()->SetLocalPosition({0.2f, 0.0f, 0.4f});
    arms->offsetRoot->SetLocalPosition({0.0f, -0.1f, 0.0f});
    arms->SetArmSwayingActive(false);

    EXPECT_FALSE(arms->AlignWeapon(*knife->gameObject()));
    EXPECT_TRUE(Near(knife->transform()->localPosition(), {0.2f, 0.0f, 0.4f}));
    EXPECT_TRUE(Near(arms->offsetRoot->localPosition(), {0.0f, -0.1f, 0.0f}));
    EXPECT_FALSE(arms->armSwaying->updateAble);
}

} // namespace
} // namespace game
