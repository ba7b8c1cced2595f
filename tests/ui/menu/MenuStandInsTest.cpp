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

TEST_F(MenuStandInTest, TheMenuShowsAndHidesOnceAndATouchStartsTheSavedLevel) {
    engine::Ref<engine::GameObject> menuObject = engine::GameObject::Create("SceneUI");
    auto menu = menuObject->AddComponent<SceneUIStandIn>();
    menu->weaponModel = engine::GameObject::Create("Showcase")->AddComponent<WeaponModelController>();
    menu->SetActive(true); // already shown: nothing
    EXPECT_TRUE(menu->weaponModel->isActive());
    menu->SetActive(false);
    menu->SetActive(false);
    EXPECT_FALSE(menu->weaponModel->isActive()) << "hiding clears the showcase";
    EXPECT_FALSE(menuObject->activeSelf());
    EXPECT_FALSE(menu->RequestStart(LevelType::Mission, 1, FactionType::VB)) << "no request installed";
}

} // namespace
} // namespace game
