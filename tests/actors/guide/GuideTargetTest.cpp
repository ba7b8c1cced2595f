/*
 * Tests the guide's shooting targets and the practice range that stands them up again. The fixture
 * builds a target as a root with a board child that carries the health, then resets it for a round
 * and activates it, in that order. Damage goes through the health controller and comes back by the
 * target's callbacks, which record hits and deaths in the fixture for the tests to compare.
 * Time-based parts, such as turning to the camera or standing up after a delay, advance by running
 * frames on the kit fixture's driver.
 */
#include "actors/guide/GuideTarget.h"
#include "actors/guide/GuidePractice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "actors/CharacterHealthBar.h"
#include "battle/BattleSeams.h"
#include "battle/player/FPSPlayerControl.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "tests/battle/player/BattleStateReset.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A bar that keeps what it was filled with.
class RecordingBar : public CharacterHealthBar {
public:
    std::vector<std::string> resets; // "<name> <faction> <country>"
    // The faction is stored as its number, so expected strings must be built with the same cast.
    void ResetData(const std::string& displayName, FactionType faction, int32_t country) override {
        resets.push_back(displayName + " " + std::to_string(static_cast<int32_t>(faction)) + " " +
                         std::to_string(country));
    }
    void HeadShot() override {}
    void EnabledFireProgress(float) override {}
    void SetFireProgressActive(bool) override {}
    void UpdateHealthValue() override {}
};

class GuideTargetTest : public kit_test::KitFixture {
protected:
    // Holds the object's name rather than a reference, so the record does not keep the target
    // alive.
    struct Death {
        int32_t round;
        std::string target;
    };
    std::vector<Death> deaths;
    // Shared by each target that a test makes with Target(), as is `deaths`; a test with two
    // targets sees the sum.
    int32_t hits = 0;

    // Targets face the player's camera, so the player control spawns its rig from the templates.
    void SetUp() override {
        KitFixture::SetUp();
        player_test::UseTemplates();
        BattleSeams::Install();
    }

    // A target of kind T with its board (the health) as a child, reset for `round` and standing.
    template <class T> Ref<T> Target(int32_t round) {
        auto root = GameObject::Create("GuideTarget");
        // Kept inactive until the health and the board are assigned, so that activation does not
        // find a half-built target.
        root->SetActive(false);
        auto board = GameObject::Create("Board");
        board->transform()->SetParent(root->transform(), false);
        board->AddComponent<engine::BoxCollider>()->SetSize({1, 1.5f, 0.1f});
        auto health = board->AddComponent<kit::HealthControllerBase>();
        health->maxHealth = 50.0f;
        auto target = root->AddComponent<T>();
        target->healthCtrl = health;
        // Resolved at compile time: for other kinds the branch is dropped, so they need no
        // `woodenTarget` member.
        if constexpr (std::is_same_v<T, GuideTargetPhy>) {
            target->woodenTarget = board->AddComponent<engine::Rigidbody>();
        }
        root->SetActive(true);
        // The callbacks write into the fixture through `this`, so a target must not report
        // anything after its test has ended.
        target->onDeadEvt = [this](const kit::DamageInfo&, const Ref<GameObject>& object, int32_t r) {
            deaths.push_back({r, object->name()});
        };
        target->onDamageEvt = [this](const kit::DamageInfo&) { ++hits; };
        target->ResetTarget(round);
        target->ActiveTarget();
        return target;
    }
    // Sets just the damage value. Targets have 50 health, so 20 wounds and 60 kills in one hit.
    static void Hit(const Ref<GuideTargetBase>& target, int32_t value) {
        kit::DamageInfo damage;
        damage.value = value;
        target->healthCtrl->TakeDamage(damage);
    }
};

TEST_F(GuideTargetTest, ATargetReportsHitsAndItsDeathOnceWithItsRound) {
    auto animated = Target<GuideTarget>(3);
    auto physics = Target<GuideTargetPhy>(1);
    EXPECT_TRUE(animated->healthCtrl->owner().activeSelf());
    Hit(animated, 20);
    EXPECT_EQ(hits, 1);
    // 50 - 20 leaves 30, so 40 kills. The third hit falls on a dead target and must change
    // nothing.
    Hit(animated, 40); // the killing hit
    Hit(animated, 40); // in the same frame
    Hit(physics, 60);
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[0].round, 3);
    EXPECT_EQ(deaths[1].round, 1);
    // Still 1: a killing hit is reported as a death and not as a hit, for the animated and the
    // physics target alike.
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(animated->isDead());
    EXPECT_FALSE(animated->isUpdating());
    EXPECT_FALSE(animated->healthCtrl->owner().activeSelf());
    // No longer kinematic, so physics moves the board from here on.
    EXPECT_FALSE(physics->woodenTarget->isKinematic()); // falls
}

TEST_F(GuideTargetTest, EachResetFillsTheBarAsANeutralWoodenTargetThatShowsOnlyWhileItStands) {
    auto target = Target<GuideTargetPhy>(1);
    auto bar = GameObject::Create("HealthBar");
    bar->transform()->SetParent(target->healthCtrl->transform(), false);
    auto recording = bar->AddComponent<RecordingBar>();
    // Target() has already reset once, for round 1, before the bar was attached. That is why a
    // single entry is expected after the reset for round 2.
    target->healthUI = recording;
    target->ResetTarget(2);
    EXPECT_FALSE(bar->activeInHierarchy()); // waiting hidden
    target->ActiveTarget();
    EXPECT_TRUE(bar->activeInHierarchy());
    const std::string neutral = std::to_string(static_cast<int32_t>(FactionType::Neutral));
    ASSERT_EQ(recording->resets, std::vector<std::string>{"Wood " + neutral + " 0"});
    Hit(target, 60);
    EXPECT_FALSE(bar->activeInHierarchy()); // shot down
}

TEST_F(GuideTargetTest, AStandingTargetTurnsToThePlayersCameraOnTheGroundPlane) {
    const Ref<engine::Transform> player = FPSPlayerControl::Instance()->playerTrans;
    // Whether the target's forward points at the camera, seen from above.
    auto facesCamera = [](const Ref<GuideTargetBase>& target) {
        const Ref<engine::Transform> camera = FPSPlayerControl::Instance()->playerCameraTrans;
        Vector3 to = camera->position() - target->transform()->position();
        // Height is left out, because the target turns on the ground plane and must not tilt
        // towards a camera above it.
        to.y = 0.0f;
        const Vector3 forward = target->transform()->forward();
        // A dot product above 0.9999 means within about 0.8 degrees; the check on y rejects any
        // tilt.
        return std::abs(forward.y) < 1e-4f && Vector3::Dot(forward, to.normalized()) > 0.9999f;
    };
    // Moved before the target is built, since the first turn happens during the reset inside
    // Target().
    player->SetPosition({10, 0, 0});
    auto target = Target<GuideTarget>(0);
    EXPECT_TRUE(facesCamera(target)); // at its reset
    player->SetPosition({-3, 0, -8});
    // After two frames the old direction must still hold, and after five more the turn must have
    // happened. A change to the turning interval has to keep both checks true.
    driver.RunFrames(2);
    EXPECT_FALSE(facesCamera(target)); // only every few frames
    driver.RunFrames(5);
    EXPECT_TRUE(facesCamera(target));
}

TEST_F(GuideTargetTest, AResetTargetStandsAgainWithFullHealthAndTheBoardBackInPlace) {
    auto physics = Target<GuideTargetPhy>(1);
    Hit(physics, 60);
    // Gives the released board time to move away, so the position check after the reset has
    // something to prove.
    driver.RunSeconds(0.5);
    physics->ResetTarget(2);
    EXPECT_FALSE(physics->isDead());
    EXPECT_TRUE(physics->woodenTarget->isKinematic());
    // Measured relative to its parent: zero is where Target() placed it.
    EXPECT_EQ(physics->woodenTarget->transform()->localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(physics->healthCtrl->currentHealth, 50.0f);
    physics->ActiveTarget();
    Hit(physics, 60);
    // The second death shows that the target can be killed again after a reset and that it reports
    // the new round instead of the old one.
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[1].round, 2);
}

TEST_F(GuideTargetTest, APracticeRangeStandsItsTargetsUpAndEachShotOneAgainLater) {
    auto range = GameObject::Create("PracticeRange");
    // Inactive until the target is its child, so that the range finds it when it starts.
    range->SetActive(false);
    auto practice = range->AddComponent<GuidePractice>();
    practice->standUpDelay = 1.0f;
    auto target = Target<GuideTargetPhy>(0);
    target->transform()->SetParent(range->transform(), false);
    range->SetActive(true);
    driver.RunFrames(1); // Start
    EXPECT_TRUE(target->isUpdating());
    Hit(target, 60);
    EXPECT_EQ(practice->roundsShot(), 1);
    EXPECT_TRUE(target->isDead());
    // Just over the stand-up delay of 1 second set above.
    driver.RunSeconds(1.1);
    EXPECT_FALSE(target->isDead());
    EXPECT_TRUE(target->isUpdating());
    // The round moves on with each standing up: one round shot, so the target now stands for round
    // 2.
    EXPECT_EQ(target->round, 2);
}

TEST_F(GuideTargetTest, ADestroyedPracticeRangeAndItsTargetsAreFreed) {
    auto range = GameObject::Create("PracticeRange");
    range->SetActive(false);
    auto practice = range->AddComponent<GuidePractice>();
    auto target = Target<GuideTarget>(0);
    target->transform()->SetParent(range->transform(), false);
    range->SetActive(true);
    driver.RunFrames(1); // Start: the range holds its targets' callbacks
    // Weak pointers watch the objects without keeping them alive. They must be taken while the
    // strong references still exist.
    const std::weak_ptr<GuidePractice> practiceWatch = practice.shared();
    const std::weak_ptr<GuideTargetBase> targetWatch = target.shared();
    // The test's own references have to go first, or they would keep both objects alive whatever
    // the range does.
    practice = nullptr;
    target = nullptr;
    GameObject::Destroy(range);
    range = nullptr;
    // Lets the destruction finish. If the callbacks and their owner held strong references to each
    // other, the pointers below would not expire even then.
    driver.RunFrames(2);
    EXPECT_TRUE(practiceWatch.expired());
    EXPECT_TRUE(targetWatch.expired());
}

} // namespace
