#pragma once

#include "tests/flow/boot/BootFixture.h"

#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"

#include <gtest/gtest.h>

namespace game::testing_boot {

// The game booted headless to its main menu over the shipped content; later starts of the same
// save reach the menu too.
class MenuTest : public BootTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_TRUE(RunUntil([] { return Global::InitComplete; }, 2.0));
        GlobalData::localData->SaveFirstEnter(false);
        ASSERT_TRUE(RunUntil([] { return MenuShown(); }, 10.0));
    }
};

} // namespace game::testing_boot
