// What the menu stand-ins promise.

#include "ui/menu/MenuStandIns.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class MenuStandInTest : public ::testing::Test {
protected:
    MenuStandInTest() { engine::Runtime::Reset(); }
    ~MenuStandInTest() override { engine::Runtime::Reset(); }
};

TEST_F(MenuStandInTest, TheShowcaseSwitchesItsObjectOnlyWhenItsFlagChanges) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Showcase");
    auto showcase = object->AddComponent<WeaponModelControllerStandIn>();
    object->SetActive(false);
    showcase->SetActive(true); // the flag already says shown: the object is left alone
    EXPECT_FALSE(object->activeSelf());
    showcase->SetActive(false);
    EXPECT_FALSE(showcase->isActive());
    showcase->SetActive(true);
    EXPECT_TRUE(object->activeSelf());
}

} // namespace
} // namespace game
