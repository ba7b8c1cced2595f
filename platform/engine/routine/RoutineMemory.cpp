#include "platform/engine/routine/RoutineMemory.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace engine {

namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t Classes = RoutineMemory::LargestPooled / RoutineMemory::Granule;
constexpr std::size_t SmallestChunk = 16 * 1024; // bytes

struct FreeLists {
    std::mutex lock;
    std::array<FreeBlock*, Classes> first{};
    std::array<std::size_t, Classes> made{}; // blocks of each class so far
};

FreeLists& Lists() {
    static FreeLists* lists = new FreeLists(); // never destroyed: frames may outlive static objects
    return *lists;
}

bool IsPooled(std::size_t size) {
    return size > 0 && size <= RoutineMemory::LargestPooled;
}

std::size_t ClassOf(std::size_t size) {
    return (size + RoutineMemory::Granule - 1) / RoutineMemory::Granule - 1;
}

// A free block keeps its link; the rest of it is poisoned under the address sanitizer, so a
// routine that touches a freed frame is still caught.
FreeBlock* Park(void* block, std::size_t blockSize, FreeBlock* next) {
    auto* free = new (block) FreeBlock{next};
    ASAN_POISON_MEMORY_REGION(static_cast<unsigned char*>(block) + sizeof(FreeBlock),
                              blockSize - sizeof(FreeBlock));
    return free;
}

} // namespace

void* RoutineMemory::Allocate(std::size_t size) {
    if (!IsPooled(size)) {
        return ::operator new(size);
    }
    const std::size_t index = ClassOf(size);
    FreeLists& lists = Lists();
    std::lock_guard<std::mutex> guard(lists.lock);
    if (lists.first[index] == nullptr) {
        // The class doubles: a battle that runs more routines at once than ever before seldom
        // needs a new chunk.
        const std::size_t blockSize = (index + 1) * Granule;
        const std::size_t count = std::max(lists.made[index], SmallestChunk / blockSize);
        auto* chunk = static_cast<unsigned char*>(::operator new(count* blockSize));
        for (std::size_t i = count; i-- > 0;) {
            lists.first[index] = Park(chunk + i * blockSize, blockSize, lists.first[index]);
        }
        lists.made[index] += count;
    }
    FreeBlock* block = lists.first[index];
    lists.first[index] = block->next;
    ASAN_UNPOISON_MEMORY_REGION(block, (index + 1) * Granule);
    return block;
}

void RoutineMemory::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (!IsPooled(size)) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    FreeLists& lists = Lists();
    std::lock_guard<std::mutex> guard(lists.lock);
    lists.first[index] = Park(block, (index + 1) * Granule, lists.first[index]);
}

} // namespace engine
