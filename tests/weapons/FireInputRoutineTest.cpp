/*
 * Steps a fire-input routine against a fake port that logs calls as letters, so a single string
 * comparison checks both which calls were made and their order. The table test takes one step per
 * row with a new port and routine. The auto-fire test keeps one routine for five steps, because
 * the ray's answer carries over between them.
 */
#include "weapons/manager/FireInputRoutine.h"

#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

// Records the calls in order: A attack, S stop, B attack begin, E attack end, R ray.
struct RecordingPort : FireInputPort {
    bool fire = false;
    bool autoFireSwitch = false;
    bool canAutoAttack = false;
    bool rayHits = false;
    bool canAttack = false;
    bool attackBegun = false;
    bool cancelled = false;
    std::string calls;

    bool FireDown() const override { return fire; }
    void SetFireDown(bool down) override { fire = down; }
    bool AutoFireSwitch() const override { return autoFireSwitch; }
    bool CanAutoAttack() const override { return canAutoAttack; }
    bool CastAutoFireRay() override {
        // Logged whatever the answer, so a ray that misses still counts as a cast.
        calls += 'R';
        return rayHits;
    }
    bool CanAttack() const override { return canAttack; }
    bool IsAttackBegin() const override { return attackBegun; }
    bool IsCancelAttack() const override { return cancelled; }
    void Attack() override { calls += 'A'; }
    void StopAttack() override { calls += 'S'; }
    void AttackBegin() override { calls += 'B'; }
    void AttackEnd() override { calls += 'E'; }
};

TEST(FireInputRoutineTest, EachModeTurnsButtonWeaponAndRayIntoCalls) {
    using Mode = FPSFireInputMode;
    struct Case {
        Mode mode;
        bool fire;
        bool canAttack;
        bool ray;
        bool begun;
        bool cancelled;
        const char* calls;
    };
    // Auto fire stays off in these rows, which is why a ray that hits with the button up still
    // gives "RS" in Touch mode. TouchUp shoots on release: the press gives "B", and letting go of
    // a begun attack gives "AE". TouchAndAim shoots while held, provided the ray hits: "BRA"
    // against "BR".
    const Case cases[] = {
        {Mode::Touch, true, true, false, false, false, "RA"},
        {Mode::Touch, true, false, false, false, false, "RS"},
        {Mode::Touch, false, true, true, false, false, "RS"},
        {Mode::TouchUp, true, true, false, false, false, "B"},
        {Mode::TouchUp, true, false, false, false, false, "S"},
        {Mode::TouchUp, false, true, false, true, false, "AE"},
        {Mode::TouchUp, false, true, false, true, true, "SE"}, // a cancelled press ends without a shot
        {Mode::TouchUp, false, true, false, false, false, "SE"},
        {Mode::TouchAndAim, true, true, true, false, false, "BRA"},
        {Mode::TouchAndAim, true, true, false, false, false, "BR"},
        {Mode::TouchAndAim, true, false, true, false, false, "S"},
        {Mode::TouchAndAim, false, true, true, false, false, "ES"},
        {Mode::TouchAndAimCloseScope, true, true, true, false, false, "BRAE"},
    };
    for (const Case& c : cases) {
        RecordingPort port;
        port.fire = c.fire;
        port.canAttack = c.canAttack;
        port.rayHits = c.ray;
        port.attackBegun = c.begun;
        port.cancelled = c.cancelled;
        FireInputRoutine routine(1); // first frame: the countdown starts at 0, so the ray is due
        routine.Step(c.mode, port);
        EXPECT_EQ(port.calls, c.calls) << "mode " << static_cast<int>(c.mode) << " fire " << c.fire << " can "
                                       << c.canAttack << " ray " << c.ray;
    }
}

TEST(FireInputRoutineTest, AutoFireCastsEveryOtherFrameAndHoldsTheLastAnswerBetween) {
    RecordingPort port;
    port.canAutoAttack = port.autoFireSwitch = port.canAttack = true;
    FireInputRoutine routine(1);
    // After Restart the first step casts no ray, unlike the new routine in the table test, and it
    // stops because no hit is held yet.
    routine.Restart();
    std::string fired;
    // The third step attacks on the second step's hit although its own target is gone, and the
    // fifth stops on the fourth step's miss although a target is back.
    for (bool target : {true, true, false, false, true}) {
        port.rayHits = target;
        port.calls.clear();
        routine.Step(FPSFireInputMode::Touch, port);
        fired += port.calls;
        fired += '|';
    }
    // frames 1 and 3 without a ray keep the previous answer
    EXPECT_EQ(fired, "S|RA|A|RS|S|");
}

} // namespace
} // namespace game
