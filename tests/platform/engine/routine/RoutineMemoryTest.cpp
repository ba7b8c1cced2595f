#include "platform/engine/routine/RoutineMemory.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine::test {
namespace {

// A released block goes to the next routine of its size class (sizes rounded up to the granule),
// not to one of another class.
TEST(RoutineMemoryTest, AReleasedBlockIsHandedOutAgainForTheSameSizeClassOnly) {
    constexpr std::size_t size = RoutineMemory::Granule * 3 - 10;
    void* first = RoutineMemory::Allocate(size);
    RoutineMemory::Release(first, size);
    void* other = RoutineMemory::Allocate(RoutineMemory::Granule);
    EXPECT_NE(other, first) << "a smaller class";
    void* same = RoutineMemory::Allocate(RoutineMemory::Granule * 3);
    EXPECT_EQ(same, first) << "the same class";
    void* fresh = RoutineMemory::Allocate(size);
    EXPECT_NE(fresh, first) << "a block is handed out once until released";
    for (void* block : {other, same, fresh}) {
        RoutineMemory::Release(block, block == other ? RoutineMemory::Granule : size);
    }
    void* large = RoutineMemory::Allocate(RoutineMemory::LargestPooled + 1);
    ASSERT_NE(large, nullptr);
    RoutineMemory::Release(large, RoutineMemory::LargestPooled + 1);
}

} // namespace
} // namespace engine::test
