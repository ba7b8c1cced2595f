/*
 * Checks the game's decisions by running each one inside a real two-state graph instead of calling
 * it directly. A table row gives the decision's JSON, a function that prepares the fake body, and
 * the expected answer; Decide() builds the graph, updates it once and reads the answer from the
 * state reached. Rows share nothing but the behaviour registry, since the runtime, body and
 * controller are made anew for each. A second test feeds the parser a bad enum name and checks
 * where the error points.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "tests/actors/behaviours/FakeSoldierBody.h"

namespace behaviours_test {
namespace {

// Each decision as one row: its document entry, the body it is asked about, the answer.
struct Row {
    // Printed when the row fails, and the quickest way to find it, since all rows share one
    // EXPECT.
    const char* name;
    nlohmann::json decision;
    // Runs on a fresh body with default fields, before the graph is updated, so it needs to set
    // only what differs from the defaults.
    std::function<void(FakeSoldierBody&)> arrange;
    bool expected;
};

bool Decide(const Row& row) {
    // Clears what the previous row left in the runtime, so rows do not depend on their order.
    engine::Runtime::Reset();
    FakeSoldierBody body;
    body.claims = std::make_shared<game::CombatPointClaims>(body.noPoints);
    row.arrange(body);
    // The decision leads from S to T; the runner is in T afterwards exactly when it was true.
    nlohmann::json decision = row.decision;
    // T has no transitions, so once the decision has led there the runner has no way back to S
    // that could hide a true answer.
    const nlohmann::json graph = {
        {"$type", "BehaviourGraph"},
        {"name", "test"},
        {"entry", "S"},
        {"states",
         {{{"name", "S"}, {"transitions", {{{"decisions", {decision}}, {"true", "T"}}}}}, {{"name", "T"}}}}};
    auto fsm = engine::GameObject::Create("body")->AddComponent<kit::FSMBehaviourController>();
    fsm->SetGraph(kit::BehaviourGraph::Parse(graph, "test.json", Registry()));
    fsm->UpdateGraph(body);
    // T is entry 1 of the document's states but index 3 for the runner, so the two numberings
    // differ. The "stateIndex" of a Check FSM State decision uses the document's: 0 matches while
    // the runner is in S.
    return fsm->currentStateIndex() == 3;
}

// Leaves the defaults: a shooter with a combat layer, no target, no area, no noise, no combat
// point, and health 100 of 100.
auto Nothing = [](FakeSoldierBody&) {};

// Puts the noise on the z axis, so its distance from a body at the origin is simply |z|.
kit::Noise NoiseAt(float z, kit::NoiseType type = kit::NoiseType::Gunshot) {
    kit::Noise noise;
    noise.position = {0, 0, z};
    noise.type = type;
    return noise;
}
// Clears only the shooter flag; the combat flag stays true. NotCombat does the reverse, so a row
// shows which of the two a decision depends on.
auto NotSoldier = [](FakeSoldierBody& b) { b.shooter = false; };
auto NotCombat = [](FakeSoldierBody& b) { b.combat = false; };

TEST(GameDecisionsTest, EachDecisionAnswersItsOneQuestion) {
    using J = nlohmann::json;
    // Several rows pin the answer for missing data, and it is not uniformly false: with no target
    // the target counts as dead, with nothing heard the noise check is true, and with no point
    // held the has-point check is true. Graphs depend on these answers, so keep them when changing
    // a decision.
    const Row rows[] = {
        {"patrol kind matches", J{{"name", "Check Patrol Type"}, {"checkType", "Idle"}},
         [](FakeSoldierBody& b) { b.patrol = game::vAIPatrolActionType::Idle; }, true},
        {"patrol kind differs", J{{"name", "Check Patrol Type"}, {"checkType", "Idle"}}, Nothing, false},
        {"battle kind matches", J{{"name", "Check Battle Type"}, {"checkType", "MoveToBunker"}},
         [](FakeSoldierBody& b) { b.battle = game::vAIBattleActionType::MoveToBunker; }, true},
        {"no waypoint area", J{{"name", "Has WayPointArea?"}}, Nothing, false},
        {"no point held: has-point says true", J{{"name", "Check Has CombatPoint"}}, Nothing, true},
        {"has-point without combat layer", J{{"name", "Check Has CombatPoint"}}, NotCombat, false},
        {"in combat", J{{"name", "Is in Combat"}}, [](FakeSoldierBody& b) { b.inCombat = true; }, true},
        {"not a soldier has no gun", J{{"name", "Has Shooter Weapon?"}}, NotSoldier, false},
        {"no target counts as dead", J{{"name", "Target is Dead?"}}, Nothing, true},
        {"a living target", J{{"name", "Target is Dead?"}}, [](FakeSoldierBody& b) { b.target = true; },
         false},
        {"target within combat range", J{{"name", "Check Target Is In Combat Range"}},
         [](FakeSoldierBody& b) {
             // Exactly the body's default combat range of 40, so the limit itself is inside. The
             // next row, at 40.5, is outside.
             b.target = true;
             b.targetDistance = 40.0f;
         },
         true},
        {"target beyond combat range", J{{"name", "Check Target Is In Combat Range"}},
         [](FakeSoldierBody& b) {
             b.target = true;
             b.targetDistance = 40.5f;
         },
         false},
        {"sees the target", J{{"name", "Can See Target"}}, [](FakeSoldierBody& b) { b.target = true; }, true},
        {"distance greater",
         J{{"name", "Check Target Distance"}, {"compareMethod", "Greater"}, {"distance", 10}},
         [](FakeSoldierBody& b) {
             b.target = true;
             b.targetDistance = 10.5f;
         },
         true},
        {"distance equal needs an exact match",
         J{{"name", "Check Target Distance"}, {"compareMethod", "Equal"}, {"distance", 10}},
         [](FakeSoldierBody& b) {
             // A float can tell 10.0001 from 10, so an exact comparison says false. A comparison
             // with a tolerance of 0.001 would say true and fail this row.
             b.target = true;
             b.targetDistance = 10.0001f;
         },
         false},
        {"distance without target",
         J{{"name", "Check Target Distance"}, {"compareMethod", "Less"}, {"distance", 10}}, Nothing, false},
        {"nothing heard is true",
         J{{"name", "Check For Noise Distance"}, {"compareMethod", "Less"}, {"distance", 1}}, Nothing, true},
        {"the nearest noise heard, not the last",
         J{{"name", "Check For Noise Distance"},
           {"findNewNoise", true},
           {"compareMethod", "Less"},
           {"distance", 5}},
         [](FakeSoldierBody& b) {
             // The two sources disagree on purpose: the nearest noise is at 3, which is less than
             // 5, while the last one is at 20, which is not. Only a decision that searches the
             // heard noises answers true.
             b.heard = {NoiseAt(3), NoiseAt(20)};
             b.noise = b.heard.back();
         },
         true},
        {"the nearest noise of the kinds named",
         J{{"name", "Check For Noise Distance"},
           {"findNewNoise", true},
           {"specificType", true},
           {"noiseTypes", {"Explosion"}},
           {"compareMethod", "Less"},
           {"distance", 5}},
         [](FakeSoldierBody& b) {
             // The gunshot at 3 would pass the limit but is not of a named kind. The explosion at
             // 20 is what remains, and 20 < 5 is false.
             b.heard = {NoiseAt(3), NoiseAt(20, kit::NoiseType::Explosion)};
         },
         false},
        {"a far noise is not less",
         J{{"name", "Check For Noise Distance"}, {"compareMethod", "Less"}, {"distance", 5}},
         [](FakeSoldierBody& b) {
             // The optional has to be given a value before its position is written. `heard` stays
             // empty because this row leaves out "findNewNoise", so the decision goes by the last
             // noise.
             b.noise = kit::Noise{};
             b.noise->position = {0, 0, 20};
         },
         false},
        {"health defaults: alive", J{{"name", "Check Health Rate"}}, Nothing, true},
        {"health defaults: dead at 0", J{{"name", "Check Health Rate"}},
         [](FakeSoldierBody& b) { b.health = 0; }, false},
        {"health less than half", J{{"name", "Check Health Rate"}, {"checkValue", "Less"}, {"value", 50}},
         [](FakeSoldierBody& b) { b.health = 49; }, true},
        {"zombie skill unused", J{{"name", "Can Use Zombie Skill?"}},
         [](FakeSoldierBody& b) { b.melee = true; }, true},
        {"zombie skill on a soldier", J{{"name", "Can Use Zombie Skill?"}}, Nothing, false},
        {"bomb question of a non-soldier", J{{"name", "Check FindTimeBomb"}}, NotSoldier, false},
        {"no friend to follow", J{{"name", "Has Follow Target"}}, Nothing, false},
        {"a friend to follow", J{{"name", "Has Follow Target"}},
         [](FakeSoldierBody& b) { b.following = true; }, true},
        {"FSM state index 0 is the first document state", J{{"name", "Check FSM State"}, {"stateIndex", 0}},
         Nothing, true},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the results of those after it.
    for (const Row& row : rows) {
        EXPECT_EQ(Decide(row), row.expected) << row.name;
    }
    // Decide() resets only at its start, so the object made for the last row is cleared here.
    engine::Runtime::Reset();
}

// A misspelt enum value has to fail while the graph is parsed. No body or controller is created
// here, so the error can come from nothing else.
TEST(GameDecisionsTest, AnUnknownMemberNameIsRefusedAtLoad) {
    const nlohmann::json graph = {
        {"$type", "BehaviourGraph"},
        {"name", "test"},
        {"entry", "S"},
        {"states",
         {{{"name", "S"},
           {"transitions",
            {{{"decisions", {{{"name", "Check Patrol Type"}, {"checkType", "Sleep"}}}}, {"true", "S"}}}}}}}};
    // EXPECT_THROW would check just the type of the error. Catching it lets the test look at the
    // path and the reason, and FAIL covers the case where parsing succeeds.
    try {
        kit::BehaviourGraph::Parse(graph, "soldier.json", Registry());
        FAIL() << "loaded";
    } catch (const kit::BehaviourGraphError& error) {
        // The path names the decision entry, not the "checkType" member inside it; the reason then
        // has to carry the bad value.
        EXPECT_EQ(error.jsonPath(), "/states/0/transitions/0/decisions/0");
        EXPECT_NE(error.reason().find("Sleep"), std::string::npos);
    }
}

} // namespace
} // namespace behaviours_test
