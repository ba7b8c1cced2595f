#include "platform/engine/routine/RoutineMemory.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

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
            lists.first[index] = new (chunk + i * blockSize) FreeBlock{lists.first[index]};
        }
        lists.made[index] += count;
    }
    FreeBlock* block = lists.first[index];
    lists.first[index] = block->next;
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
    lists.first[index] = new (block) FreeBlock{lists.first[index]};
}

} // namespace engine
