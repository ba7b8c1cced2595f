/*
 * Tests the two scoped weapons against real cameras, watching the field of view, the arm camera,
 * the player's scope flag and the reported icons. Opening a scope takes time, so the driver must
 * run before a sniper shot counts, while closing after the shot is immediate. Scoped() builds the
 * weapon and replaces the world and arm cameras on each call.
 */
#include "platform/engine/camera/Camera.h"
#include "tests/weapons/firearm/FirearmFixture.h"
#include "weapons/firearm/FPSShooterWeaponSniper.h"
#include "weapons/firearm/FPSShooterWeaponWithScope.h"

namespace game::firearm_test {
namespace {

// A scoped rifle with its overlay, handed a world camera of 60 degrees and an arm camera.
class ScopedFirearmsTest : public FirearmFixture {
protected:
    template <class T> engine::Ref<T> Scoped(FPSFireInputMode mode) {
        // The fire mode has to be in the definition before Gun() reads it.
        Definition().fireMode = mode;
        auto gun = Gun<T>();
        gun->scopeUI = engine::GameObject::Create("ScopeUI");
        world = engine::GameObject::Create("World")->AddComponent<engine::Camera>();
        arm = engine::GameObject::Create("Arm")->AddComponent<engine::Camera>();
        gun->SetCameras(world, arm);
        // Icons from every weapon built in a test are appended to one list, in the order they are
        // reported.
        gun->onActionEnd = [this](FPSWeaponSpecialType type) { icons.push_back(type); };
        return gun;
    }

    engine::Ref<engine::Camera> world;
    engine::Ref<engine::Camera> arm;
    std::vector<FPSWeaponSpecialType> icons;
};

TEST_F(ScopedFirearmsTest, TheSniperFiresOnlyWithTheScopeFullyOpenAndClosesItAtOnceAfterTheShot) {
    auto rifle = Scoped<FPSShooterWeaponSniper>(FPSFireInputMode::TouchAndAimCloseScope);
    rifle->AttackBegin(); // the press opens the scope
    ASSERT_TRUE(rifle->IsScopeOpen());
    rifle->WeaponShoot();
    EXPECT_EQ(rifle->rounds.ammo, 30) << "no shot while the zoom runs";
    driver.RunSeconds(0.1);
    rifle->WeaponShoot();
    EXPECT_EQ(rifle->rounds.ammo, 30) << "nor in the wait after it";
    driver.RunSeconds(0.2);
    // 0.3 s after the press the zoom is complete: the world camera has gone from 60 to 30 degrees
    // and the arms are hidden.
    EXPECT_FLOAT_EQ(world->fieldOfView, 30.0f);
    EXPECT_TRUE(BattleData::Player.IsOpenScope);
    EXPECT_FALSE(arm->enabled());

    rifle->WeaponShoot();
    EXPECT_EQ(rifle->rounds.ammo, 29);
    EXPECT_FALSE(rifle->IsScopeOpen());
    EXPECT_FLOAT_EQ(world->fieldOfView, 60.0f) << "closed without a zoom back";
    EXPECT_FALSE(BattleData::Player.IsOpenScope);
    EXPECT_TRUE(arm->enabled());

    // Called by hand in place of the animation; the scope comes back because it was open when the
    // shot was fired.
    rifle->ShotEndAndOpenScope(); // after the bolt cycle
    EXPECT_TRUE(rifle->IsScopeOpen());
}

TEST_F(ScopedFirearmsTest, TheSniperScopeReopensAfterTheBoltOnlyOutsideReleaseModeAndNotAfterAReload) {
    struct Row {
        const char* name;
        FPSFireInputMode mode;
        bool reloadBetween;
        bool reopens;
    };
    // The first row is the base case. Each of the others changes one thing, the fire mode or a
    // reload in between, and that alone must keep the scope closed.
    for (const Row& row :
         {Row{"aim mode", FPSFireInputMode::TouchAndAimCloseScope, false, true},
          Row{"release mode", FPSFireInputMode::TouchUp, false, false},
          Row{"a reload forgets the scope", FPSFireInputMode::TouchAndAimCloseScope, true, false}}) {
        auto rifle = Scoped<FPSShooterWeaponSniper>(row.mode);
        rifle->DoAction();
        // Long enough for the zoom and the wait after it, so the shot is accepted and closes the
        // scope.
        driver.RunSeconds(0.3);
        rifle->WeaponShoot();
        ASSERT_FALSE(rifle->IsScopeOpen()) << row.name;
        if (row.reloadBetween) {
            rifle->ReloadAmmo();
            // Lets the 1 s reload finish before the bolt event arrives.
            driver.RunSeconds(1.1);
        }
        rifle->ShotEndAndOpenScope();
        EXPECT_EQ(rifle->IsScopeOpen(), row.reopens) << row.name;
        // Removes the rifle so that the next row starts with a new one and no remembered scope
        // state.
        engine::Object::DestroyImmediate(rifle->gameObject());
    }
}

TEST_F(ScopedFirearmsTest, TheScopedRifleTogglesItsScopeAndItsCloseTellsTheIconTwiceEndingOnTheOpenAction) {
    auto rifle = Scoped<FPSShooterWeaponWithScope>(FPSFireInputMode::Touch);
    std::vector<bool> crosshair;
    rifle->showAimPoint = [&](bool shown) { crosshair.push_back(shown); };
    rifle->DoAction();
    EXPECT_TRUE(rifle->IsScopeOpen());
    EXPECT_TRUE(rifle->IsAction()) << "busy while zooming";
    driver.RunSeconds(0.3);
    EXPECT_FALSE(rifle->IsAction());
    rifle->SwitchWeapon(); // closes it
    EXPECT_FALSE(rifle->IsScopeOpen());
    // Opening reports the cancel icon once. Closing reports it again and then the open icon, so
    // the list has three entries and ends on what the next press does.
    EXPECT_EQ(icons, (std::vector<FPSWeaponSpecialType>{FPSWeaponSpecialType::Cancel_2XScope,
                                                        FPSWeaponSpecialType::Cancel_2XScope,
                                                        FPSWeaponSpecialType::_2XScope}));
    // The crosshair is hidden when the scope opens and shown when it closes, once each.
    EXPECT_EQ(crosshair, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace game::firearm_test
