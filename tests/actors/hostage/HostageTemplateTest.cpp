/*
 * Builds a hostage with HostageTemplate::Build, lets it follow and target a player, then destroys
 * it and checks that its memory and its death listener are gone.
 */
#include "actors/hostage/HostageTemplate.h"

#include <gtest/gtest.h>

#include <memory>

#include "actors/hostage/AIHostage.h"
#include "platform/engine/core/Transform.h"
#include "platform/kit/combat/CombatAIControllerBase.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;

namespace {

class HostageTemplateTest : public kit_test::KitFixture {};

TEST_F(HostageTemplateTest, ADestroyedHostageThatFollowedThePlayerIsFreed) {
    Floor();
    BuildNavMesh();
    auto player = Body<kit::CombatAIControllerBase>("player", {3, 0, 0}, 8, "Player");
    player->ResetHealth();
    engine::Ref<engine::GameObject> body = HostageTemplate::Build();
    driver.RunFrames(1);
    engine::Ref<AIHostage> hostage = body->GetComponent<AIHostage>();
    ASSERT_TRUE(hostage);
    // Taken before the hostage's life begins, so a listener added while it follows would show up
    // as a difference at the end.
    const int32_t listeners = player->onDead.listenerCount();
    hostage->BeginLife();
    hostage->SetChaseAction(true);
    driver.RunSeconds(1.0);
    ASSERT_TRUE(hostage->HasFollowTarget());
    hostage->SetCurrentTarget(player);
    std::weak_ptr<engine::Object> freed = hostage.shared();
    std::weak_ptr<engine::Object> companion = body->GetComponent<kit::FollowTargetComponent>().shared();
    engine::Object::Destroy(body);
    // The test's own strong references are dropped by hand, since either would keep the objects in
    // memory and the weak pointers could not expire.
    body.reset();
    hostage.reset();
    driver.RunFrames(1);
    EXPECT_TRUE(freed.expired());
    EXPECT_TRUE(companion.expired());
    EXPECT_EQ(player->onDead.listenerCount(), listeners) << "the companion stopped listening to the player";
}

} // namespace
