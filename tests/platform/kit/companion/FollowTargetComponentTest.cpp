/*
 * Covers how a follower chooses a friend by tag, how its pace depends on the distance, and when
 * the start callback fires. Two tests go through the combat controller, where InitFollowTarget
 * comes first, then FindFollowTarget, then FollowTarget for each new position. The last drives
 * FollowTargetComponent directly on a body without that layer. Paths need a few frames to appear,
 * so movement is checked after running some.
 */
#include "platform/kit/companion/FollowTargetComponent.h"

#include <gtest/gtest.h>

#include "platform/kit/combat/CombatAIControllerBase.h"
#include "platform/kit/controller/AIControllerBase.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::Vector3;

namespace {

class FollowTargetComponentTest : public kit_test::KitFixture {
protected:
    engine::Ref<CombatAIControllerBase> follower;

    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        BuildNavMesh();
        follower = Body<CombatAIControllerBase>("follower", {0, 0, 0}, 10, "CompanionAI");
        follower->BeginLife();
        // The follower carries the tag it looks for, so the search meets the follower itself and
        // has to leave it out.
        follower->InitFollowTarget("CompanionAI");
    }
    engine::Ref<CombatAIControllerBase> Friend(const char* name, Vector3 at) {
        auto body = Body<CombatAIControllerBase>(name, at, 10, "CompanionAI");
        body->ResetHealth();
        return body;
    }
};

TEST_F(FollowTargetComponentTest, AFollowerNeverPicksItselfADeadFriendOrOneThatFollowsSomeone) {
    // The unfit friends stand at 1 and 2 m, nearer than the free one at 8, so a search by distance
    // alone would choose wrongly.
    auto dead = Friend("dead", {1, 0, 0});
    dead->ChangeHealth(0);
    auto following = Friend("following", {2, 0, 0});
    following->InitFollowTarget("CompanionAI");
    auto free = Friend("free", {8, 0, 0});
    follower->FindFollowTarget();
    ASSERT_TRUE(follower->HasFollowTarget());
    EXPECT_EQ(follower->followTarget()->followTarget.get(), free.get());
    // No frame or new search follows, so the drop has to happen during the death itself.
    free->ChangeHealth(0); // its death drops it
    EXPECT_FALSE(follower->HasFollowTarget());
}

TEST_F(FollowTargetComponentTest, AFollowerRunsWhenFarWalksWhenNearAndStopsWithinTheMinimumDistance) {
    auto leader = Friend("leader", {5, 0, 0});
    follower->FindFollowTarget();
    struct Row {
        float x;
        AISpeed speed;
        bool moving;
    };
    // The follower starts each row at 0, so x is the distance. At 1.2 the speed still reads
    // Walking although the path is gone: standing still shows on the agent, not in the speed.
    const Row rows[] = {
        {5.0f, AISpeed::Running, true}, {2.5f, AISpeed::Walking, true}, {1.2f, AISpeed::Walking, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        leader->transform()->SetPosition({row.x, 0, 0});
        follower->FollowTarget();
        EXPECT_EQ(follower->speed(), row.speed);
        driver.RunFrames(3); // the crowd's path search may take a frame or two
        EXPECT_EQ(follower->navigationAgent()->hasPath(), row.moving);
        // Undoes the steps taken in those frames, which would otherwise shorten the next row's
        // distance.
        follower->transform()->SetPosition({0, 0, 0});
    }
}

TEST_F(FollowTargetComponentTest, ABodyWithoutTheCombatLayerIsMovedAndTheStartIsCalledOnceALife) {
    auto body = Body<AIControllerBase>("hostage", {0, 0, 5}, 10, "CompanionAI");
    body->BeginLife();
    auto companion = body->gameObject()->AddComponent<FollowTargetComponent>();
    // The link and the tag are set by hand because this test does not use InitFollowTarget.
    companion->controlAI = body;
    companion->followTag = "Player";
    auto leader = Body<CombatAIControllerBase>("player", {6, 0, 5}, 8, "Player");
    leader->ResetHealth();
    int32_t starts = 0;
    // One life from choosing a leader to the second departure. A failed ASSERT leaves just this
    // lambda, and the checks after the call still run. The callback is set again each time because
    // ResetData clears it.
    auto life = [&] {
        companion->onMoveToFriendStart = [&starts] { ++starts; };
        ASSERT_TRUE(companion->FindTarget());
        for (const float x : {6.0f, 1.0f, 6.0f}) { // off, standing by, off again
            leader->transform()->SetPosition({x, 0, 5});
            companion->MoveToFriend();
            driver.RunFrames(2);
        }
    };
    life();
    // The body set off twice, at 6 m and again at 6 m after standing by at 1 m, yet the start was
    // called once.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(body->navigationAgent()->hasPath()) << "moving for the second time";

    companion->ResetData();
    EXPECT_FALSE(companion->followTarget);
    EXPECT_FALSE(companion->onMoveToFriendStart);
    life();
    EXPECT_EQ(starts, 2) << "a new life starts again";
}

} // namespace
