/*
 * Runs small behaviour graphs, written as JSON in the tests, through the parser and the state
 * runner, and checks the exact order in which actions and decisions are called. The test
 * behaviours write to a journal held by the fixture, and flags set by a test decide which
 * transitions match. A test loads a graph, sets flags, calls Update, then compares the journal or
 * the current state. Further tests cover the errors for documents that do not load and the timer
 * store's interval rule.
 */
#include "platform/kit/behaviour/FSMBehaviourController.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/kit/behaviour/BehaviourRegistry.h"
#include "tests/platform/kit/KitFixture.h"
#include "tests/platform/kit/behaviour/FakeBody.h"

using namespace kit;
using nlohmann::json;

namespace {

// The runner on a fake body, with a registry of two test behaviours: "Record" journals its
// label and execution type; "Flag" answers the named flag of the fixture.
class FSMBehaviourControllerTest : public kit_test::KitFixture {
protected:
    BehaviourRegistry registry;
    kit_test::FakeBody body;
    engine::Ref<FSMBehaviourController> fsm;
    // The behaviours keep references to the journal and the flags. The base TearDown resets the
    // engine while these members still exist.
    std::vector<std::string> journal;
    std::map<std::string, bool> flags;

    class Record final : public StateAction {
    public:
        Record(std::vector<std::string>& journal, std::string label)
            : journal(journal), label(std::move(label)) {}
        void DoAction(FSMBehaviourController&, ExecutionType type) override {
            // The index is the numeric execution type, whose values are the mask bits: 1 update, 2
            // enter, 4 exit. 0 and 3 are no single type, so their names stay empty.
            static const char* names[] = {"", "update", "enter", "", "exit"};
            journal.push_back(label + " " + names[static_cast<int>(type)]);
        }

    private:
        std::vector<std::string>& journal;
        std::string label;
    };
    class Flag final : public StateDecision {
    public:
        Flag(std::map<std::string, bool>& flags, std::vector<std::string>& journal, std::string key)
            : flags(flags), journal(journal), key(std::move(key)) {}
        bool Decide(FSMBehaviourController&) override {
            // The question is noted before it is answered, so a journal also shows which decisions
            // were never asked.
            journal.push_back("ask " + key);
            // Indexing the map adds a missing key as false, so a flag that a test leaves unset
            // answers no.
            return flags[key];
        }

    private:
        std::map<std::string, bool>& flags;
        std::vector<std::string>& journal;
        std::string key;
    };

    void SetUp() override {
        // The base set-up resets the engine, so it has to run before the body object is created
        // below.
        KitFixture::SetUp();
        registry.RegisterAction("Record", {{"label", ParamType::String, std::string()}},
                                [this](const BehaviourParams& p) {
                                    return std::make_unique<Record>(journal, p.String("label"));
                                });
        registry.RegisterDecision("Flag", {{"key", ParamType::String, std::string()}},
                                  [this](const BehaviourParams& p) {
                                      return std::make_unique<Flag>(flags, journal, p.String("key"));
                                  });
        fsm = engine::GameObject::Create("body")->AddComponent<FSMBehaviourController>();
    }
    void Load(const json& document) { fsm->SetGraph(BehaviourGraph::Parse(document, "test.json", registry)); }
    // The mask adds up the types an action runs on: the default 1 is update only, and 7 = 1 + 2 +
    // 4 is all three.
    static json Action(const std::string& label, int mask = 1) {
        return {{"name", "Record"}, {"label", label}, {"mask", mask}};
    }
    static json When(const std::string& key, const std::string& to, bool expect = true) {
        // nlohmann::json turns a brace list of string-and-value pairs into an object and other
        // lists into arrays. The extra braces make the decisions an array holding one object.
        return {{"decisions", {{{"name", "Flag"}, {"key", key}, {"expect", expect}}}}, {"true", to}};
    }
    static json State(const std::string& name, json actions, json transitions = json::array()) {
        return {{"name", name}, {"actions", actions}, {"transitions", transitions}};
    }
    // The first state given is the entry, so the list must not be empty.
    static json Graph(json states, json any = json::array()) {
        return {{"$type", "BehaviourGraph"},
                {"name", "test"},
                {"entry", states[0]["name"]},
                {"anyState", {{"transitions", any}}},
                {"states", states}};
    }
    // The graph is stepped directly with the fake body, so one call is exactly one update and no
    // engine frame is run.
    void Update() { fsm->UpdateGraph(body); }
};

TEST_F(FSMBehaviourControllerTest, TheFirstMatchingTransitionWinsOncePerUpdate) {
    Load(Graph({State("A", {Action("A")}, {When("x", "B"), When("y", "C")}),
                State("B", {Action("B", 7)}, {When("y", "C")}), State("C", {Action("C", 7)})}));
    flags = {{"x", true}, {"y", true}};
    Update();
    // The state's own actions run before its transitions are asked. Once x matches, y is not asked
    // although it is true, and B gets only its enter action: its update and its way to C wait for
    // the next call.
    EXPECT_EQ(journal, (std::vector<std::string>{"A update", "ask x", "B enter"}));
    EXPECT_EQ(fsm->currentState()->name, "B");
    journal.clear();
    Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"B update", "ask y", "B exit", "C enter"}));
}

TEST_F(FSMBehaviourControllerTest, EnterAndExitActionsFollowTheirMasksAndTheBodyStopsAfterEnter) {
    json b = State("B", {Action("enter", 2), Action("update", 1), Action("exit", 4), Action("all", 7)},
                   {When("back", "A")});
    // The flag sits on the state, not on an action, and shows up as one Stop order to the body
    // when B is entered.
    b["stopOnEnter"] = true;
    Load(Graph({State("A", json::array(), {When("go", "B")}), b}));
    flags = {{"go", true}};
    Update();
    // Of B's four actions only those with bit 2 in their mask run on entering: "enter" (2) and
    // "all" (7), in document order.
    EXPECT_EQ(journal, (std::vector<std::string>{"ask go", "enter enter", "all enter"}));
    EXPECT_EQ(body.orders, (std::vector<std::string>{"Stop"}));
    journal.clear();
    flags["back"] = true;
    Update();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"update update", "all update", "ask back", "exit exit", "all exit"}));
}

TEST_F(FSMBehaviourControllerTest, AnyStateComesFirstAndAResultNamingTheCurrentStateDoesNotWin) {
    Load(Graph({State("A", json::array(), {When("own", "B")}), State("B", json::array())},
               {When("alarm", "B"), When("stay", "A")}));
    flags = {{"stay", true}, {"own", false}};
    Update(); // any-state names A, the current state: the state's own transitions still run
    // "stay" matches but names the state the runner is already in, so the search goes on to A's
    // own transitions instead of ending there.
    EXPECT_EQ(journal, (std::vector<std::string>{"ask alarm", "ask stay", "ask own"}));
    EXPECT_EQ(fsm->currentState()->name, "A");
    journal.clear();
    flags["alarm"] = true;
    flags["own"] = true;
    Update();
    // Now all three flags are true, yet the first any-state match ends the search before "stay" or
    // "own" is asked.
    EXPECT_EQ(journal, (std::vector<std::string>{"ask alarm"}));
    EXPECT_EQ(fsm->currentState()->name, "B");
}

TEST_F(FSMBehaviourControllerTest, DecisionsCombineByAndAgainstTheirExpectedValueAndAFalseBranchMayLead) {
    // Decision "a" leaves out its expected value, which then counts as true, while "b" must answer
    // false. With both flags true, "b" misses its value, the whole condition fails and the false
    // branch leads to Other.
    json transition = {
        {"decisions",
         {{{"name", "Flag"}, {"key", "a"}}, {{"name", "Flag"}, {"key", "b"}, {"expect", false}}}},
        {"true", "Both"},
        {"false", "Other"}};
    Load(Graph({State("A", json::array(), {transition}), State("Both", json::array()),
                State("Other", json::array())}));
    flags = {{"a", true}, {"b", true}};
    Update();
    EXPECT_EQ(fsm->currentState()->name, "Other");
    // Other has no transitions, so only a reset brings the runner back to A for the second case.
    fsm->ResetFSM();
    flags["b"] = false;
    Update();
    EXPECT_EQ(fsm->currentState()->name, "Both");
}

TEST_F(FSMBehaviourControllerTest, CheckFSMStateComparesTheDocumentIndexPlusTwo) {
    json check = {{"decisions", {{{"name", "Check FSM State"}, {"stateIndex", 1}}}}, {"true", "C"}};
    Load(Graph({State("A", json::array(), {When("go", "B")}), State("B", json::array(), {check}),
                State("C", json::array())}));
    // The runner stands in the entry state as soon as the graph is set, before any update. A is
    // document state 0, hence index 2.
    EXPECT_EQ(fsm->currentStateIndex(), 2);
    flags["go"] = true;
    Update();
    EXPECT_EQ(fsm->currentStateIndex(), 3);
    Update(); // B is document state 1: runner index 3
    EXPECT_EQ(fsm->currentState()->name, "C");
}

TEST_F(FSMBehaviourControllerTest, ADeadBodysRunnerDoesNotUpdateAndResetReturnsToTheEntry) {
    // Mask 3 = 1 + 2 makes the action run on enter and on update, so both show in the journal.
    Load(Graph({State("A", {Action("A", 3)}, {When("go", "B")}), State("B", json::array())}));
    flags["go"] = true;
    body.dead = true;
    Update();
    EXPECT_TRUE(journal.empty());
    body.dead = false;
    Update();
    EXPECT_EQ(fsm->currentState()->name, "B");
    fsm->ResetFSM();
    journal.clear();
    flags["go"] = false;
    Update();
    // The journal was cleared after the reset, so the entry's enter action runs in the next
    // update, followed by its update action in the same call. A state reached by a transition gets
    // its first update only one call later.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A update", "ask go"}));
}

TEST_F(FSMBehaviourControllerTest, ADocumentThatDoesNotLoadNamesTheFileAndTheJsonPath) {
    struct Row {
        const char* name;
        json document;
        const char* path;
        const char* reason;
    };
    json unknownAction = Graph({State("A", {{{"name", "vPatrolAction Z"}}})});
    json unknownDecision =
        Graph({State("A", json::array(), {{{"decisions", {{{"name", "Nope"}}}}, {"true", "A"}}})});
    // The misspelt key is the point of this row: a name that was not registered is refused, not
    // ignored.
    json unknownParameter = Graph({State("A", {{{"name", "Record"}, {"lable", "x"}}})});
    json wrongType = Graph({State("A", {{{"name", "Record"}, {"label", 3}}})});
    json badState = Graph({State("A", json::array(), {When("x", "Missing")})});
    // The three types fill the bits 1, 2 and 4, so 7 is the largest mask and 8 the first one out
    // of range.
    json badMask = Graph({State("A", {Action("A", 8)})});
    json badEntry = Graph({State("A", json::array())});
    // Graph takes the entry from the first state, so a wrong one has to be written in afterwards.
    badEntry["entry"] = "Nowhere";
    json noType = Graph({State("A", json::array())});
    noType.erase("$type");
    const Row rows[] = {
        {"unknown action", unknownAction, "/states/0/actions/0/name", "unknown action \"vPatrolAction Z\""},
        {"unknown decision", unknownDecision, "/states/0/transitions/0/decisions/0/name", "unknown decision"},
        {"unknown parameter", unknownParameter, "/states/0/actions/0/lable", "unknown parameter"},
        {"parameter of another type", wrongType, "/states/0/actions/0/label", "must be a text"},
        {"transition to no state", badState, "/states/0/transitions/0/true", "no state named \"Missing\""},
        {"mask out of range", badMask, "/states/0/actions/0/mask", "a mask is 1 to 7"},
        {"entry naming no state", badEntry, "/entry", "no state named \"Nowhere\""},
        {"not a graph", noType, "/$type", "BehaviourGraph"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            BehaviourGraph::Parse(row.document, "content/behaviours/test.json", registry);
            // Reaching this line means that Parse accepted the document. The failure is not fatal,
            // so the remaining rows are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const BehaviourGraphError& error) {
            EXPECT_EQ(error.file(), "content/behaviours/test.json");
            EXPECT_EQ(error.jsonPath(), row.path);
            // File and path must match exactly, but the reason only has to contain the row's text.
            EXPECT_NE(error.reason().find(row.reason), std::string::npos) << error.reason();
        }
    }
}

TEST(TimerStoreTest, TheIntervalRuleArmsAnswersOncePerIntervalAndReArms) {
    TimerStore timers;
    EXPECT_FLOAT_EQ(timers.Get("absent"), 0.0f); // reading adds it
    EXPECT_TRUE(timers.Contains("absent"));
    EXPECT_FALSE(timers.IntervalElapsed("ambush", 2.0f, 10.0f)); // armed to 12
    // The timer is due at 12, and a time equal to it does not count as elapsed; only a later one
    // does.
    EXPECT_FALSE(timers.IntervalElapsed("ambush", 2.0f, 12.0f)); // not earlier than now
    EXPECT_TRUE(timers.IntervalElapsed("ambush", 2.0f, 12.5f));  // re-armed to 14.5
    EXPECT_FALSE(timers.IntervalElapsed("ambush", 2.0f, 14.0f));
    // Re-arming counts from the time of asking, 12.5 + 2 = 14.5, not from the old due time of 12.
    EXPECT_FLOAT_EQ(timers.Get("ambush"), 14.5f);
    timers.Restart("ambush", 1.0f, 20.0f);
    EXPECT_FLOAT_EQ(timers.Get("ambush"), 21.0f);
    timers.RestartRandom("look", 1.0f, 2.0f, 5.0f);
    // The random wait lies between 1 and 2 and is added to the time 5, which gives 6 to 7.
    EXPECT_GE(timers.Get("look"), 6.0f);
    EXPECT_LE(timers.Get("look"), 7.0f);
    timers.Clear();
    EXPECT_EQ(timers.size(), 0u);
    // A cleared name is absent again: it reads 0 and its interval arms afresh.
    EXPECT_FALSE(timers.Contains("ambush"));
    // Had the 21 survived the clearing, time 30 would be past it and the answer would be true.
    EXPECT_FALSE(timers.IntervalElapsed("ambush", 2.0f, 30.0f)); // armed to 32, not re-armed from 21
    EXPECT_FALSE(timers.IntervalElapsed("ambush", 2.0f, 31.0f));
    EXPECT_FLOAT_EQ(timers.Get("ambush"), 32.0f);
    EXPECT_FLOAT_EQ(timers.Get("look"), 0.0f);
    // "ambush" was armed again and "look" was added by reading it, which makes two names.
    EXPECT_EQ(timers.size(), 2u);
}

} // namespace
