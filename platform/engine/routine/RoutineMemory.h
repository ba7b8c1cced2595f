#pragma once

#include <cstddef>

namespace engine {

// Where routines live: coroutine frames and the scheduler's states come from free lists kept per
// size class (multiples of Granule bytes), so a routine of a size that ran before starts without
// allocating. A class that runs dry gets as many blocks again as it has, in one chunk; a released
// block waits for the next routine of its class, and chunks are never given back (a battle's
// routines keep coming). Blocks above LargestPooled bytes are plain heap blocks. Any thread.
class RoutineMemory {
public:
    static constexpr std::size_t Granule = 64;
    static constexpr std::size_t LargestPooled = 4096;

    static void* Allocate(std::size_t size);
    // `size` is the one the block was allocated with.
    static void Release(void* block, std::size_t size) noexcept;
};

// An allocator over RoutineMemory, for std::allocate_shared.
template <class T> struct RoutineAllocator {
    using value_type = T;

    RoutineAllocator() = default;
    template <class U> RoutineAllocator(const RoutineAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(RoutineMemory::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept {
        RoutineMemory::Release(block, count * sizeof(T));
    }
    template <class U> bool operator==(const RoutineAllocator<U>&) const noexcept { return true; }
};

} // namespace engine
