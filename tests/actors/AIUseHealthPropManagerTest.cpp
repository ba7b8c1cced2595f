/*
 * Checks that using a health prop fills a living body to its maximum and refreshes its bar once,
 * while a dead body gets neither.
 */
#include "actors/AIUseHealthPropManager.h"

#include <gtest/gtest.h>

#include "actors/CharacterHealthBar.h"
#include "platform/engine/core/Transform.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;

namespace {

class AIUseHealthPropManagerTest : public kit_test::KitFixture {};

// Counts the refreshes asked of it.
class RecordingBar : public CharacterHealthBar {
public:
    // Stays at 1 through both uses, as the second one finds the body dead.
    int32_t refreshes = 0;
    void ResetData(const std::string&, FactionType, int32_t) override {}
    void HeadShot() override {}
    void EnabledFireProgress(float) override {}
    void SetFireProgressActive(bool) override {}
    void UpdateHealthValue() override { ++refreshes; }
};

TEST_F(AIUseHealthPropManagerTest, AHealRestoresTheWholeMaximumAndRefreshesTheBarButNeverRaisesTheDead) {
    auto body = engine::GameObject::Create("body");
    auto barObject = engine::GameObject::Create("bar");
    // The bar sits on a child, so the prop manager has to find it below its own object.
    barObject->transform()->SetParent(body->transform(), false);
    auto bar = barObject->AddComponent<RecordingBar>();
    auto health = body->AddComponent<kit::HealthControllerBase>();
    health->maxHealth = 150.0f;
    // Called after the maximum is set, so health starts at 150. Losing 140 leaves 10, and the heal
    // brings back 150, not a fixed amount.
    health->ResetHealth();
    auto heal = body->AddComponent<AIUseHealthPropManager>();
    health->AddHealth(-140);
    heal->UseHealthProp();
    EXPECT_FLOAT_EQ(health->currentHealth, 150.0f);
    EXPECT_EQ(bar->refreshes, 1);
    health->ChangeHealth(0);
    heal->UseHealthProp();
    EXPECT_FLOAT_EQ(health->currentHealth, 0.0f);
    EXPECT_TRUE(health->isDead());
    EXPECT_EQ(bar->refreshes, 1);
}

} // namespace
