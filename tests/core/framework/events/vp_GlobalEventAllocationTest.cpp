/*
 * Proves that sending on the event bus makes no heap allocation on the calling thread once the
 * listeners are in place. Registration happens before the counted block, whose sends cover plain
 * and shared targets, a text argument, a returning form and a name without an entry. A
 * registration is then counted as a control, so that the zero cannot come from a counter that sees
 * nothing.
 */
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "tests/core/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {
namespace {

class Counter : public std::enable_shared_from_this<Counter> {
public:
    void OnValue(int value) { total += value; }
    void OnText(std::string_view text) { total += static_cast<int>(text.size()); }
    int Doubled(int value) const { return 2 * value; }
    int total = 0;
};

// Heap allocations made while `action` runs.
uint64_t AllocationsDuring(const std::function<void()>& action) {
    // The caller has already built the std::function, so storing its captures is not counted. The
    // tally is read before the counter's destructor runs.
    testing::AllocationCounter counter;
    action();
    return counter.count();
}

TEST(EventBusAllocation, ASendAllocatesNothing) {
    // Longer than any short-string buffer, so a lookup that built a key would allocate.
    const std::string_view name = "EventBusAllocation.ASendAllocatesNothing.aLongEventName";
    const std::string_view textName = "EventBusAllocation.ASendAllocatesNothing.text";
    const std::string_view returnName = "EventBusAllocation.ASendAllocatesNothing.return";
    Counter plain[2];
    auto shared = std::make_shared<Counter>();
    vp_GlobalEvent<int>::Register(name, {&plain[0], &Counter::OnValue});
    vp_GlobalEvent<int>::Register(name, {&plain[1], &Counter::OnValue});
    vp_GlobalEvent<int>::Register(name, {shared, &Counter::OnValue});
    // Same object and method as the line above, given as a raw pointer: a second entry, so one
    // send calls it twice.
    vp_GlobalEvent<int>::Register(name, {shared.get(), &Counter::OnValue});
    vp_GlobalEvent<std::string_view>::Register(textName, {&plain[0], &Counter::OnText});
    vp_GlobalEventReturn<int, int>::Register(returnName, {shared, &Counter::Doubled});

    int result = 0;
    const uint64_t allocations = AllocationsDuring([&] {
        vp_GlobalEvent<int>::Send(name, 3);
        vp_GlobalEvent<std::string_view>::Send(textName, "four");
        result = vp_GlobalEventReturn<int, int>::Send(returnName, 5);
        vp_GlobalEvent<int>::Send(EventData::MODE_PcikupTimeBomb, 1); // no entry
    });
    EXPECT_EQ(allocations, 0u);
    // 3 from the int event plus 4, the length of "four".
    EXPECT_EQ(plain[0].total, 3 + 4);
    EXPECT_EQ(plain[1].total, 3);
    // Two entries for one object: 2 * 3.
    EXPECT_EQ(shared->total, 6);
    EXPECT_EQ(result, 10);

    // The count does see allocations: registering a new name makes its entry and list
    // (a name of its own per run, since names stay in the table).
    static int run = 0;
    const std::string newName = "EventBusAllocation.ASendAllocatesNothing.new." + std::to_string(++run);
    EXPECT_GE(AllocationsDuring([&] {
                  vp_GlobalEvent<int>::Register(newName, {&plain[0], &Counter::OnValue});
              }),
              2u);

    vp_GlobalEvent<int>::Unregister(name, {&plain[0], &Counter::OnValue});
    vp_GlobalEvent<int>::Unregister(name, {&plain[1], &Counter::OnValue});
    vp_GlobalEvent<int>::Unregister(name, {shared, &Counter::OnValue});
    // Removes the entry made from the raw pointer, since equality looks at target and method and
    // each call drops one entry.
    vp_GlobalEvent<int>::Unregister(name, {shared, &Counter::OnValue});
    vp_GlobalEvent<std::string_view>::Unregister(textName, {&plain[0], &Counter::OnText});
    vp_GlobalEventReturn<int, int>::Unregister(returnName, {shared, &Counter::Doubled});
    vp_GlobalEvent<int>::Unregister(newName, {&plain[0], &Counter::OnValue});
}

} // namespace
} // namespace game
