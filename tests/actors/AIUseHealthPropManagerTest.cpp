#include "actors/AIUseHealthPropManager.h"

#include <gtest/gtest.h>

#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;

namespace {

class AIUseHealthPropManagerTest : public kit_test::KitFixture {};

TEST_F(AIUseHealthPropManagerTest, AHealRestoresTheWholeMaximumButNeverRaisesTheDead) {
    auto body = engine::GameObject::Create("body");
    auto health = body->AddComponent<kit::HealthControllerBase>();
    health->maxHealth = 150.0f;
    health->ResetHealth();
    auto heal = body->AddComponent<AIUseHealthPropManager>();
    health->AddHealth(-140);
    heal->UseHealthProp();
    EXPECT_FLOAT_EQ(health->currentHealth, 150.0f);
    health->ChangeHealth(0);
    heal->UseHealthProp();
    EXPECT_FLOAT_EQ(health->currentHealth, 0.0f);
    EXPECT_TRUE(health->isDead());
}

} // namespace
