/*
 * Deals damage to a body and checks the hit effect that appears in answer. The damage goes through
 * the health component, the particle component listens to it, and the effect is taken from a pool
 * keyed by its template. Listening begins only at the end of the first frame, so a test has to run
 * one frame before its hits count.
 */
#include "weapons/effects/HitDamageParticle.h"

#include <gtest/gtest.h>

#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/scene/Resources.h"
#include "platform/kit/damage/HealthControllerBase.h"

namespace game {
namespace {

// A character at the origin facing +z with kit health and the hit effect "T/Blood".
class HitDamageParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::ClearRegistry();
        engine::Runtime::Reset();
        // The factory stands in for a loaded asset; the path must match the one given as the
        // default effect below.
        engine::Resources::RegisterTemplate("T/Blood", [] { return engine::GameObject::Create("Blood"); });
        auto body = engine::GameObject::Create("Body");
        health = body->AddComponent<kit::HealthControllerBase>();
        health->maxHealth = 100.0f;
        health->ResetHealth();
        body->AddComponent<HitDamageParticle>()->defaultFx = "T/Blood";
    }
    void TearDown() override {
        health = nullptr;
        engine::Resources::ClearRegistry();
        engine::Runtime::Reset();
    }
    static kit::DamageInfo Hit(int32_t value, engine::Vector3 at) {
        kit::DamageInfo hit;
        hit.value = value;
        hit.hitPosition = at;
        return hit;
    }
    // Finds the pool by the same template that the component uses. It is null until a first effect
    // has been taken, which the tests use as proof that nothing was shown.
    static const PoolManager::Pool* Effects() {
        return PoolManager::FindPool(AssetsData::LoadTemplate(TemplateRef{"T/Blood"}));
    }

    engine::Ref<kit::HealthControllerBase> health;
    engine::HeadlessDriver driver;
};

TEST_F(HitDamageParticleTest, AHitShowsTheEffectOnTheBodysAxisAtTheHitsHeightFacingTheHit) {
    driver.RunFrames(1); // the listener joins at the first frame's end
    health->TakeDamage(Hit(10, {3.0f, 1.2f, 0.0f}));
    ASSERT_TRUE(Effects());
    ASSERT_EQ(Effects()->CountUsedItems(), 1);
    engine::Ref<engine::GameObject> fx = engine::GameObject::Find("Blood(Clone)");
    ASSERT_TRUE(fx);
    // The hit at (3, 1.2, 0) gives only its height to the position; its sideways part gives the
    // facing, which is +x.
    EXPECT_EQ(fx->transform()->position(), (engine::Vector3{0.0f, 1.2f, 0.0f}));
    EXPECT_EQ(fx->transform()->forward(), engine::Vector3::right());
    // A hit on the axis has no sideways direction to face, yet it must still show an effect.
    health->TakeDamage(Hit(5, {0.0f, 1.0f, 0.0f})); // on the axis: the body's own facing
    EXPECT_EQ(Effects()->CountUsedItems(), 2);
}

TEST_F(HitDamageParticleTest, NothingBeforeTheFirstFrameEndNorForAHitBelowOnePoint) {
    health->TakeDamage(Hit(10, {3.0f, 1.2f, 0.0f}));
    EXPECT_FALSE(Effects()) << "not listening yet";
    driver.RunFrames(1);
    // The component is listening by now, so it is the value of 0 that keeps the effect away.
    health->TakeDamage(Hit(0, {3.0f, 1.2f, 0.0f}));
    EXPECT_FALSE(Effects());
}

} // namespace
} // namespace game
