/*
 * Shows and hides an effect whose debris is pushed by an impulse, and checks that every show
 * starts from the same state. Showing the effect sets the pieces moving after a physics step;
 * hiding it clears their velocities and puts them back in place. The fixture builds everything
 * while the effect is off, so the push waits for a test to switch it on.
 */
#include "weapons/effects/FxAddForce.h"

#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"

namespace game {
namespace {

// An effect with two debris boxes under it, thrown up with an impulse of 2 N s.
class FxAddForceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        effect = engine::GameObject::Create("Debris");
        effect->SetActive(false);
        for (float x : {-1.0f, 1.0f}) {
            auto piece = engine::GameObject::Create("Piece");
            piece->transform()->SetParent(effect->transform(), false);
            piece->transform()->SetLocalPosition({x, 0.0f, 0.0f});
            piece->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
            auto body = piece->AddComponent<engine::Rigidbody>();
            // With a mass of 1 kg, the impulse of 2 N s gives a speed of 2 m/s, the value the test
            // expects.
            body->SetMass(1.0f);
            // Gravity would change the vertical speed during the extra frames.
            body->SetUseGravity(false);
            pieces.push_back(body);
        }
        auto push = effect->AddComponent<FxAddForce>();
        push->forceType = engine::ForceMode::Impulse;
        push->forceValue = 2.0f;
        push->forceDir = engine::Vector3::up();
    }
    void TearDown() override {
        pieces.clear();
        effect = nullptr;
        engine::Runtime::Reset();
    }

    engine::Ref<engine::GameObject> effect;
    std::vector<engine::Ref<engine::Rigidbody>> pieces;
    engine::HeadlessDriver driver;
};

TEST_F(FxAddForceTest, EachShowThrowsTheDebrisAndEachHideStopsItWhereItWasAuthored) {
    // The second round shows that nothing is left over: a speed kept from the first would add up
    // to 4.
    for (int show = 0; show < 2; ++show) {
        effect->SetActive(true);
        driver.RunFrames(2); // a fixed step of 0.02 s has run
        driver.RunFrames(10);
        for (const auto& piece : pieces) {
            EXPECT_NEAR(piece->velocity().y, 2.0f, 1e-3f) << "show " << show;
        }
        effect->SetActive(false);
        for (const auto& piece : pieces) {
            EXPECT_EQ(piece->velocity(), engine::Vector3::zero()) << "show " << show;
            EXPECT_EQ(piece->angularVelocity(), engine::Vector3::zero()) << "show " << show;
            // The pieces had risen while shown, so a height of 0 means they were moved back and
            // not just stopped.
            EXPECT_EQ(piece->transform()->localPosition().y, 0.0f) << "show " << show;
        }
    }
}

} // namespace
} // namespace game
