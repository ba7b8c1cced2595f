/*
 * Fixes the behaviour of the string-keyed event bus: listener order, duplicates, name lookup,
 * argument checks, errors, changes during a send and ownership of targets. Most listeners write
 * into a shared journal, so a test can compare the exact sequence of calls with an expected list.
 * Entries outlive a test because the name table is process-wide, so tests use names of their own
 * and unregister what they registered. Plain targets are not owned by the bus, which makes that
 * cleanup necessary before they go out of scope.
 */
#include "core/framework/events/vp_GlobalEvent.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/frame/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

// The name table is never cleared, so each test works on names of its own.
std::string EventName(std::string_view suffix) {
    // Gives suite.test.suffix, so "order" in the first test becomes
    // "EventBus.ListenersRunInRegistrationOrderAndDuplicatesAreCalledTwice.order". googletest has
    // a current test only while one runs, so this must be called from inside a test.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name() + "." + std::string(suffix);
}

// Has the same underlying type as an int32_t argument but is a type of its own, which the test on
// mismatched argument lists relies on.
enum class TestState : int32_t { Lose = 0, Win = 1 };

// Records every call it gets, in order, in a journal shared by several listeners.
class Recorder {
public:
    // Keeps a reference to the journal, which therefore has to outlive the recorder.
    Recorder(std::string tag, std::vector<std::string>& journal) : tag(std::move(tag)), journal(journal) {}

    void OnNone() { journal.push_back(tag); }
    void OnOther() { journal.push_back(tag + ".other"); }
    void OnInt(int value) { journal.push_back(tag + ":" + std::to_string(value)); }
    void OnOtherInt(int value) { journal.push_back(tag + ".other:" + std::to_string(value)); }
    void OnFloat(float) { journal.push_back(tag + ":float"); }
    void OnState(TestState state) { journal.push_back(tag + ":" + std::to_string(static_cast<int>(state))); }
    // std::to_string turns each bool into a digit, so two false values give "first:00".
    void OnBools(bool a, bool b) { journal.push_back(tag + ":" + std::to_string(a) + std::to_string(b)); }
    void OnText(std::string_view text) { journal.push_back(tag + ":" + std::string(text)); }
    // Joins the three arguments: 0, "-" and &second on `first` give "first:0-second". Both
    // pointers are used unchecked, so the bus has to refuse nulls before the call.
    void OnThree(int a, const char* b, const Recorder* c) {
        journal.push_back(tag + ":" + std::to_string(a) + b + c->tag);
    }
    // The tag's length tells recorders apart by result: 5 for "first", 6 for "longer".
    int Answer() const { return static_cast<int>(tag.size()); }

    std::string tag;
    std::vector<std::string>& journal;
};

// Returns the message of the expected error, or "no error" if the action completes. An exception
// of an unrelated type is not caught and fails the calling test.
template <typename Error> std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// Like MessageOf, but gives the name of the parameter that the error blames.
std::string MissingParameterOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ArgumentMissingError& error) {
        return error.paramName();
    }
    return "no error";
}

class EventBus : public ::testing::Test {
protected:
    // Must stay ahead of the recorders: members are initialised in declaration order and both bind
    // to it.
    std::vector<std::string> journal;
    Recorder first{"first", journal};
    Recorder second{"second", journal};
};

TEST_F(EventBus, ListenersRunInRegistrationOrderAndDuplicatesAreCalledTwice) {
    const std::string name = EventName("order");
    vp_GlobalEvent<int>::Register(name, {&first, &Recorder::OnInt});
    vp_GlobalEvent<int>::Register(name, {&second, &Recorder::OnInt});
    vp_GlobalEvent<int>::Register(name, {&first, &Recorder::OnInt});

    vp_GlobalEvent<int>::Send(name, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:7", "second:7", "first:7"}));

    // A freshly built listener removes the first equal one only.
    journal.clear();
    // Turns the list first, second, first into second, first: the earliest match goes and the
    // later duplicate stays.
    vp_GlobalEvent<int>::Unregister(name, {&first, &Recorder::OnInt});
    vp_GlobalEvent<int>::Send(name, 8);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:8", "first:8"}));

    // Same target with another method, or another target: not in the list, ignored.
    vp_GlobalEvent<int>::Unregister(name, {&second, &Recorder::OnOtherInt});
    Recorder stranger{"stranger", journal};
    vp_GlobalEvent<int>::Unregister(name, {&stranger, &Recorder::OnInt});
    journal.clear();
    vp_GlobalEvent<int>::Send(name, 9);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:9", "first:9"}));

    // The bus keeps bare pointers to these recorders, so they must be out of the list before the
    // fixture is destroyed.
    vp_GlobalEvent<int>::Unregister(name, {&first, &Recorder::OnInt});
    vp_GlobalEvent<int>::Unregister(name, {&second, &Recorder::OnInt});
}

// Unregistering depends on this equality, because callers pass a newly built listener and not the
// one they registered.
TEST(EventBusListener, EqualityComparesTargetAndMethod) {
    std::vector<std::string> journal;
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    using Listener = vp_GlobalCallback<>;
    // A captureless lambda converts to a plain function pointer. Keeping it in one variable lets
    // two listeners be built from the same address.
    static void (*const freeFunction)() = [] {};

    EXPECT_EQ(Listener(&a, &Recorder::OnNone), Listener(&a, &Recorder::OnNone));
    EXPECT_NE(Listener(&a, &Recorder::OnNone), Listener(&b, &Recorder::OnNone));
    EXPECT_NE(Listener(&a, &Recorder::OnNone), Listener(&a, &Recorder::OnOther));
    EXPECT_EQ(Listener(freeFunction), Listener(freeFunction));
    EXPECT_EQ(Listener(freeFunction).Target(), nullptr);
    // A listener without a target tests false even though its method is valid, and Register then
    // treats it as a missing callback.
    EXPECT_FALSE(Listener(static_cast<Recorder*>(nullptr), &Recorder::OnNone));
    EXPECT_FALSE(Listener(static_cast<void (*)()>(nullptr)));
}

// A compile-time name is found by its text pointer once its text matched; a name that views
// only the start of the same text is another name.
TEST_F(EventBus, ANameIsOneEntryWhetherGivenAsAConstantOrAsText) {
    static constexpr std::string_view text = "EventBus.ANameIsOneEntry.constant";
    static constexpr game::EventName whole{text};
    // Drops the 9 characters of ".constant", leaving a name with the same data pointer as `whole`
    // but a shorter length.
    static constexpr game::EventName start{text.substr(0, text.size() - 9)};
    static_assert(whole.IsConstant() && whole.Hash() == HashEventName(text));
    vp_GlobalEvent<int>::Register(whole, {&first, &Recorder::OnInt});
    // The std::string has its characters at another address, so only a comparison of the text can
    // bring this listener into the same list.
    vp_GlobalEvent<int>::Register(std::string(text), {&second, &Recorder::OnInt});

    for (int round = 1; round <= 2; ++round) { // the second round takes the pointer path
        journal.clear();
        vp_GlobalEvent<int>::Send(whole, round);
        EXPECT_EQ(journal, (std::vector<std::string>{"first:" + std::to_string(round),
                                                     "second:" + std::to_string(round)}));
        // Fails if the pointer path compares addresses alone, since `start` begins at the same
        // address as the registered text.
        EXPECT_FALSE(vp_GlobalEvent<int>::HasEvent(start)) << round;
        EXPECT_TRUE(vp_GlobalEvent<int>::HasEvent(std::string(text))) << round;
    }

    // Each listener is removed through the other form of the name than the one it was registered
    // with.
    vp_GlobalEvent<int>::Unregister(std::string(text), {&first, &Recorder::OnInt});
    vp_GlobalEvent<int>::Unregister(whole, {&second, &Recorder::OnInt});
}

// Separates a name that has no entry from one whose list has become empty. Both sends are silent
// by default, but REQUIRE_LISTENER raises only for the missing entry.
TEST_F(EventBus, SendingANameWithNoListenersDoesNothing) {
    const std::string never = EventName("never");
    EXPECT_NO_THROW(vp_GlobalEvent<>::Send(never));
    EXPECT_NO_THROW(vp_GlobalEvent<int>::Send(never, 1));
    EXPECT_FALSE(vp_GlobalEvent<>::HasEvent(never));

    const std::string emptied = EventName("emptied");
    vp_GlobalEvent<>::Register(emptied, {&first, &Recorder::OnNone});
    vp_GlobalEvent<>::Unregister(emptied, {&first, &Recorder::OnNone});
    EXPECT_TRUE(vp_GlobalEvent<>::HasEvent(emptied));
    // Passes although nobody listens, because the mode asks for an entry and not for a listener in
    // it.
    EXPECT_NO_THROW(vp_GlobalEvent<>::Send(emptied, vp_GlobalEventMode::REQUIRE_LISTENER));
    EXPECT_TRUE(journal.empty());

    EXPECT_EQ(MessageOf<vp_GlobalEventInternal::SendException>(
                  [&] { vp_GlobalEvent<>::Send(never, vp_GlobalEventMode::REQUIRE_LISTENER); }),
              "Attempting to Send the event " + never + " but vp_GlobalEvent has not registered this event.");
}

// With no argument types, vp_GlobalEvent ignores an unknown or empty name. The form with an
// argument raises for an unknown name, and so does vp_GlobalEventReturn even when it takes no
// arguments.
TEST_F(EventBus, UnregisterWithoutArgumentIgnoresUnknownNamesButTheArgumentFormsRaise) {
    const std::string never = EventName("never");
    const std::string unregisterMessage =
        "Attempting to Unregister the event " + never + " but vp_GlobalEvent has not registered this event.";

    EXPECT_NO_THROW(vp_GlobalEvent<>::Unregister(never, {&first, &Recorder::OnNone}));
    EXPECT_NO_THROW(vp_GlobalEvent<>::Unregister("", {&first, &Recorder::OnNone}));
    // The null listener goes unnoticed because the name is unknown. With a known name the same
    // call is an error, as the next test shows.
    EXPECT_NO_THROW(vp_GlobalEvent<>::Unregister(never, nullptr));
    // Failed removals must not leave an entry behind.
    EXPECT_FALSE(vp_GlobalEvent<>::HasEvent(never));

    EXPECT_EQ(MessageOf<vp_GlobalEventInternal::UnregisterException>([&] {
                  vp_GlobalEvent<int>::Unregister(never, {&first, &Recorder::OnInt});
              }),
              unregisterMessage);
    EXPECT_EQ(MessageOf<vp_GlobalEventInternal::UnregisterException>([&] {
                  vp_GlobalEventReturn<int>::Unregister(never, {&first, &Recorder::Answer});
              }),
              unregisterMessage);
    // ShowSendException returns the exception object, so its message can be read without a throw.
    EXPECT_EQ(
        vp_GlobalEventInternal::ShowSendException("X").what(),
        std::string("Attempting to Send the event X but vp_GlobalEvent has not registered this event."));
}

TEST_F(EventBus, MissingNamesAndListenersAreNamedInTheError) {
    const std::string name = EventName("known");
    vp_GlobalEvent<>::Register(name, {&first, &Recorder::OnNone});
    // Needs a second name, because a name accepts only the argument list it was first registered
    // with.
    vp_GlobalEvent<int>::Register(name + ".int", {&first, &Recorder::OnInt});

    struct Row {
        const char* situation;
        std::function<void()> action;
        const char* parameter;
    };
    // Each row makes one bad call and names the parameter to be blamed. The last row is wrong in
    // both name and argument and expects "name", so the name is checked first.
    const std::vector<Row> rows = {
        {"register with an empty name", [] { vp_GlobalEvent<>::Register("", [] {}); }, "name"},
        {"register a null listener", [&] { vp_GlobalEvent<>::Register(name, nullptr); }, "callback"},
        {"register a method of no target",
         [&] {
             // The cast gives the null pointer a type, so this builds a listener from target and
             // method instead of from a bare nullptr.
             vp_GlobalEvent<>::Register(name, {static_cast<Recorder*>(nullptr), &Recorder::OnNone});
         },
         "callback"},
        {"unregister a null listener from a known name", [&] { vp_GlobalEvent<>::Unregister(name, nullptr); },
         "callback"},
        {"unregister with a null name", [] { vp_GlobalEvent<>::Unregister(std::string_view(), [] {}); },
         "name"},
        {"unregister an argument form with an empty name",
         [&] {
             vp_GlobalEvent<int>::Unregister("", {&first, &Recorder::OnInt});
         },
         "name"},
        {"unregister an argument form's null listener",
         [&] { vp_GlobalEvent<int>::Unregister(name + ".int", nullptr); }, "callback"},
        {"send with an empty name", [] { vp_GlobalEvent<int>::Send("", 1); }, "name"},
        {"send with an empty name and a null argument",
         [] { vp_GlobalEvent<const char*>::Send("", nullptr); }, "name"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MissingParameterOf(row.action), row.parameter) << row.situation;
    }
    // Both lists must still hold exactly their one listener after the refused calls.
    vp_GlobalEvent<>::Send(name);
    vp_GlobalEvent<int>::Send(name + ".int", 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first:2"})) << "the failed calls changed no list";

    vp_GlobalEvent<>::Unregister(name, {&first, &Recorder::OnNone});
    vp_GlobalEvent<int>::Unregister(name + ".int", {&first, &Recorder::OnInt});
}

// Arguments are checked from left to right and the first null is reported by position. Pointers,
// smart pointers, engine handles and string views can be null, while 0 and false are ordinary
// values.
TEST_F(EventBus, ReferenceArgumentsAreNullCheckedInOrderAndValueTypesNever) {
    const std::string text = EventName("text");
    const std::string three = EventName("three");
    const std::string bools = EventName("bools");
    vp_GlobalEvent<std::string_view>::Register(text, {&first, &Recorder::OnText});
    vp_GlobalEvent<int, const char*, const Recorder*>::Register(three, {&first, &Recorder::OnThree});
    vp_GlobalEvent<bool, bool>::Register(bools, {&first, &Recorder::OnBools});

    using Three = vp_GlobalEvent<int, const char*, const Recorder*>;
    // A default-built view has a null data pointer and is refused. The empty literal sent further
    // down has a real pointer and is delivered as "first:".
    EXPECT_EQ(MissingParameterOf([&] { vp_GlobalEvent<std::string_view>::Send(text, std::string_view()); }),
              "arg1");
    // The leading 0 is an int and passes, so the first null is the second argument, although the
    // third is null as well.
    EXPECT_EQ(MissingParameterOf([&] { Three::Send(three, 0, nullptr, nullptr); }), "arg2");
    EXPECT_EQ(MissingParameterOf([&] { Three::Send(three, 0, "x", nullptr); }), "arg3");
    // Nothing is registered under this name, yet the call raises: the null check does not wait for
    // a listener to be found.
    EXPECT_EQ(MissingParameterOf(
                  [&] { vp_GlobalEvent<std::shared_ptr<Recorder>>::Send(EventName("shared"), nullptr); }),
              "arg1");
    EXPECT_EQ(MissingParameterOf([&] {
                  vp_GlobalEvent<bool, engine::Ref<engine::Object>>::Send(EventName("handle"), true, nullptr);
              }),
              "arg2");
    EXPECT_TRUE(journal.empty()) << "a refused send calls nobody";

    vp_GlobalEvent<std::string_view>::Send(text, "");
    Three::Send(three, 0, "-", &second);
    vp_GlobalEvent<bool, bool>::Send(bools, false, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:", "first:0-second", "first:00"}));

    vp_GlobalEvent<std::string_view>::Unregister(text, {&first, &Recorder::OnText});
    Three::Unregister(three, {&first, &Recorder::OnThree});
    vp_GlobalEvent<bool, bool>::Unregister(bools, {&first, &Recorder::OnBools});
}

// The first registration fixes the argument list of a name. Any other form throws before it calls
// a listener or alters the list, even int in place of an enum based on int32_t.
TEST_F(EventBus, AnotherArgumentListOnTheSameNameIsAnInvalidCastThatChangesNothing) {
    const std::string name = EventName("gameOver");
    vp_GlobalEvent<TestState>::Register(name, {&first, &Recorder::OnState});

    const std::vector<std::pair<const char*, std::function<void()>>> misuses = {
        {"send without argument", [&] { vp_GlobalEvent<>::Send(name); }},
        {"send with another argument type", [&] { vp_GlobalEvent<int>::Send(name, 1); }},
        {"send through a returning form", [&] { vp_GlobalEventReturn<int, TestState>::Send(name, {}); }},
        {"register another arity",
         [&] {
             vp_GlobalEvent<>::Register(name, {&second, &Recorder::OnNone});
         }},
        {"register another type",
         [&] {
             vp_GlobalEvent<float>::Register(name, {&second, &Recorder::OnFloat});
         }},
        {"unregister without argument",
         [&] {
             vp_GlobalEvent<>::Unregister(name, {&first, &Recorder::OnNone});
         }},
        {"unregister another type",
         [&] {
             vp_GlobalEvent<int>::Unregister(name, {&first, &Recorder::OnInt});
         }},
    };
    for (const auto& [situation, misuse] : misuses) {
        EXPECT_THROW(misuse(), InvalidCastError) << situation;
    }
    EXPECT_TRUE(journal.empty()) << "nobody was called";

    vp_GlobalEvent<TestState>::Send(name, TestState::Win);
    // "1" is the value of TestState::Win.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:1"})) << "the list kept exactly its one listener";
    vp_GlobalEvent<TestState>::Unregister(name, {&first, &Recorder::OnState});
}

// A listener that changes some list while the bus walks the list of `sent`.
class Mutator {
public:
    // Assigned after construction, so the action can refer to the Mutator itself. It must be set
    // before a send, since calling an empty std::function throws.
    std::function<void()> change;
    void OnSend() { change(); }
};

// The mutator sits between two recorders. An error raised as soon as it returns leaves only
// "first" in the journal, while a harmless change lets "second" follow.
TEST_F(EventBus, ChangingTheListBeingSentFailsWhenTheChangingListenerReturns) {
    struct Row {
        const char* change;
        // Receives the mutator and a spare recorder as parameters, because both are created anew
        // for each row.
        std::function<void(const std::string& sent, Mutator& self, Recorder& spare)> act;
        bool failsTheSend;
    };
    const std::vector<Row> rows = {
        {"unregister itself",
         [](const std::string& sent, Mutator& self, Recorder&) {
             vp_GlobalEvent<>::Unregister(sent, {&self, &Mutator::OnSend});
         },
         true},
        {"register another listener under the sent name",
         [](const std::string& sent, Mutator&, Recorder& spare) {
             vp_GlobalEvent<>::Register(sent, {&spare, &Recorder::OnOther});
         },
         true},
        {"unregister a listener that is not in the list",
         [](const std::string& sent, Mutator&, Recorder& spare) {
             // `spare` was never registered under this name, so nothing is removed and the send
             // goes on. Only an actual change counts.
             vp_GlobalEvent<>::Unregister(sent, {&spare, &Recorder::OnNone});
         },
         false},
        {"register and unregister under another name",
         [](const std::string& sent, Mutator&, Recorder& spare) {
             // Works on the list of another name, which the running send does not walk.
             vp_GlobalEvent<>::Register(sent + ".other", {&spare, &Recorder::OnNone});
             vp_GlobalEvent<>::Unregister(sent + ".other", {&spare, &Recorder::OnNone});
         },
         false},
    };
    int rowIndex = 0;
    for (const Row& row : rows) {
        // A separate name per row keeps one row's leftovers out of the next.
        const std::string sent = EventName("row" + std::to_string(rowIndex++));
        Mutator mutator;
        Recorder spare{"spare", journal};
        // Captures locals of this loop pass by reference, so it may run only while they live,
        // which holds for the send below.
        mutator.change = [&] { row.act(sent, mutator, spare); };
        journal.clear();
        vp_GlobalEvent<>::Register(sent, {&first, &Recorder::OnNone});
        vp_GlobalEvent<>::Register(sent, {&mutator, &Mutator::OnSend});
        vp_GlobalEvent<>::Register(sent, {&second, &Recorder::OnNone});

        if (row.failsTheSend) {
            EXPECT_THROW(vp_GlobalEvent<>::Send(sent), InvalidOperationError) << row.change;
            EXPECT_EQ(journal, (std::vector<std::string>{"first"}))
                << row.change << ": later listeners skipped";
        } else {
            EXPECT_NO_THROW(vp_GlobalEvent<>::Send(sent)) << row.change;
            EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"})) << row.change;
        }
        for (Recorder* recorder : {&first, &second}) {
            vp_GlobalEvent<>::Unregister(sent, {recorder, &Recorder::OnNone});
        }
        // The first row has already removed this listener, and only the second row added the one
        // below. Removing a listener that is not in the list is ignored, so one cleanup serves all
        // rows.
        vp_GlobalEvent<>::Unregister(sent, {&mutator, &Mutator::OnSend});
        vp_GlobalEvent<>::Unregister(sent, {&spare, &Recorder::OnOther});
    }
}

// The outer send calls `first`, then the resender, whose inner send runs the full list: first, the
// resender (now idle), second. The outer walk then goes on to `second`, which gives first, first,
// second, second.
TEST_F(EventBus, ANestedSendOfTheSameNameWalksTheListFromItsStart) {
    const std::string name = EventName("nested");
    Mutator resender;
    int depth = 0;
    resender.change = [&] {
        // Only the first call sends again. Without this guard each nested send would start another
        // and the recursion would not end.
        if (depth++ == 0) {
            vp_GlobalEvent<>::Send(name);
        }
    };
    vp_GlobalEvent<>::Register(name, {&first, &Recorder::OnNone});
    vp_GlobalEvent<>::Register(name, {&resender, &Mutator::OnSend});
    vp_GlobalEvent<>::Register(name, {&second, &Recorder::OnNone});

    vp_GlobalEvent<>::Send(name);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "second", "second"}));

    vp_GlobalEvent<>::Unregister(name, {&first, &Recorder::OnNone});
    vp_GlobalEvent<>::Unregister(name, {&resender, &Mutator::OnSend});
    vp_GlobalEvent<>::Unregister(name, {&second, &Recorder::OnNone});
}

// The error reaches the sender with its own type and message, not wrapped, and the listeners after
// the thrower are not called.
TEST_F(EventBus, AnErrorFromAListenerEndsTheSendAndReachesTheSender) {
    const std::string name = EventName("throws");
    Mutator thrower;
    thrower.change = [] { throw std::out_of_range("listener failed"); };
    vp_GlobalEvent<>::Register(name, {&first, &Recorder::OnNone});
    vp_GlobalEvent<>::Register(name, {&thrower, &Mutator::OnSend});
    vp_GlobalEvent<>::Register(name, {&second, &Recorder::OnNone});

    EXPECT_EQ(MessageOf<std::out_of_range>([&] { vp_GlobalEvent<>::Send(name); }), "listener failed");
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));

    vp_GlobalEvent<>::Unregister(name, {&first, &Recorder::OnNone});
    vp_GlobalEvent<>::Unregister(name, {&thrower, &Mutator::OnSend});
    vp_GlobalEvent<>::Unregister(name, {&second, &Recorder::OnNone});
}

// Each listener overwrites the result, so the last one registered decides. Without a call the
// result is the default, 0 for int.
TEST_F(EventBus, AReturningFormGivesTheLastListenersResultOrTheDefault) {
    const std::string name = EventName("answer");
    Recorder longer{"longer", journal};
    EXPECT_EQ(vp_GlobalEventReturn<int>::Send(name), 0) << "no entry";

    vp_GlobalEventReturn<int>::Register(name, {&longer, &Recorder::Answer});
    vp_GlobalEventReturn<int>::Register(name, {&first, &Recorder::Answer});
    // `longer` would answer 6 and `first` answers 5, so 5 shows that the later registration wins.
    EXPECT_EQ(vp_GlobalEventReturn<int>::Send(name), 5);

    vp_GlobalEventReturn<int>::Unregister(name, {&longer, &Recorder::Answer});
    vp_GlobalEventReturn<int>::Unregister(name, {&first, &Recorder::Answer});
    EXPECT_EQ(vp_GlobalEventReturn<int>::Send(name), 0) << "emptied list";

    const std::string typed = EventName("typed");
    // Held as a function pointer so that the same address can be given to both Register and
    // Unregister.
    static std::string (*const describe)(int, float, bool) = [](int a, float b, bool c) {
        return std::to_string(a) + "/" + std::to_string(static_cast<int>(b)) + "/" + (c ? "yes" : "no");
    };
    vp_GlobalEventReturn<std::string, int, float, bool>::Register(typed, describe);
    // 2.5 is cut to 2 by the cast to int.
    EXPECT_EQ((vp_GlobalEventReturn<std::string, int, float, bool>::Send(typed, 1, 2.5f, true)), "1/2/yes");
    vp_GlobalEventReturn<std::string, int, float, bool>::Unregister(typed, describe);
}

// A reference-counted listener target.
class SharedTarget : public std::enable_shared_from_this<SharedTarget> {
public:
    void OnNone() { ++calls; }
    // Passes a bare `this`. The base class enable_shared_from_this lets the bus obtain shared
    // ownership from it, provided a shared_ptr already owns the object.
    void RegisterSelf(const std::string& name) {
        vp_GlobalEvent<>::Register(name, {this, &SharedTarget::OnNone});
    }
    void UnregisterSelf(const std::string& name) {
        vp_GlobalEvent<>::Unregister(name, {this, &SharedTarget::OnNone});
    }
    int calls = 0;
};

// Registers one target by shared_ptr and one by `this`, then drops the test's own references. Both
// objects must survive on the bus's references alone and be freed by unregistering.
TEST(EventBusLifetime, AReferenceCountedTargetIsKeptAliveUntilUnregistered) {
    const std::string name = EventName("shared");
    auto viaHandle = std::make_shared<SharedTarget>();
    auto viaThis = std::make_shared<SharedTarget>();
    const std::weak_ptr<SharedTarget> handleWatch = viaHandle;
    const std::weak_ptr<SharedTarget> thisWatch = viaThis;

    vp_GlobalEvent<>::Register(name, {viaHandle, &SharedTarget::OnNone});
    viaThis->RegisterSelf(name);
    viaHandle.reset();
    viaThis.reset();
    // Fatal, because the lines below dereference lock(), which would be null for a freed object.
    ASSERT_FALSE(handleWatch.expired());
    ASSERT_FALSE(thisWatch.expired());

    vp_GlobalEvent<>::Send(name);
    EXPECT_EQ(handleWatch.lock()->calls, 1);
    EXPECT_EQ(thisWatch.lock()->calls, 1);

    vp_GlobalEvent<>::Unregister(name, {handleWatch.lock(), &SharedTarget::OnNone});
    // The temporary from lock() keeps the object alive until its own member function has returned,
    // although the bus lets go of it inside that call. It dies at the end of the statement.
    thisWatch.lock()->UnregisterSelf(name);
    EXPECT_TRUE(handleWatch.expired());
    EXPECT_TRUE(thisWatch.expired());
}

TEST(EventBusLifetime, ATargetHeldOnlyByTheBusSurvivesUnregisteringItselfDuringItsSend) {
    const std::string name = EventName("selfRemoval");
    class Leaver : public std::enable_shared_from_this<Leaver> {
    public:
        explicit Leaver(std::string name) : name(std::move(name)) {}
        void OnSend() {
            // Removes the list's reference to the object whose method is running, so something
            // other than the list must keep it alive for the line below.
            vp_GlobalEvent<>::Unregister(name, {this, &Leaver::OnSend});
            done = true; // still a live object: the bus held it for the call
        }
        std::string name;
        bool done = false;
    };
    auto leaver = std::make_shared<Leaver>(name);
    const std::weak_ptr<Leaver> watch = leaver;
    vp_GlobalEvent<>::Register(name, {leaver.get(), &Leaver::OnSend});
    // From here the bus is the only owner.
    leaver.reset();

    // Removing itself changes the list being sent, so the send still ends in the error once OnSend
    // returns.
    EXPECT_THROW(vp_GlobalEvent<>::Send(name), InvalidOperationError);
    EXPECT_TRUE(watch.expired()) << "released once the call returned";
}

// Ownership follows the target's type: a Recorder stays a bare pointer that its owner must
// unregister in time, while a raw pointer to a SharedTarget is enough for the bus to share
// ownership.
TEST(EventBusLifetime, APlainObjectIsNotOwned) {
    std::vector<std::string> journal;
    Recorder plain{"plain", journal};
    EXPECT_FALSE(vp_GlobalCallback<>(&plain, &Recorder::OnNone).KeepsTargetAlive());
    auto shared = std::make_shared<SharedTarget>();
    EXPECT_TRUE(vp_GlobalCallback<>(shared.get(), &SharedTarget::OnNone).KeepsTargetAlive());
}

// A screen-like component that listens while enabled.
class ListeningComponent : public engine::Behaviour {
public:
    void Listen(const std::string& name) {
        vp_GlobalEvent<engine::Ref<engine::GameObject>>::Register(name,
                                                                  {this, &ListeningComponent::OnObject});
    }
    void Stop(const std::string& name) {
        vp_GlobalEvent<engine::Ref<engine::GameObject>>::Unregister(name,
                                                                    {this, &ListeningComponent::OnObject});
    }
    // Notes how the handle tests, not whether a call came: a destroyed object gives false, and the
    // vector's size still counts the call.
    void OnObject(engine::Ref<engine::GameObject> object) { heardAlive.push_back(static_cast<bool>(object)); }
    std::vector<bool> heardAlive;
};

TEST(EventBusLifetime, AnEngineComponentIsKeptAliveAndADestroyedObjectIsStillAnArgument) {
    engine::Runtime::Reset();
    const std::string name = EventName("component");
    engine::Ref<ListeningComponent> listener =
        engine::GameObject::Create("Listener")->AddComponent<ListeningComponent>();
    listener->Listen(name);
    // A weak reference can watch the component without keeping it alive itself.
    const std::weak_ptr<engine::Object> watch = listener.shared();
    const engine::Ref<engine::GameObject> gone = engine::GameObject::Create("Gone");
    // The handle still refers to the object but now tests false, which differs from the null
    // handle that a send refuses.
    engine::Object::DestroyImmediate(gone);

    engine::Runtime::Reset(); // every scene object is destroyed and released by the scene
    listener.reset();
    ASSERT_FALSE(watch.expired()) << "the bus holds the component";
    // Must pass the null check and reach the component, even though the scene has already
    // destroyed it.
    vp_GlobalEvent<engine::Ref<engine::GameObject>>::Send(name, gone);
    const auto held = std::static_pointer_cast<ListeningComponent>(watch.lock());
    EXPECT_EQ(held->heardAlive, (std::vector<bool>{false})) << "a destroyed object is not a null argument";

    // `held` keeps the component alive while it takes itself off the bus, and it is the one
    // reference counted below.
    held->Stop(name);
    EXPECT_EQ(watch.use_count(), 1) << "only the test's own reference is left";
}

} // namespace
} // namespace game
