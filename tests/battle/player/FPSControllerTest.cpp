/*
 * Runs the player's movement controller on a test rig and checks walking, jumping, crouching,
 * footsteps, a zombie player's healing at rest, the bomb-site test and the death view. A test
 * writes the stick and buttons into the static FPSInputData, runs a number of frames and reads the
 * result from the controller or the rig's transforms. Sixty frames make one second, so frame
 * counts here are also times. Input set for one step stays in force until it is overwritten, which
 * is why table rows set what they depend on again.
 */
#include "battle/player/FPSController.h"

#include "battle/bomb/FPSTimeBombControl.h"

#include "core/framework/events/vp_GlobalEvent.h"
#include "tests/battle/player/PlayerRigFixture.h"

#include <cmath>
#include <vector>

using namespace engine;
using namespace game;
using player_test::PlayerRigFixture;

namespace {

class FPSControllerTest : public PlayerRigFixture {
protected:
    // Ground speed (m/s) on each axis over a second of walking with the stick at (x, y).
    Vector3 GroundVelocity(float x, float y) {
        FPSInputData::MovementX = x;
        FPSInputData::MovementY = y;
        // A few frames go by first, so that the change of stick or stance is not part of the
        // measured second. The second run lasts exactly one second, so the distance covered equals
        // the speed.
        Run(6);
        Vector3 start = Position();
        Run(60);
        Vector3 moved = Position() - start;
        return {moved.x, 0.0f, moved.z};
    }
    // Highest foot height (m) reached within three seconds after a jump request.
    float JumpApex() {
        float start = Position().y;
        float apex = start;
        mover->TriggerJump();
        // Height is sampled on every frame because the peak lies between take-off and landing. The
        // three seconds also cover the landing, which a caller checks afterwards.
        for (int i = 0; i < 180; ++i) {
            Run(1);
            apex = std::max(apex, Position().y);
        }
        return apex - start;
    }
    static Ref<AudioClip> Clip(const std::string& name) { return MakeRef<AudioClip>(name, 0.3f); }
};

TEST_F(FPSControllerTest, GroundSpeedFollowsTheStickWithOnlyAFullDiagonalReduced) {
    struct Row {
        const char* name;
        float x, y;
        bool crouching;
        float expectX, expectZ; // m/s
    };
    const float walk = mover->walkSpeed;
    const float crouchSpeed = mover->crouchSpeed;
    const std::vector<Row> rows = {
        {"forward", 0, 1, false, 0, walk},
        {"full diagonal", 1, 1, false, 0.7071f * walk, 0.7071f * walk},
        {"partial diagonal is not reduced", 0.8f, 0.8f, false, 0.8f * walk, 0.8f * walk},
        {"strafe left", -1, 0, false, -walk, 0},
        {"crouching forward", 0, 1, true, 0, crouchSpeed},
    };
    for (const Row& row : rows) {
        FPSInputData::ButtonCrouchDown = row.crouching;
        Vector3 velocity = GroundVelocity(row.x, row.y);
        EXPECT_NEAR(velocity.x, row.expectX, 0.05f) << row.name;
        EXPECT_NEAR(velocity.z, row.expectZ, 0.05f) << row.name;
    }
}

TEST_F(FPSControllerTest, AWeaponsMoveSpeedScalesTheBaseSpeedAndTheFootstepInterval) {
    BattleData::Player.PlayerMoveSpeed = 5.0f;
    BattleData::Player.DefaultJumpSpeed = 6.5f;
    // 250 is the neutral weapon speed: the base of 5 stays 5. At 200 the factor is 200 / 250 =
    // 0.8, so walking drops to 4 and the footstep interval becomes 0.08 * 4 = 0.32.
    mover->UpdateSpeed(250.0f, KillWeaponType::AK47);
    EXPECT_FLOAT_EQ(mover->walkSpeed, 5.0f);
    EXPECT_FLOAT_EQ(mover->jumpSpeed, 6.5f);
    mover->UpdateSpeed(200.0f, KillWeaponType::AK47);
    EXPECT_FLOAT_EQ(mover->walkSpeed, 4.0f);
    EXPECT_FLOAT_EQ(mover->walkClipDuration, 0.08f * 4.0f);
    // The running step timer is set to the new interval as well, so the new cadence counts from
    // the weapon change.
    EXPECT_FLOAT_EQ(mover->stepClipDt, mover->walkClipDuration);
}

TEST_F(FPSControllerTest, AJumpPeaksAtSpeedSquaredOverTwiceGravity) {
    ASSERT_TRUE(mover->grounded);
    float apex = JumpApex();
    // The tolerance leaves room for the jump being worked out in frame steps, not as a smooth
    // curve.
    float expected = mover->jumpSpeed * mover->jumpSpeed / (2.0f * mover->gravity); // 1.6 m
    EXPECT_NEAR(apex, expected, 0.1f);
    EXPECT_TRUE(mover->grounded) << "landed again";
}

TEST_F(FPSControllerTest, AJumpRequestedInTheAirIsCarriedOutOnLanding) {
    mover->TriggerJump();
    Run(5);
    ASSERT_FALSE(mover->grounded);
    mover->TriggerJump(); // buffered
    int airborneAgain = 0;
    bool landed = false;
    // Looks for ground contact followed by a frame in the air. The index doubles as the found
    // flag: the landing needs an earlier pass, so it cannot be 0 when it is set.
    for (int i = 0; i < 120 && airborneAgain == 0; ++i) {
        Run(1);
        if (mover->grounded) {
            landed = true;
        } else if (landed) {
            airborneAgain = i;
        }
    }
    EXPECT_GT(airborneAgain, 0) << "the second jump left the ground after landing";
    // The buffered request is used up by the second jump and does not cause a third.
    EXPECT_FALSE(mover->canJump);
}

TEST_F(FPSControllerTest, AntiBunnyHopMakesAnEarlyRequestWaitForTheGroundedFrames) {
    mover->antiBunnyHopFactor = 5;
    // The count of grounded frames starts from zero here. After 3 frames it is below the factor of
    // 5, and after 7 it has passed it, so the jump falls between the two checks.
    mover->jumpTimer = 0; // just landed
    mover->TriggerJump();
    Run(3);
    EXPECT_TRUE(mover->grounded) << "the request waits";
    Run(4);
    EXPECT_FALSE(mover->grounded) << "and is carried out once the count is reached";
}

TEST_F(FPSControllerTest, CrouchingResizesBothCapsulesAndLowersTheEyeTarget) {
    struct Row {
        bool crouching;
        float controllerHeight, controllerCenter, capsuleHeight, capsuleCenter, eye;
    };
    for (const Row& row :
         {Row{false, 1.7f, 0.85f, 1.9f, 0.95f, 1.5f}, Row{true, 1.0f, 0.5f, 1.0f, 0.5f, 0.95f}}) {
        FPSInputData::ButtonCrouchDown = row.crouching;
        Run(1);
        EXPECT_FLOAT_EQ(mover->characterController()->height(), row.controllerHeight) << row.crouching;
        EXPECT_FLOAT_EQ(mover->characterController()->center().y, row.controllerCenter) << row.crouching;
        EXPECT_FLOAT_EQ(mover->hitCapsule()->height(), row.capsuleHeight) << row.crouching;
        EXPECT_FLOAT_EQ(mover->hitCapsule()->center().y, row.capsuleCenter) << row.crouching;
        EXPECT_FLOAT_EQ(mover->cameraHeight, row.eye) << row.crouching;
    }
}

TEST_F(FPSControllerTest, TheEyeHeightClosesAShareOfItsDistanceEachGroundedFrameAndFreezesInTheAir) {
    // Starts the eye 0.5 below its standing target of 1.5, so that after one frame it must have
    // risen by 0.5 times the share.
    pivot->SetLocalPosition({0, 1.0f, 0});
    Run(1);
    float share = FrameStep * mover->crouchAnimSpeed;
    EXPECT_NEAR(pivot->localPosition().y, 1.0f + 0.5f * share, 1e-4f);
    Run(120);
    EXPECT_NEAR(pivot->localPosition().y, 1.5f, 1e-3f);

    // Crouch and jump are requested together: the eye target drops to 0.95 straight away, but the
    // eye may not follow it until the body is back on the ground.
    FPSInputData::ButtonCrouchDown = true;
    mover->TriggerJump();
    Run(1); // the jump frame: a request was pending, the eye stays
    EXPECT_NEAR(pivot->localPosition().y, 1.5f, 1e-3f);
    Run(10);
    ASSERT_FALSE(mover->grounded);
    EXPECT_NEAR(pivot->localPosition().y, 1.5f, 1e-3f) << "frozen in the air";
    // Long enough both to land and to ease down to the crouching height.
    Run(180);
    EXPECT_NEAR(pivot->localPosition().y, 0.95f, 1e-3f) << "eased down once landed";
}

TEST_F(FPSControllerTest, FootstepsKeepTheirCadenceAndAreSilentCrouchingOrBelowHalfStick) {
    mover->stepClips = {Clip("Step1"), Clip("Step2"), Clip("Step3")};
    mover->UpdateStepRate(0.4f);
    struct Row {
        const char* name;
        float x, y;
        bool crouching;
        int stepsInTwoSeconds;
    };
    const std::vector<Row> rows = {
        {"walking forward", 0, 1, false, 5},
        {"strafing", 0.6f, 0, false, 5},
        {"half stick", 0.5f, 0.5f, false, 0},
        {"crouching", 0, 1, true, 0},
    };
    for (const Row& row : rows) {
        FPSInputData::MovementX = row.x;
        FPSInputData::MovementY = row.y;
        FPSInputData::ButtonCrouchDown = row.crouching;
        // Restarts the interval for every row; otherwise a row would inherit the time left over
        // from the one before and its count could be off by one.
        mover->UpdateStepRate(0.4f);
        int steps = 0;
        int last = mover->stepClipIndex;
        for (int i = 0; i < 120; ++i) {
            Run(1);
            // A step is recognised by the clip index moving on, which needs more than one clip.
            // The clips play in turn, so index 2 is followed by 0.
            if (mover->stepClipIndex != last) {
                ++steps;
                EXPECT_EQ(mover->stepClipIndex, (last + 1) % 3) << row.name;
                last = mover->stepClipIndex;
            }
        }
        EXPECT_EQ(steps, row.stepsInTwoSeconds) << row.name;
    }
}

TEST_F(FPSControllerTest, WalkingWithNoFootstepClipsPlaysNothing) {
    mover->stepClips.clear();
    // At this interval about ten steps would fall due within the second walked, so the empty clip
    // list is really put to the test.
    mover->UpdateStepRate(0.1f);
    FPSInputData::MovementY = 1.0f;
    Run(60);
    EXPECT_EQ(mover->stepClipIndex, 0);
    EXPECT_GT(Position().z, 1.0f) << "the body still walks";
}

TEST_F(FPSControllerTest, AStandingZombieHealsEveryFiveSecondsAndTheFirstStepRestartsTheCount) {
    BattleData::Settlement.PlayerIsZombie = true;
    BattleData::Player.PlayerIdleAddHealthRate = 0.2f;
    std::vector<float> heals;
    std::vector<float>* journal = &heals;
    mover->addHealth = [journal](float rate) { journal->push_back(rate); };
    // Two frames more than five seconds, enough for one heal and far too short for a second.
    Run(60 * 5 + 2);
    ASSERT_EQ(heals.size(), 1u) << "the body stands exactly still on flat ground";
    EXPECT_FLOAT_EQ(heals[0], 0.2f);
    Run(60 * 4);
    FPSInputData::MovementY = 1.0f;
    // A single frame of walking after four idle seconds. Had the count gone on, the next four
    // seconds would take it past five and heal again.
    Run(1);
    FPSInputData::MovementY = 0.0f;
    Run(60 * 4);
    EXPECT_EQ(heals.size(), 1u) << "the step restarted the count";
    // Four seconds since the step plus a little over one more pass the five-second mark, so the
    // second heal is due.
    Run(60 + 5);
    EXPECT_EQ(heals.size(), 2u);
}

// Collects the answers sent over the global event, which is registered with an object and one of
// its methods.
struct BombAreaListener {
    std::vector<bool> answers;
    void OnAnswer(bool inArea) { answers.push_back(inArea); }
};

TEST_F(FPSControllerTest, TheBombSiteTestNeedsStandingStillInACircleWithTheBombOrOnTheVBSide) {
    BombAreaListener listener;
    vp_GlobalEvent<bool>::Register("MODE_EnterInstallBombArea", {&listener, &BombAreaListener::OnAnswer});
    BattleData::Mode.IsPVPBlastingMode = true;
    auto bomb = FPSTimeBombControl::Instance();
    struct Row {
        const char* name;
        Vector3 siteA;
        bool vb, holdsBomb, moving;
        bool expected;
    };
    const std::vector<Row> rows = {
        {"T side holding the bomb at site A", {2, 0, 2}, false, true, false, true},
        {"VB side without the bomb", {1, 0, 0}, true, false, false, true},
        {"T side without the bomb", {1, 0, 0}, false, false, false, false},
        {"moving inside the circle", {0, 0, 0}, true, true, true, false},
        {"beyond 3 m", {3.5f, 0, 0}, true, true, false, false},
        {"site above the head", {0, 2, 0}, true, true, false, false},
    };
    for (const Row& row : rows) {
        bomb->blastingInstallAreaOne = Position() + row.siteA;
        // The second site is moved 50 m off, so that site A alone decides the answer.
        bomb->blastingInstallAreaTwo = Position() + Vector3(50, 0, 0);
        MatchData::currentFactionType = row.vb ? FactionType::VB : FactionType::T;
        bomb->holdBombObj = row.holdsBomb ? 1 : 0;
        // Even a stick value of 0.01 counts as moving.
        FPSInputData::MovementX = row.moving ? 0.01f : 0.0f;
        listener.answers.clear();
        Run(1);
        // One frame must send exactly one answer, including when that answer is no.
        ASSERT_EQ(listener.answers.size(), 1u) << row.name;
        EXPECT_EQ(listener.answers[0], row.expected) << row.name;
    }
    // The listener is a local object, so it has to be taken off the event before it goes out of
    // scope.
    vp_GlobalEvent<bool>::Unregister("MODE_EnterInstallBombArea", {&listener, &BombAreaListener::OnAnswer});
}

TEST_F(FPSControllerTest, TheDeathViewPitchesDownADegreeAFrameToThirtyFiveAndHidesTheWeaponCamera) {
    mover->PlayDeathAnim();
    EXPECT_FALSE(mover->weaponCamera->gameObject()->activeSelf());
    Run(10);
    float pitch = camera->transform()->localEulerAngles().x;
    EXPECT_NEAR(pitch, 11.0f, 0.5f);
    // Seventy frames in all would be about 70 degrees at this pace, so the exact 35 shows that the
    // pitch stops at its limit.
    Run(60);
    EXPECT_NEAR(camera->transform()->localEulerAngles().x, 35.0f, 1e-3f);
    // The reset has to undo the death view completely: the weapon camera, the rig's tag and layer,
    // and the pitch.
    mover->ResetData(true);
    EXPECT_TRUE(mover->weaponCamera->gameObject()->activeSelf());
    EXPECT_EQ(rig->tag(), "Player");
    EXPECT_EQ(rig->layer(), 8);
    EXPECT_NEAR(camera->transform()->localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(FPSControllerTest, NothingMovesWhileTheBattleIsOff) {
    mover->SetActive(false);
    FPSInputData::MovementY = 1.0f;
    Vector3 before = Position();
    Run(30);
    // The positions are compared exactly, height included, so not even gravity may move the body
    // while it is off.
    EXPECT_EQ(Position(), before);
}

} // namespace
