/*
 * Drives whole battles in simulated time, from the start through a reported game over to whatever
 * follows it: a revive, a result, another round, a replay, the next level or the way home. Report
 * hands in a game over, and RunSeconds or RunUntil then lets the delayed steps happen. The screens
 * are recorded and not shown; a test plays the user by calling the close callback a screen left
 * behind. What the battle tells its caller collects in ends, so an empty ends means that the
 * battle still goes on.
 */
#include "tests/battle/BattleFixture.h"

#include "data/input/FPSInputData.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/kit/damage/ApplyDamage.h"
#include "platform/kit/damage/BodyPartDamageReceiver.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

#include <gtest/gtest.h>

namespace game::testing_battle {
namespace {

class FPSBattleControlTest : public BattleTest {};

// The revive countdown's values with the game time each was sent at.
struct CountDownRecorder {
    std::vector<std::pair<int32_t, double>> counts;
    void OnCount(int32_t n) { counts.emplace_back(n, engine::Time::timeAsDouble()); }
};

TEST_F(FPSBattleControlTest,
       TheReviveCountsThreeTwoOneZeroOneSecondApartAndThePlayerIsBackASecondAfterTheZero) {
    StartBattle();
    CountDownRecorder recorder;
    const auto& counts = recorder.counts;
    // The event keeps the recorder's address, and the recorder lives on this stack frame. It is
    // unregistered below under the same pair of object and method.
    vp_GlobalEvent<int32_t>::Register("BATTLE_UpdateReviveCountDown",
                                      {&recorder, &CountDownRecorder::OnCount});
    const double died = Now();
    Report(GameOverState::AutoTryAgain);
    EXPECT_FALSE(BattleOn()) << "switched off at once";
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 6.0));
    const double back = Now();
    vp_GlobalEvent<int32_t>::Unregister("BATTLE_UpdateReviveCountDown",
                                        {&recorder, &CountDownRecorder::OnCount});
    ASSERT_EQ(counts.size(), 4u);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(counts[i].first, 3 - i);
        // For i = 2 the value is 1 and is due two seconds and one step after the death. The
        // tolerance of 0.02 absorbs frame rounding but not a count that slips by a tenth of a
        // second.
        EXPECT_NEAR(counts[i].second - died, i + driver.realStep(), 0.02)
            << "one frame, then one second apart";
    }
    EXPECT_NEAR(back - counts[3].second, 1.0, 0.02);
}

// Input is set before the report because the report itself must clear it: the checks follow with
// no frame run in between.
TEST_F(FPSBattleControlTest, WhileAResultIsPendingNothingHurtsThePlayerAndHisInputIsCleared) {
    StartBattle();
    FPSInputData::MovementY = 1.0f;
    FPSInputData::ButtonFireDown = true;
    Report(GameOverState::AutoTryAgain);
    EXPECT_EQ(FPSInputData::MovementY, 0.0f);
    EXPECT_FALSE(FPSInputData::ButtonFireDown);
    kit::HealthControllerBase& health = *FPSPlayerControl::Instance()->playerHealthMgr;
    int32_t heard = 0;
    // The listener counts into a local variable by reference, so it has to be removed before the
    // test returns.
    const engine::ListenerId id =
        health.onReceiveDamage.AddListener([&heard](const kit::DamageInfo&) { ++heard; });
    const float before = health.currentHealth;
    kit::DamageInfo hit;
    hit.value = 30;
    health.isImmortal = false; // the battle's own gate, not the flag
    health.TakeDamage(hit);
    health.onReceiveDamage.RemoveListener(id);
    EXPECT_EQ(health.currentHealth, before);
    EXPECT_EQ(heard, 0) << "not even the damage event";
}

TEST_F(FPSBattleControlTest, ABattleEndedWhileItsLevelIsBuiltStaysEndedUnderItsResult) {
    BattleData::InitData(LevelType::Mission, 1, FactionType::VB);
    // Init is called directly, and the report follows before a single frame has run, so the game
    // over arrives while the build is still under way.
    FPSBattleControl::Instance()->Init([this](GameOverState state) { ends.push_back(state); });
    Report(GameOverState::TERWin); // the level is still being built
    // Three seconds give a build that ignored the result enough time to switch the player on and
    // spawn side T.
    RunSeconds(3.0);
    EXPECT_FALSE(FPSPlayerControl::Instance()->playerMgr->gameActive);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::TERWin);
    EXPECT_TRUE(LivingT().empty()) << "no soldier spawns under the result";
    EXPECT_EQ(screens.Count("KillBattleResUI"), 1);
}

TEST_F(FPSBattleControlTest, TheAdvertisementContinueIsOfferedOncePerBattleAndKeepsThePlayerWhereHeDied) {
    StartBattle();
    // A point of the test's own choosing makes a revive at a spawn place visible. Only x and z are
    // compared below, so the height may settle.
    const engine::Vector3 where{3.0f, 0.0f, 4.0f};
    FPSPlayerControl::Instance()->playerTrans->SetPosition(where);
    Report(GameOverState::AdTryAgain);
    ASSERT_EQ(screens.Count("ConfirmUI"), 1);
    EXPECT_TRUE(BattleData::Settlement.IsAdRetryGame);
    // Passing true accepts the offer, and the battle then comes back through the revive countdown,
    // hence the wait of up to six seconds.
    screens.confirmClose(true);
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 6.0));
    const engine::Vector3 revived = FPSPlayerControl::Instance()->playerTrans->position();
    EXPECT_NEAR(revived.x, where.x, 1e-4f);
    EXPECT_NEAR(revived.z, where.z, 1e-4f);
    EXPECT_TRUE(BattleData::Settlement.IsAdRetryGame) << "a revive does not clear the offer";

    // IsAdRetryGame is still set from the first offer, so the same report now leads to the lost
    // result. The 1.5 seconds cover the delay before that screen.
    Report(GameOverState::AdTryAgain); // the second death of the battle
    RunSeconds(1.5);
    EXPECT_EQ(screens.Count("ConfirmUI"), 1) << "no second offer";
    EXPECT_EQ(screens.Count("KillBattleResUI"), 1) << "the lost result";
}

TEST_F(FPSBattleControlTest, ADeclinedContinueShowsTheLostResultASecondLater) {
    StartBattle();
    Report(GameOverState::AdTryAgain);
    screens.confirmClose(false);
    // The two runs bracket the delay: nothing may show at 0.5 s, and the screen must be there at
    // 1.5 s.
    RunSeconds(0.5);
    EXPECT_EQ(screens.Count("KillBattleResUI"), 0) << "the result delay";
    RunSeconds(1.0);
    EXPECT_EQ(screens.Count("KillBattleResUI"), 1);
    EXPECT_TRUE(LivingT().empty()) << "the bodies are released for the result";
}

TEST_F(FPSBattleControlTest, TwoGameOversInOneFrameCountOnce) {
    StartBattle();
    // No frame runs between the three reports, so the first must close the gate at once. The last
    // one would open the offer if it got through, which the ConfirmUI count rules out.
    Report(GameOverState::VBWin);
    Report(GameOverState::TERWin);
    Report(GameOverState::AdTryAgain);
    RunSeconds(2.0);
    EXPECT_EQ(BattleData::Mode.state, GameOverState::VBWin);
    EXPECT_EQ(screens.Count("KillBattleResUI"), 1);
    EXPECT_EQ(screens.Count("ConfirmUI"), 0);
}

TEST_F(FPSBattleControlTest, ANextRoundKeepsTheSettlementAndRebuildsTheLevelAReplayClearsIt) {
    StartBattle();
    BattleData::Settlement.KillCount = 3;
    BattleData::Settlement.IsAdRetryGame = true;
    // The old mode is held by a shared pointer and so stays alive through the rebuild. Its address
    // cannot be reused by the new mode, which makes the comparison below reliable.
    const auto firstMode = FPSLevelControl::Instance()->levelMode;
    Report(GameOverState::NextRound);
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 6.0));
    EXPECT_EQ(BattleData::Settlement.KillCount, 3);
    EXPECT_TRUE(BattleData::Settlement.IsAdRetryGame);
    EXPECT_NE(FPSLevelControl::Instance()->levelMode, firstMode) << "a new mode object for the round";

    // The replay starts from the values the round has just kept, so 3 kills falling to 0 and the
    // flag falling to false are both the replay's doing.
    Report(GameOverState::SettingReplay);
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 2.0));
    EXPECT_EQ(BattleData::Settlement.KillCount, 0);
    EXPECT_FALSE(BattleData::Settlement.IsAdRetryGame);
    EXPECT_TRUE(ends.empty()) << "the battle goes on";
}

TEST_F(FPSBattleControlTest, TheHomePathCallsBackWithNoneBeforeDisposingAndSavesNoProgress) {
    StartBattle();
    Report(GameOverState::SettingHome);
    // The home path needs some frames before it calls back, so the test waits for the callback and
    // checks the disposal after it.
    ASSERT_TRUE(RunUntil([this] { return !ends.empty(); }, 1.0));
    EXPECT_EQ(ends, std::vector<GameOverState>{GameOverState::None});
    // This list notes for each callback whether the battle was still initialised at that moment.
    // One true entry proves the order, since the next line finds the battle disposed.
    EXPECT_EQ(endWhileInitialised, std::vector<bool>{true}) << "called back first, then disposed";
    EXPECT_FALSE(FPSBattleControl::Instance()->IsInitialised());
    EXPECT_EQ(Saved().currLevel, 1);
    EXPECT_EQ(screens.Count("Interstitial"), 0) << "no end advertisement after an interruption";
    EXPECT_FALSE(engine::GameObject::Find(FPSLevelControl::ObstacleRootName));
}

TEST_F(FPSBattleControlTest, NextLevelFromTheResultScreenStartsTheNextBattleInPlace) {
    StartBattle();
    Report(GameOverState::VBWin);
    // The close callback exists only once the delayed result screen has opened. Calling it earlier
    // would call an empty function.
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(screens.resultClose); }, 2.0));
    screens.resultClose(GameOverState::NextLevel);
    ASSERT_TRUE(RunUntil([] { return BattleOn(); }, 2.0));
    EXPECT_EQ(BattleData::Mode.playLevel, 2);
    // The caller was not told of an end, because the next battle starts inside the same control.
    // Level 1 has become level 2 without leaving it.
    EXPECT_TRUE(ends.empty());
}

// A kit body hit in the head by the player: the battle's scale applies while the battle runs,
// and nothing hurts once a result is in.
TEST_F(FPSBattleControlTest, TheBattleInstallsItsDamageRulesIntoTheKit) {
    StartBattle();
    auto body = engine::GameObject::Create("target");
    auto health = body->AddComponent<kit::HealthControllerBase>();
    health->maxHealth = 1000.0f;
    health->ResetHealth();
    body->AddComponent<kit::RagdollSwitch>();
    auto head = engine::GameObject::Create("head");
    // The receiver sits on a child while health and ragdoll sit on the parent, so the hit has to
    // find its way up from the head to the body.
    head->transform()->SetParent(body->transform());
    auto part = head->AddComponent<kit::BodyPartDamageReceiver>();
    part->overrideReactionID = true;
    part->reactionID = kit::DamageInfo::HeadReaction;
    BattleData::Player.DamageScale = 0.1f;
    BattleData::Player.HeadshotDamageScale = 1.2f;
    kit::DamageInfo hit;
    hit.value = 10;
    hit.attacker = kit::Attacker::Player();
    hit.killWeapon = static_cast<int32_t>(KillWeaponType::Glock);
    const float scale =
        BattleData::GetDamageScale(kit::DamageInfo::HeadReaction, hit.attacker, KillWeaponType::Glock);
    // Guards the test's own sense: a scale near one would give the same health as an unscaled hit.
    // With a scale of 2.4, for example, the 10 points become 24 and leave 976.
    ASSERT_GT(scale, 2.0f);
    ASSERT_TRUE(kit::ApplyDamage(head, hit));
    EXPECT_FLOAT_EQ(health->currentHealth,
                    1000.0f - static_cast<float>(engine::Mathf::RoundToInt(10.0f * scale)));

    Report(GameOverState::VBWin);
    const float before = health->currentHealth;
    // The very hit that hurt before is sent again, so the pending result is the one thing that
    // differs.
    kit::ApplyDamage(head, hit);
    EXPECT_FLOAT_EQ(health->currentHealth, before) << "no damage while a result is pending";
}

} // namespace
} // namespace game::testing_battle
