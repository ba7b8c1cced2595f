/*
 * Exercises Signal through whole Invoke calls: each test registers listeners, triggers the signal
 * and compares what ran. Lambdas are removed by the id AddListener returns, methods by their
 * target and method together. The WidgetTest fixture resets the engine around each test, which
 * matters for the one that creates game objects.
 */
#include "platform/engine/ui/Signal.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

#include <stdexcept>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class Counter : public Behaviour {
public:
    int calls = 0;
    void Count(int value) { calls += value; }
};

using SignalTest = WidgetTest;

// The first Invoke runs "first", skips the removed "second" and still reaches "third". The
// listener added meanwhile waits for the second Invoke, which gives "third", "added".
TEST_F(SignalTest, AListenerThatRemovesItselfAndTheNextOneStopsOnlyThoseCalls) {
    Signal<int> signal;
    std::vector<std::string> heard;
    // Both ids are declared ahead of the lambda that captures them by reference, since it reads
    // them during Invoke, after they are assigned.
    ListenerId second = 0;
    ListenerId first = 0;
    first = signal.AddListener([&](int) {
        heard.push_back("first");
        signal.RemoveListener(first);
        signal.RemoveListener(second);
        signal.AddListener([&](int) { heard.push_back("added"); });
    });
    second = signal.AddListener([&](int) { heard.push_back("second"); });
    signal.AddListener([&](int) { heard.push_back("third"); });

    signal.Invoke(1);
    signal.Invoke(2);

    EXPECT_THAT(heard, ElementsAre("first", "third", "third", "added"));
}

TEST_F(SignalTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Signal<> signal;
    int after = 0;
    signal.AddListener([] { throw std::runtime_error("listener broke"); });
    signal.AddListener([&] { ++after; });
    LogCapture log;

    signal.Invoke();

    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST_F(SignalTest, AMethodListenerIsRemovedByTargetAndMethodAndSkippedOnceItsObjectIsDestroyed) {
    Signal<int> signal;
    Ref<Counter> kept = GameObject::Create("Kept")->AddComponent<Counter>();
    Ref<Counter> removed = GameObject::Create("Removed")->AddComponent<Counter>();
    Ref<Counter> destroyed = GameObject::Create("Destroyed")->AddComponent<Counter>();
    signal.AddListener(kept.get(), &Counter::Count);
    signal.AddListener(removed.get(), &Counter::Count);
    signal.AddListener(destroyed.get(), &Counter::Count);

    signal.RemoveListener(removed.get(), &Counter::Count);
    // The Ref still allows calls to be read after the destruction, which is how the test sees that
    // Count was not run.
    Object::DestroyImmediate(destroyed->gameObject());
    signal.Invoke(5);

    EXPECT_EQ(kept->calls, 5);
    EXPECT_EQ(removed->calls, 0);
    EXPECT_EQ(destroyed->calls, 0);
}

TEST_F(SignalTest, ACopiedSignalStartsWithoutListeners) {
    Signal<> original;
    int calls = 0;
    original.AddListener([&] { ++calls; });

    // Copying leaves the original's own listener registered.
    Signal<> copy = original;
    copy.Invoke();

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(original.listenerCount(), 1);
}

} // namespace
} // namespace engine::test
