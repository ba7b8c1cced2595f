#pragma once

#include <cstdint>

namespace game::testing {

// Counts the heap allocations made on the calling thread while alive. The global
// operator new of core_tests (AllocationCounter.cpp) feeds it.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    uint64_t count() const;
};

} // namespace game::testing
