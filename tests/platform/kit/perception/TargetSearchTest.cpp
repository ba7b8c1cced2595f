/*
 * Places characters around a wall with a gap and checks whom an observer sees, picks as its
 * target, keeps and loses. Some tests ask the sight directly, through IsCandidate for who
 * qualifies and CanSee for whether the view is free; others run frames and read the target the
 * observer chose by itself. Damage is tested as a second way to gain a target, and noises are
 * checked with listeners of their own.
 */
#include "platform/kit/perception/TargetSearch.h"

#include <gtest/gtest.h>

#include "platform/kit/controller/AIControllerBase.h"
#include "platform/kit/perception/Noise.h"
#include "tests/platform/kit/KitFixture.h"

using namespace kit;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A wall across x = 0 with a 2 m gap at z = 0; an observer at (-5, 0, 0) facing +x that looks
// for "CompanionAI" characters on layer 10 four times a second.
class TargetSearchTest : public kit_test::KitFixture {
protected:
    Ref<AIControllerBase> observer;

    void SetUp() override {
        KitFixture::SetUp();
        Floor();
        // Centred at z = -5.5 and 9 m long, this half runs from -10 to -1 and the other from 1 to
        // 10, which leaves the gap from -1 to 1.
        Solid("wall south", {0, 1.5f, -5.5f}, {0.5f, 3, 9});
        Solid("wall north", {0, 1.5f, 5.5f}, {0.5f, 3, 9});
        observer = Body<AIControllerBase>("observer", {-5, 0, 0});
        observer->transform()->SetForward({1, 0, 0});
        observer->sight.tagsToDetect.Add("CompanionAI");
        // The layers are a bit mask, so layer 10 is bit 10; Character puts its objects on that
        // layer.
        observer->sight.detectionLayers = 1 << 10;
        observer->sight.findTargetUpdateQuality = 3;
    }
    // Makes a living character that fits the observer's tag and layer unless another tag is given.
    // Tests that need a dead one set its health to 0 afterwards.
    static Ref<HealthControllerBase> Character(const char* name, Vector3 position,
                                               const char* tag = "CompanionAI") {
        auto object = GameObject::Create(name);
        object->SetLayer(10);
        object->SetTag(tag);
        object->transform()->SetPosition(position);
        auto health = object->AddComponent<HealthControllerBase>();
        health->ResetHealth();
        return health;
    }
    Vector3 Eye() const { return observer->transform()->position() + Vector3(0, 1.6f, 0); }
    bool Sees(const Ref<HealthControllerBase>& target) const {
        return observer->sight.CanSee(*target, Eye(), observer->transform()->forward());
    }
};

TEST_F(TargetSearchTest, SightPassesThroughAGapButNotThroughAWallAndTheNearestVisibleIsTaken) {
    auto inGap = Character("in the gap", {5, 0, 0});
    // The line from (-5, 0) to (3, 4) crosses x = 0 at z = 2.5, inside the northern half of the
    // wall.
    auto hidden = Character("behind the wall", {3, 0, 4}); // nearer, but the wall is in the way
    EXPECT_TRUE(Sees(inGap));
    EXPECT_FALSE(Sees(hidden));
    driver.RunFrames(1);
    EXPECT_EQ(observer->currentTarget(), inGap);
    EXPECT_TRUE(observer->CanSeeTarget());
}

TEST_F(TargetSearchTest, SightIgnoresWrongTagsLayersTheDeadAndWhatLiesOutsideHalfTheFieldOfView) {
    auto enemy = Character("same side", {-2, 0, 0}, "Enemy");
    auto dead = Character("dead", {-3, 0, 0});
    dead->ChangeHealth(0);
    auto behind = Character("behind", {-9, 0, 0});
    // 90 degrees reach 45 to either side, and the character behind is 180 off. IsCandidate accepts
    // it all the same, because direction is a matter for CanSee alone.
    observer->sight.fieldOfView = 90.0f;
    EXPECT_FALSE(observer->sight.IsCandidate(*enemy, *observer));
    EXPECT_FALSE(observer->sight.IsCandidate(*dead, *observer));
    EXPECT_TRUE(observer->sight.IsCandidate(*behind, *observer));
    EXPECT_FALSE(Sees(behind));
    // Half of 360 is 180, so even what is straight behind is in view.
    observer->sight.fieldOfView = 360.0f;
    EXPECT_TRUE(Sees(behind));
}

// A hunter's scent: the nearest living candidate, walls and sight aside; none when none is left.
TEST_F(TargetSearchTest, TheNearestCandidateIsFoundBehindWallsAndNeverADeadOrWrongTaggedOne) {
    Vector3 found;
    EXPECT_FALSE(observer->NearestCandidate(found));
    // From the observer this one is 13 m away, the hidden one about 8.9 m, and the dead and the
    // wrongly tagged one 1 m each. Distance alone would pick one of the last two.
    auto far = Character("far, in the gap", {8, 0, 0});
    auto hidden = Character("nearer, behind the wall", {3, 0, 4});
    auto dead = Character("nearest, dead", {-4, 0, 0});
    dead->ChangeHealth(0);
    Character("nearest, other side", {-5, 0, 1}, "Enemy");
    ASSERT_TRUE(observer->NearestCandidate(found));
    EXPECT_EQ(found, hidden->transform()->position());
    hidden->ChangeHealth(0);
    ASSERT_TRUE(observer->NearestCandidate(found));
    EXPECT_EQ(found, far->transform()->position());
}

TEST_F(TargetSearchTest, ATargetIsKeptWhileSeenThenForTheLostTimeAndThenLostWhereItWasLastSeen) {
    auto target = Character("target", {5, 0, 0});
    observer->sight.loseTargetTime = 1.0f;
    driver.RunFrames(1);
    ASSERT_EQ(observer->currentTarget(), target);
    // The line of sight now crosses the wall's plane at z = 0.5, still inside the gap.
    target->transform()->SetPosition({5, 0, 1});
    driver.RunFrames(60); // seen all along
    EXPECT_EQ(observer->currentTarget(), target);
    target->transform()->SetPosition({5, 0, 5}); // behind the wall
    // Half a second is less than the lost time of 1 s, so the target is kept though it is out of
    // sight. The 60 frames that follow bring it to 1.5 s, which leaves room for the search
    // interval of 0.25 s.
    driver.RunFrames(30);
    EXPECT_EQ(observer->currentTarget(), target);
    EXPECT_FALSE(observer->CanSeeTarget());
    driver.RunFrames(60);
    EXPECT_FALSE(observer->HasTarget());
    // The position is the one from z = 1, where it was last visible, not z = 5, where it stands
    // now.
    EXPECT_EQ(observer->sight.lastTargetPosition, Vector3(5, 1, 1)); // its centre, 1 m up
}

TEST_F(TargetSearchTest, AHitFromAnAttackerMakesItTheTargetWhenTheTemplateSaysSo) {
    auto attacker = Character("attacker", {-9, 0, 0});
    observer->sight.fieldOfView = 90.0f; // the attacker is behind: sight alone would not find it
    driver.RunFrames(2);
    ASSERT_FALSE(observer->HasTarget());
    // Plenty of health, so that the hits of 10 cannot kill the observer and a missing target can
    // only come from the rules under test.
    observer->maxHealth = 1000.0f;
    observer->ResetHealth();
    DamageInfo hit;
    hit.sender = attacker->transform();
    hit.value = 0; // a record of value 0 does not re-target
    observer->TakeDamage(hit);
    EXPECT_FALSE(observer->HasTarget());
    // The same hit is dealt with the flag off and then on, which shows that the flag alone
    // decides.
    observer->getDamgeAndSetTarget = false;
    hit.value = 10;
    observer->TakeDamage(hit);
    EXPECT_FALSE(observer->HasTarget());
    observer->getDamgeAndSetTarget = true;
    observer->TakeDamage(hit);
    EXPECT_EQ(observer->currentTarget(), attacker);
    EXPECT_EQ(observer->receivedDamage().lastValue, 10);
}

// A quality outside the table, here -1, gets the same 0.1 s as quality 4.
TEST(TargetSearchIntervalTest, TheSearchIntervalFollowsTheQuality) {
    const std::pair<int32_t, float> rows[] = {{0, 2.0f},  {1, 1.0f}, {2, 0.75f},
                                              {3, 0.25f}, {4, 0.1f}, {-1, 0.1f}};
    for (const auto& [quality, seconds] : rows) {
        EXPECT_FLOAT_EQ(TargetSearch::GetUpdateTimeFromQuality(quality), seconds) << "quality " << quality;
    }
}

TEST_F(TargetSearchTest, AGunshotIsHeardByEveryListenerInItsRange) {
    auto near = GameObject::Create("near")->AddComponent<NoiseListener>();
    near->transform()->SetPosition({5, 0, 0});
    auto far = GameObject::Create("far")->AddComponent<NoiseListener>();
    far->transform()->SetPosition({15, 0, 0});
    int heard = 0;
    near->onHeard.AddListener([&](const Noise&) { ++heard; });
    // The range is 10 m from the origin: the listener at 5 m hears it, the one at 15 m does not.
    NoiseListener::Emit({{0, 0, 0}, NoiseType::Explosion, 10.0f, {}});
    EXPECT_TRUE(near->hasHeard());
    EXPECT_EQ(near->lastNoise().type, NoiseType::Explosion);
    EXPECT_FALSE(far->hasHeard());
    EXPECT_EQ(heard, 1);
}

} // namespace
