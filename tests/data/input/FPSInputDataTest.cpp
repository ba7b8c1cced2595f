/*
 * Exercises the static input state: flags written and read by button type, and a reset that zeroes
 * the frame's input while copying speeds and switches from the settings. Because that state is
 * shared by the whole process, each test has to leave it as the next one expects, through the
 * fixture or by hand.
 */
#include "data/input/FPSInputData.h"

#include "data/save/LocalData.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class FPSInputDataTest : public ::testing::Test {
protected:
    // Default settings switch the aim assist on, so the reset alone would leave that flag true; it
    // is cleared separately afterwards.
    void TearDown() override {
        FPSInputData::ResetData(FPSInputSettings{});
        FPSInputData::ButtonAutoLockDown = false;
    }
};

TEST_F(FPSInputDataTest, EachButtonTypeAddressesItsOwnFlagAndOtherValuesNone) {
    struct Row {
        ButtonInputType type;
        bool* flag;
    };
    const Row rows[] = {
        {ButtonInputType::Fire, &FPSInputData::ButtonFireDown},
        {ButtonInputType::AutoFire, &FPSInputData::ButtonAutoFireDown},
        {ButtonInputType::Crouch, &FPSInputData::ButtonCrouchDown},
        {ButtonInputType::AutoLock, &FPSInputData::ButtonAutoLockDown},
    };
    for (const Row& row : rows) {
        // Clearing all four flags first means that a true flag after the call can come from this
        // row's write alone.
        for (const Row& other : rows) {
            *other.flag = false;
        }
        FPSInputData::SetButtonState(row.type, true);
        for (const Row& other : rows) {
            EXPECT_EQ(*other.flag, other.flag == row.flag) << static_cast<int>(row.type);
            EXPECT_EQ(FPSInputData::GetButtonDown(other.type), other.flag == row.flag);
        }
    }
    // AutoLock is the last row, so its flag is still true here. Writing false with an unknown type
    // would expose a stray write to it.
    FPSInputData::SetButtonState(static_cast<ButtonInputType>(7), false);
    EXPECT_TRUE(FPSInputData::ButtonAutoLockDown) << "an unknown type changes nothing";
    EXPECT_FALSE(FPSInputData::GetButtonDown(static_cast<ButtonInputType>(-1)));
}

TEST_F(FPSInputDataTest, ResetClearsTheFrameAndTakesTheSavedSpeedsAndSwitches) {
    FPSInputData::MovementX = 0.5f;
    FPSInputData::MovementY = -1.0f;
    FPSInputData::RotationXY = {3, 4};
    FPSInputData::ButtonFireDown = true;
    FPSInputData::ButtonCrouchDown = true;
    // The values are, in order, the normal, sniper and attack rotate speeds, then auto fire and
    // auto lock. Auto lock starts false and must become true, which shows that the switches are
    // copied, not just cleared.
    FPSInputData::ResetData({16.0f, 10.0f, 70.0f, false, true});
    EXPECT_EQ(FPSInputData::MovementX, 0.0f);
    EXPECT_EQ(FPSInputData::MovementY, 0.0f);
    EXPECT_EQ(FPSInputData::RotationXY.x, 0.0f);
    EXPECT_EQ(FPSInputData::RotationXY.y, 0.0f);
    EXPECT_FALSE(FPSInputData::ButtonFireDown);
    EXPECT_FALSE(FPSInputData::ButtonCrouchDown);
    EXPECT_FLOAT_EQ(FPSInputData::RotateSpeed, 16.0f);
    EXPECT_FLOAT_EQ(FPSInputData::SniperRotateSpeed, 10.0f);
    EXPECT_FLOAT_EQ(FPSInputData::AttackRotateSpeed, 70.0f);
    EXPECT_FALSE(FPSInputData::ButtonAutoFireDown);
    EXPECT_TRUE(FPSInputData::ButtonAutoLockDown);
}

} // namespace

// This test runs without the fixture, so it does its own clean-up in its last two lines.
TEST(FPSInputSettingsTest, WithoutASaveTheSwitchesAreANewSavesOnes) {
    const FPSInputSettings unsaved;
    const LocalDataDefaults fresh;
    EXPECT_EQ(unsaved.autoFire, fresh.autoFire);
    EXPECT_EQ(unsaved.autoLock, fresh.autoLock);
    FPSInputData::ResetData(unsaved);
    EXPECT_FALSE(FPSInputData::ButtonAutoFireDown) << "a new player fires by the button";
    EXPECT_TRUE(FPSInputData::ButtonAutoLockDown) << "and has the aim assist";
    FPSInputData::ResetData(FPSInputSettings{});
    FPSInputData::ButtonAutoLockDown = false;
}
