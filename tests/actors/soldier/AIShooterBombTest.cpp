/*
 * Checks how a soldier deals with the time bomb: who may fetch, plant or defuse it, what reaching
 * the plant position changes, and what death or a finished plant leaves behind. The fixture builds
 * one soldier and places the plant position; the tests set the bomb's state and the soldier's
 * flags, call the soldier's methods and read the results back from both. The bomb is a single
 * object reached through Instance(), so soldier and test look at the same state. Only the planting
 * test lets time pass, through the driver.
 */
#include "actors/soldier/AIShooter.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "battle/BattleSeams.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "flow/boot/GameComponents.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "tests/platform/kit/KitFixture.h"

using namespace game;

namespace {

// A soldier built from its template at the origin, and the bomb with its plant position 10 m
// away along +x.
class AIShooterBombTest : public kit_test::KitFixture {
protected:
    engine::Ref<AIShooter> soldier;

    void SetUp() override {
        KitFixture::SetUp();
        BattleSeams::Install(); // the bodies reach the battle's managers
        // Component types, the animator content root and the template folder are all registered
        // before the Load below, which needs them to turn the path AI/Models/Terrorist into a
        // working body.
        GameComponents::Register();
        AnimatorControllerDocuments::SetContentRoot(FPS_SOURCE_DIR "/content");
        engine::TemplateDocument::RegisterFolder(std::filesystem::path(FPS_SOURCE_DIR) / "content" /
                                                 "templates");
        soldier =
            engine::Object::Instantiate(engine::Resources::Load<engine::GameObject>("AI/Models/Terrorist"))
                ->GetComponent<AIShooter>();
        Bomb().aiInstallBombArea = {10, 0, 0};
    }
    static FPSTimeBombControl& Bomb() { return *FPSTimeBombControl::Instance(); }
};

// What the bomb behaviours ask, by the bomb's state and the soldier's side and flags.
TEST_F(AIShooterBombTest, TheBombQuestionsFollowTheStateTheSideAndTheSoldiersFlags) {
    // One situation and the seven answers it must give. The order in answers must match the order
    // of the calls in the loop, since the arrays are compared by position.
    struct Row {
        const char* name;
        TimeBombState state;
        FactionType side;
        bool carrying, atPlant, arrived;
        // CanFindTimeBomb, CanRunInstallBombArea, AICanInstallTimeBomb, AIInstallTimeBombEnd,
        // AICanUnInstallTimeBomb, AIFindTimeBombEnd, RunInstallBombAreaEnd
        std::array<bool, 7> answers;
    };
    using enum TimeBombState;
    // Neighbouring rows show what decides an answer. With the bomb dropped, CanFindTimeBomb is 1
    // for T and 0 for VB. With it planted, a VB with both flags false gets 1 from
    // CanRunInstallBombArea, but once arrived is true it gets 0 even with atPlant false: having
    // been there is enough.
    const Row rows[] = {
        {"no bomb in play", None, FactionType::T, false, false, false, {0, 0, 0, 0, 0, 0, 0}},
        {"T carrier on its way", Hold, FactionType::T, true, false, false, {0, 1, 0, 0, 0, 1, 0}},
        {"T carrier at the site", Hold, FactionType::T, true, true, true, {0, 0, 1, 0, 0, 1, 1}},
        {"T team mate of a carrier", Hold, FactionType::T, false, false, false, {0, 0, 0, 0, 0, 1, 0}},
        {"T with the bomb on the ground",
         Dropped,
         FactionType::T,
         false,
         false,
         false,
         {1, 0, 0, 0, 0, 0, 0}},
        {"VB with the bomb on the ground",
         Dropped,
         FactionType::VB,
         false,
         false,
         false,
         {0, 0, 0, 0, 0, 0, 0}},
        {"T after its plant", Settlement, FactionType::T, false, true, true, {0, 0, 0, 1, 0, 1, 1}},
        {"VB on its way to a planted bomb",
         Settlement,
         FactionType::VB,
         false,
         false,
         false,
         {0, 1, 0, 0, 0, 0, 0}},
        {"VB at a planted bomb", Settlement, FactionType::VB, false, true, true, {0, 0, 0, 0, 1, 1, 1}},
        {"VB that reached the bomb and left",
         Settlement,
         FactionType::VB,
         false,
         false,
         true,
         {0, 0, 0, 0, 0, 1, 0}},
        {"VB during a defuse", Uninstalling, FactionType::VB, false, false, false, {0, 1, 0, 0, 0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All inputs are written for every row because one soldier and one bomb serve the whole
        // table; a field left out would keep the previous row's value.
        Bomb().currentBombState = row.state;
        soldier->faction = row.side;
        soldier->isHoldtimeBomb = row.carrying;
        soldier->isInInstallPos = row.atPlant;
        soldier->arrivedInstallArea = row.arrived;
        const std::array<bool, 7> answers{soldier->CanFindTimeBomb(),        soldier->CanRunInstallBombArea(),
                                          soldier->AICanInstallTimeBomb(),   soldier->AIInstallTimeBombEnd(),
                                          soldier->AICanUnInstallTimeBomb(), soldier->AIFindTimeBombEnd(),
                                          soldier->RunInstallBombAreaEnd()};
        EXPECT_EQ(answers, row.answers);
    }
}

TEST_F(AIShooterBombTest, ADefenderReachingAPlantedBombLooksForAnAmbushButACarrierKeepsItsPatrol) {
    for (const bool carrying : {false, true}) {
        SCOPED_TRACE(carrying ? "carrier" : "defender");
        Bomb().currentBombState = carrying ? TimeBombState::Hold : TimeBombState::Settlement;
        soldier->isHoldtimeBomb = carrying;
        // Reset in each round: the first leaves the soldier on FindRandomAmbush, which would
        // otherwise still be set when the carrier is checked.
        soldier->SetPatrolAction(vAIPatrolActionType::PatrolWaypoint);
        soldier->transform()->SetPosition({9, 0, 0}); // within 1.5 m of the plant position
        soldier->RunInstallBombArea();
        EXPECT_TRUE(soldier->isInInstallPos);
        EXPECT_TRUE(soldier->arrivedInstallArea);
        EXPECT_EQ(soldier->patrolAction(),
                  carrying ? vAIPatrolActionType::PatrolWaypoint : vAIPatrolActionType::FindRandomAmbush);
    }
}

TEST_F(AIShooterBombTest, ADyingCarrierDropsTheBombWhereItLiesOnlyWhileTheBombIsHeld) {
    soldier->faction = FactionType::T;
    // Neither the origin nor the plant position, so a drop at (3, 0, 4) can only come from where
    // the soldier stands.
    soldier->transform()->SetPosition({3, 0, 4});
    soldier->HoldTimeBomb();
    ASSERT_EQ(Bomb().currentBombState, TimeBombState::Hold);
    ASSERT_TRUE(soldier->IsHoldTimeBomb());
    soldier->AIDeadInBlastingMode();
    EXPECT_EQ(Bomb().currentBombState, TimeBombState::Dropped);
    EXPECT_EQ(Bomb().bombDropedPos, engine::Vector3(3, 0, 4));
    EXPECT_FALSE(soldier->IsHoldTimeBomb());

    // Planted meanwhile (its flag outlived the hand-over): the bomb stays where it is.
    soldier->isHoldtimeBomb = true;
    Bomb().currentBombState = TimeBombState::Settlement;
    // Moved so that a second drop would show, by turning (3, 0, 4) into (7, 0, 7). The soldier's
    // own flag must be cleared in this state too.
    soldier->transform()->SetPosition({7, 0, 7});
    soldier->AIDeadInBlastingMode();
    EXPECT_EQ(Bomb().currentBombState, TimeBombState::Settlement);
    EXPECT_EQ(Bomb().bombDropedPos, engine::Vector3(3, 0, 4));
    EXPECT_FALSE(soldier->IsHoldTimeBomb());
}

TEST_F(AIShooterBombTest, APlantStartsOnceAndItsEndSendsTheSoldierToAnAmbushEmptyHanded) {
    soldier->faction = FactionType::T;
    soldier->HoldTimeBomb();
    soldier->AIInstallBomb();
    EXPECT_TRUE(soldier->IsAIDealingWithTimeBomb());
    EXPECT_TRUE(Bomb().IsSoldierActionRunning());
    soldier->AIInstallBomb(); // already busy: nothing new
    // Half a second more than the action takes, so the checks do not hang on the exact frame in
    // which the plant ends.
    driver.RunSeconds(FPSTimeBombControl::SoldierActionSeconds + 0.5);
    EXPECT_EQ(Bomb().currentBombState, TimeBombState::Settlement);
    EXPECT_FALSE(soldier->IsAIDealingWithTimeBomb());
    EXPECT_FALSE(soldier->IsHoldTimeBomb());
    EXPECT_EQ(soldier->patrolAction(), vAIPatrolActionType::FindRandomAmbush);
}

} // namespace
