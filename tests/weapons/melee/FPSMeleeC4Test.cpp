/*
 * Drives the bomb charge through global events, as the overlay would, and checks when planting
 * ends, who is told and how it can be stopped. The fixture listens for the end event and counts it
 * beside the weapon's own onAttackEnd. The planting flag in BattleData is global state, set before
 * planting and expected to be cleared by the bomb.
 */
#include "weapons/melee/FPSMeleeC4.h"

#include <vector>

#include "battle/BattleData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "tests/weapons/melee/MeleeFixture.h"

namespace game {
namespace {

// The bomb charge with the shipped controllers, listening to the overlay's events.
class FPSMeleeC4Test : public melee_test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        FPSMeleeC4::RegisterAnimationEvents();
        auto object = engine::GameObject::Create("C4");
        bomb = object->AddComponent<FPSMeleeC4>();
        bomb->weaponAnimator = Machine(object, "Animators/Weapons/C4");
        bomb->UpdateData(FPSMeleeWeaponType::C4, "Player");
        bomb->UpdateAnimator(Machine(engine::GameObject::Create("Arms"), "Animators/Arms/C4"));
        bomb->onAttackEnd = [this] { ++attackEnds; };
        // The handler is identified by object and method, so TearDown must pass the same pair to
        // remove it.
        vp_GlobalEvent<>::Register("INPUT_InstallC4End", {this, &FPSMeleeC4Test::Ended});
        BattleData::Settlement.PlayerInstallingC4 = true;
        driver.RunSeconds(0.6);
    }
    // Unregistering matters because the event table holds a plain pointer to this fixture, which
    // is gone after the test. The global flag is reset too, so a failed test cannot leave it set.
    void TearDown() override {
        vp_GlobalEvent<>::Unregister("INPUT_InstallC4End", {this, &FPSMeleeC4Test::Ended});
        BattleData::Settlement.PlayerInstallingC4 = false;
        ContentFixture::TearDown();
    }
    void Ended() { ++installEnds; }
    bool InState(const char* name) const {
        return bomb->weaponAnimator->GetCurrentAnimatorStateInfo(0).IsName(name);
    }

    engine::Ref<FPSMeleeC4> bomb;
    int installEnds = 0;
    int attackEnds = 0;
};

TEST_F(FPSMeleeC4Test, PlantingEndsJustAfterSevenSecondsAndTellsTheOverlayOnce) {
    vp_GlobalEvent<>::Send("INPUT_InstallC4");
    // The two runs bracket the end: still planting at 6.9 s, finished by 7.9 s.
    driver.RunSeconds(6.9);
    EXPECT_TRUE(InState("Install"));
    EXPECT_EQ(installEnds, 0);
    driver.RunSeconds(1.0);
    EXPECT_FALSE(bomb->installAble);
    EXPECT_EQ(installEnds, 1);
    EXPECT_EQ(attackEnds, 1);
    EXPECT_FALSE(BattleData::Settlement.PlayerInstallingC4);
}

TEST_F(FPSMeleeC4Test, CancellingOrSwitchingAwayStopsPlantingWithoutTheEnd) {
    // Both ways of stopping run on the same bomb, so the second pass also starts a new planting
    // after a cancelled one.
    for (bool bySwitch : {false, true}) {
        BattleData::Settlement.PlayerInstallingC4 = true;
        vp_GlobalEvent<>::Send("INPUT_InstallC4");
        driver.RunSeconds(2.0);
        if (bySwitch) {
            bomb->SwitchWeapon();
        } else {
            vp_GlobalEvent<>::Send("INPUT_CancelInstallC4");
        }
        // Together with the 2 s before the stop this makes 9 s, so a timer left running would have
        // fired by now and been counted.
        driver.RunSeconds(7.0);
        EXPECT_TRUE(InState("Aim")) << (bySwitch ? "switched" : "cancelled");
        EXPECT_FALSE(bomb->installAble);
        EXPECT_FALSE(BattleData::Settlement.PlayerInstallingC4);
    }
    EXPECT_EQ(installEnds, 0);
}

TEST_F(FPSMeleeC4Test, TheBombNeverAttacks) {
    bomb->AttackBegin();
    bomb->Attack();
    driver.RunFrames(2);
    EXPECT_TRUE(InState("Aim"));
    EXPECT_FALSE(bomb->IsAttackBegin());
}

} // namespace
} // namespace game
